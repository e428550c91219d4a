#include "Numbers.h"

#include <charconv>

std::optional<int> ParseInt32(std::string_view text)
{
    // from_chars accepts "-" alone as no number and never a "+" or blanks, which is the rule here.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
