// Whole numbers as the command line and the document write them.
#pragma once

#include <optional>
#include <string_view>

// Decimal text with an optional leading "-" and nothing else; nullopt when the text is not
// such a number or lies outside the 32-bit signed range.
std::optional<int> ParseInt32(std::string_view text);
