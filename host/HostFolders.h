// Where the host finds what it ships beside the command.
#pragma once

#include <string>

// The folder of the running executable (from /proc/self/exe).
std::string CommandFolder();
