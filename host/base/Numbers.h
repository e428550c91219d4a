// Whole numbers as the command line and the document write them.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

// Decimal text with an optional leading "-" and nothing else; nullopt when the text is not
// such a number or lies outside the 32-bit signed range.
std::optional<int> ParseInt32(std::string_view text);

// Two such numbers joined by separator ("640x480" for a size, "10,20" for a point), each from lowest
// to highest; nullopt otherwise.
std::optional<std::pair<int, int>> ParseNumberPair(std::string_view text, char separator, int lowest,
                                                   int highest);
