#include "DisplayFault.h"

#include <cstdlib>
#include <string>

namespace
{
// The variable's value as it may be shown on a terminal, a control character as "?", or "" when
// it is unset or empty.
std::string Shown(const char* variable)
{
    const char* value = std::getenv(variable);
    std::string shown = value ? value : "";
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            ch = '?';
    return shown;
}
} // namespace

HostError DisplayFault()
{
    if (std::string display = Shown("DISPLAY"); !display.empty())
        return HostError("cannot open display " + display);
    if (std::string wayland = Shown("WAYLAND_DISPLAY"); !wayland.empty())
        return HostError("cannot open the Wayland display " + wayland + " (and DISPLAY is not set)");
    return HostError("cannot open the display (is DISPLAY set?)");
}
