/*
 * Builds extra rules that swap left and right for right-to-left pages. Comments are dropped first;
 * Mirror then walks the rest block by block, calls itself for the body of an at-rule that holds
 * rules, and writes a scoped rule wherever MirroredDeclarations finds a side to swap. The walk
 * works on views into the comment-free copy, so that copy must outlive it.
 */
#include "MirroredRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kEol = "\r\n";
// The trailing space is the descendant combinator; without it the scope would fuse with the
// selector that follows.
constexpr std::string_view kScope = "html[dir=\"rtl\"] ";

// Blank text must return early: substr throws for a start of npos.
std::string_view Trim(std::string_view text)
{
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Whether the character at `at` lies in a quoted string or opens one; `quote` holds the open
// string's quote mark (0 outside). A backslash in a string takes the next character with it.
bool InString(std::string_view text, size_t& at, char& quote)
{
    const char ch = text[at];
    if (quote)
    {
        // The caller's loop steps once more, so the escaped character is passed over and an
        // escaped quote mark does not close the string. A backslash at the very end moves `at` to
        // the text's size, where the callers' loops stop.
        if (ch == '\\')
            ++at;
        else if (ch == quote)
            quote = 0;
        return true;
    }
    if (ch == '"' || ch == '\'')
    {
        quote = ch;
        return true;
    }
    return false;
}

// The text split at each separator that stands outside quotes and brackets.
std::vector<std::string_view> SplitOutside(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    // Round and square brackets share one counter. In "a:url(x;y);b:c" the first semicolon stands
    // at depth 1 and is kept, the second at depth 0 and splits. A closing bracket with none open
    // is passed over, as a negative depth would block the later splits.
    int depth = 0;
    char quote = 0;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at)
    {
        if (InString(text, at, quote))
            continue;
        const char ch = text[at];
        if (ch == '(' || ch == '[')
            ++depth;
        else if ((ch == ')' || ch == ']') && depth > 0)
            --depth;
        else if (ch == separator && depth == 0)
        {
            parts.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    // The rest is added even when empty, so "a;" gives "a" and an empty part; MirroredDeclarations
    // drops the empty ones.
    parts.push_back(text.substr(start));
    return parts;
}

// Where the block that opens at `open` ends: the matching "}" (or the text's end).
size_t BlockEnd(std::string_view css, size_t open)
{
    // The walk must start on the opening brace, which raises the depth to 1: for "@media
    // x{a{b:c}}" it runs 1, 2, 1, 0, and the last brace is returned.
    int depth = 0;
    char quote = 0;
    for (size_t at = open; at < css.size(); ++at)
    {
        if (InString(css, at, quote))
            continue;
        const char ch = css[at];
        if (ch == '{')
            ++depth;
        else if (ch == '}' && --depth == 0)
            return at;
    }
    return css.size();
}

std::string WithoutComments(std::string_view css)
{
    std::string text;
    for (size_t at = 0; at < css.size();)
    {
        size_t comment = css.find("/*", at);
        // With no comment left, the count is far too large and substr cuts it to the text's end,
        // so the tail is copied before the loop stops.
        text += css.substr(at, comment - at);
        if (comment == std::string_view::npos)
            break;
        size_t end = css.find("*/", comment + 2);
        at = end == std::string_view::npos ? css.size() : end + 2;
    }
    return text;
}

// The property for the other side: "margin-right" for "margin-left", "border-right-width" for
// "border-left-width", "right" for "left"; nullopt for one without a side.
std::optional<std::string> OtherSide(std::string_view property)
{
    // A side counts only as a whole part between hyphens: "border-top-left-radius" gives
    // "border-top-right-radius", while the "right" in "bright" is passed over because a "b" stands
    // before it.
    for (auto [from, to] :
         std::array<std::pair<std::string_view, std::string_view>, 2>{{{"left", "right"}, {"right", "left"}}})
    {
        // "margin-left", "border-left-width" and "left" itself.
        for (size_t at = property.find(from); at != std::string_view::npos; at = property.find(from, at + 1))
        {
            bool starts = at == 0 || property[at - 1] == '-';
            bool ends = at + from.size() == property.size() || property[at + from.size()] == '-';
            if (starts && ends)
                return std::string(property.substr(0, at)) + std::string(to) +
                       std::string(property.substr(at + from.size()));
        }
    }
    return std::nullopt;
}

// Shorthands whose four values run top, right, bottom, left.
bool IsFourSided(std::string_view property)
{
    return property == "margin" || property == "padding" || property == "border-width" ||
           property == "border-style" || property == "border-color" || property == "inset";
}

std::string SwappedSide(std::string_view value)
{
    if (value == "left")
        return "right";
    if (value == "right")
        return "left";
    return std::string(value);
}

// The declarations that mirror one rule's, in its order; empty when it gives no side.
std::vector<std::pair<std::string, std::string>> MirroredDeclarations(std::string_view block)
{
    std::vector<std::pair<std::string, std::string>> declarations;
    for (std::string_view declaration : SplitOutside(block, ';'))
    {
        size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string_view property = Trim(declaration.substr(0, colon));
        std::string_view value = Trim(declaration.substr(colon + 1));
        // These give the side in their value, not their name; a value such as "center" has no side
        // and adds nothing.
        if (property == "text-align" || property == "float" || property == "clear")
        {
            if (value == "left" || value == "right")
                declarations.emplace_back(property, SwappedSide(value));
        }
        else if (std::optional<std::string> other = OtherSide(property))
        {
            // "margin-left: 5px" gives "margin-right: 5px" and "margin-left: initial". Without the
            // second, the source rule's left margin would still apply.
            declarations.emplace_back(*other, value);
            declarations.emplace_back(property, "initial");
        }
        else if (IsFourSided(property))
        {
            // A calc(1px + 2px) stays one value, and the empty parts left by repeated spaces must
            // go before the count. "1px 2px 3px 4px" becomes "1px 4px 3px 2px"; with fewer values
            // left and right are equal already.
            std::vector<std::string_view> values = SplitOutside(value, ' ');
            std::erase_if(values, [](std::string_view part) { return Trim(part).empty(); });
            if (values.size() == 4 && values[1] != values[3])
                declarations.emplace_back(property, std::string(values[0]) + " " + std::string(values[3]) +
                                                        " " + std::string(values[2]) + " " +
                                                        std::string(values[1]));
        }
    }
    // A rule that gives both sides names each property twice, once moved over and once cleared;
    // the value moved over counts.
    std::vector<std::pair<std::string, std::string>> kept;
    // With margin-left 1px and margin-right 2px the list holds right 1px, left initial, left 2px,
    // right initial. Both "initial" entries go; otherwise the last one would undo the 1px.
    for (const auto& declaration : declarations)
    {
        bool clearsAMovedValue =
            declaration.second == "initial" &&
            std::any_of(declarations.begin(), declarations.end(),
                        [&](const auto& other)
                        { return other.first == declaration.first && other.second != "initial"; });
        if (!clearsAMovedValue)
            kept.push_back(declaration);
    }
    return kept;
}

std::string Mirror(std::string_view css)
{
    std::string rules;
    for (size_t at = 0; at < css.size();)
    {
        size_t open = css.find('{', at);
        if (open == std::string_view::npos)
            break;
        size_t close = BlockEnd(css, open);
        std::string_view prelude = Trim(css.substr(at, open - at));
        std::string_view block = css.substr(open + 1, close - open - 1);
        // Moves on before the checks below, so that each `continue` goes on with the next block.
        // For an unclosed block this passes the text's size and ends the loop.
        at = close + 1;
        if (prelude.starts_with('@'))
        {
            if (block.find('{') == std::string_view::npos)
                continue; // @font-face and the like hold declarations, not rules
            std::string inner = Mirror(block);
            if (!inner.empty())
                rules += std::string(prelude) + kEol + "{" + kEol + inner + "}" + kEol;
            continue;
        }
        std::vector<std::pair<std::string, std::string>> declarations = MirroredDeclarations(block);
        if (declarations.empty())
            continue;
        std::string selectors;
        // Each selector needs its own scope: with one scope in front of ".a, .b", the .b part
        // would apply to left-to-right pages too. Commas in brackets, as in ":is(.a, .b)", do not
        // split.
        for (std::string_view selector : SplitOutside(prelude, ','))
            selectors += (selectors.empty() ? "" : std::string(",") + kEol) + std::string(kScope) +
                         std::string(Trim(selector));
        rules += selectors + kEol + "{" + kEol;
        for (const auto& [property, value] : declarations)
            rules += "   " + property + ": " + value + ";" + kEol;
        rules += std::string("}") + kEol;
    }
    return rules;
}
} // namespace

std::string MirroredRules(std::string_view css)
{
    // The comment-free copy is a temporary that lives until this full expression ends, which
    // suffices because Mirror returns a string of its own.
    return Mirror(WithoutComments(css));
}
