// The host's options as the brindle command has them in the build's bin folder, for tests and
// benchmarks that host listings in their own process.
#pragma once

#include "host/commands/CommandLine.h"

#include <string>

inline CommandLine BuildHostCommandLine()
{
    const std::string bin = BRINDLE_BINARY_DIR "/bin/";
    CommandLine line;
    line.options = {{"module", bin + "Brindle.tqx64"},
                    {"font-library", bin + "fontlibrary"},
                    {"fontawesome", bin + "fontawesome"}};
    return line;
}
