/*
 * Builds the options naming the module, the font library and Font Awesome below the build's bin
 * folder.
 */
#include "StudioPageFixture.h"

CommandLine StudioCommandLine()
{
    const std::string bin = BRINDLE_BINARY_DIR "/bin/";
    CommandLine line;
    line.options = {{"module", bin + "Brindle.tqx64"},
                    {"font-library", bin + "fontlibrary"},
                    {"fontawesome", bin + "fontawesome"}};
    return line;
}
