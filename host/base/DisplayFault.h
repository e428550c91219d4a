// The fault of a display that cannot be opened, for the commands that open windows.
#pragma once

#include "HostError.h"

// Names the display tried: "cannot open display :129"; asks whether DISPLAY is set only when it is
// not, and names WAYLAND_DISPLAY when only that one is.
HostError DisplayFault();
