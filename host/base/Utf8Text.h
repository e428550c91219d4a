// Whether bytes are UTF-8 text: the shortest sequence for each code point, no surrogates, nothing
// above U+10FFFF.
#pragma once

#include <string_view>

bool IsValidUtf8(std::string_view text);
