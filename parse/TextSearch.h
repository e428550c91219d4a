// Forward searches over UTF-16 text, eight characters at a time where SSE2 is available: the
// parsers spend most of their time looking for the next bracket, equals sign or quote.
#pragma once

#include <cstddef>
#include <string_view>

// Offset of the first ch at or after from, or npos.
std::size_t FindChar(std::u16string_view text, std::size_t from, char16_t ch);
// Offset of the first a or b at or after from, or npos.
std::size_t FindEither(std::u16string_view text, std::size_t from, char16_t a, char16_t b);
