// Forward searches over UTF-16 text and bytes, one SSE2 register at a time where available: the
// parsers spend most of their time looking for the next bracket, equals sign or quote.
#pragma once

#include <cstddef>
#include <string_view>

// Offset of the first ch at or after from, or npos.
std::size_t FindChar(std::u16string_view text, std::size_t from, char16_t ch);
// Offset of the first a or b at or after from, or npos.
std::size_t FindEither(std::u16string_view text, std::size_t from, char16_t a, char16_t b);
// Offset of the first line feed, carriage return or tab byte at or after from, or npos.
std::size_t FindLineBreak(std::string_view bytes, std::size_t from);
