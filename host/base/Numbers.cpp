/*
 * Parses whole numbers strictly: ParseNumberPair splits at the separator and passes both halves to
 * ParseInt32, so a fault in either rejects the pair.
 */
#include "Numbers.h"

#include <charconv>

std::optional<int> ParseInt32(std::string_view text)
{
    // from_chars accepts "-" alone as no number and never a "+" or blanks, which is the rule here.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 and only
    // the end check rejects it.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> ParseNumberPair(std::string_view text, char separator, int lowest,
                                                   int highest)
{
    // Splits at the first separator: "10,20,30" leaves "20,30" as the second half, which
    // ParseInt32 refuses.
    const size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> first = ParseInt32(text.substr(0, at));
    const std::optional<int> second = ParseInt32(text.substr(at + 1));
    auto inRange = [&](const std::optional<int>& value)
    { return value && *value >= lowest && *value <= highest; };
    if (!inRange(first) || !inRange(second))
        return std::nullopt;
    return std::pair(*first, *second);
}
