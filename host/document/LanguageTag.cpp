/*
 * Checks the shape of a language tag without looking any subtag up. IsLanguageTag splits the text
 * at dashes, refuses a subtag that is empty, too long or not alphanumeric, then moves one index
 * forward through the kinds of subtag in their fixed order. Optional kinds are skipped when they
 * don't match, so the tag passes only if the index reaches the end or a valid private part.
 */
#include "LanguageTag.h"

#include <algorithm>
#include <vector>

namespace
{
bool IsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool AllOf(std::string_view text, bool (*test)(char))
{
    return std::all_of(text.begin(), text.end(), test);
}

bool IsAlphanumeric(char ch)
{
    return IsLetter(ch) || IsDigit(ch);
}

std::vector<std::string_view> Subtags(std::string_view tag)
{
    std::vector<std::string_view> subtags;
    for (size_t start = 0;;)
    {
        size_t dash = tag.find('-', start);
        // With no dash left, the count is far larger than the rest, and substr cuts it to the last
        // subtag.
        subtags.push_back(tag.substr(start, dash - start));
        if (dash == std::string_view::npos)
            return subtags;
        start = dash + 1;
    }
}

// "x" then one or more subtags of 1 to 8 letters or digits.
bool IsPrivatePart(const std::vector<std::string_view>& subtags, size_t at)
{
    if (at + 1 >= subtags.size())
        return false;
    for (size_t i = at + 1; i < subtags.size(); ++i)
        if (subtags[i].empty() || subtags[i].size() > 8 || !AllOf(subtags[i], IsAlphanumeric))
            return false;
    return true;
}

bool IsSingleton(std::string_view subtag)
{
    return subtag.size() == 1 && IsAlphanumeric(subtag[0]) && subtag != "x" && subtag != "X";
}
} // namespace

bool IsLanguageTag(std::string_view tag)
{
    std::vector<std::string_view> subtags = Subtags(tag);
    for (std::string_view subtag : subtags)
        if (subtag.empty() || subtag.size() > 8 || !AllOf(subtag, IsAlphanumeric))
            return false;
    size_t at = 0;
    // Past the end this gives an empty view, whose size fails the tests below, so none needs its
    // own bounds check.
    auto next = [&]() -> std::string_view { return at < subtags.size() ? subtags[at] : std::string_view(); };
    auto isPrivateStart = [&] { return next() == "x" || next() == "X"; };

    if (isPrivateStart())
        return IsPrivatePart(subtags, at);
    std::string_view language = next();
    if (!AllOf(language, IsLetter) || language.size() < 2 || language.size() == 4)
        return false;
    ++at;
    // Up to three extended language subtags, only after a short primary language.
    for (int extended = 0;
         language.size() <= 3 && extended < 3 && next().size() == 3 && AllOf(next(), IsLetter); ++extended)
        ++at;
    if (next().size() == 4 && AllOf(next(), IsLetter))
        ++at; // script
    if ((next().size() == 2 && AllOf(next(), IsLetter)) || (next().size() == 3 && AllOf(next(), IsDigit)))
        ++at; // region
    while ((next().size() >= 5) || (next().size() == 4 && IsDigit(next()[0])))
        ++at; // variants
    // An extension needs at least one subtag of two or more characters after its singleton:
    // "en-a-bbb" passes, "en-a" does not.
    while (IsSingleton(next()))
    {
        ++at;
        if (next().size() < 2)
            return false;
        while (next().size() >= 2)
            ++at;
    }
    if (isPrivateStart())
        return IsPrivatePart(subtags, at);
    // A leftover subtag fitted no kind at its position, as "US" in "en-US-US".
    return at == subtags.size();
}
