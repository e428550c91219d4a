// The host's options as the brindle command has them in the build's bin folder, for tests and
// benchmarks that host listings in their own process.
#pragma once

#include "host/listing/Host.h"

#include <string>

inline HostOptions BuildHostOptions()
{
    const std::string bin = BRINDLE_BINARY_DIR "/bin/";
    return {bin + "Brindle.tqx64", bin + "fontlibrary", bin + "fontawesome"};
}
