// Conversions between UTF-8 (file names, terminal, published files) and UTF-16 (all module text).
#pragma once

#include <string>
#include <string_view>

// Invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
