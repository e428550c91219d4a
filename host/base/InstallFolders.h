// Where the host finds what it ships beside the command.
#pragma once

#include <string>

// The folder of the running executable (from /proc/self/exe).
std::string CommandFolder();

// The folder of the module file and its font folders: ../lib/brindle from the command's folder
// when the module lies there, as installed (bin/brindle, lib/brindle/Brindle.tqx64), else the
// command's own folder, as in the build folder (bin/brindle beside bin/Brindle.tqx64).
std::string ModuleFolder();
