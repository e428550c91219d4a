/*
 * Decodes character references in a single pass over the text. At each "&" the named entities are
 * tried first, then a decimal reference after "#", and anything else leaves the "&" as it stands.
 * Decoded characters are not scanned again, so "&amp;lt;" becomes "&lt;".
 */
#include "XmlElement.h"

#include <cstdint>
#include <string_view>

namespace
{
struct NamedEntity
{
    std::u16string_view text; // after the "&"
    WCHAR character;
};

constexpr NamedEntity kNamedEntities[] = {
    {u"amp;", u'&'}, {u"lt;", u'<'}, {u"gt;", u'>'}, {u"quot;", u'"'}, {u"apos;", u'\''}, {u"nbsp;", u' '},
};

// Only the text is folded, and only A to Z, so the prefix must be in lower case.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
    {
        WCHAR ch = text[i];
        if (ch >= u'A' && ch <= u'Z')
            ch = static_cast<WCHAR>(ch + (u'a' - u'A'));
        if (ch != prefix[i])
            return false;
    }
    return true;
}

// Reads a number as "%lu" does: leading white space, an optional sign, decimal digits, wrapping
// at 32 bits. Empty when no digit follows.
std::optional<std::uint32_t> ReadUnsigned(std::u16string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const size_t firstDigit = i;
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - u'0');
    if (i == firstDigit)
        return std::nullopt;
    // Unsigned negation wraps: "-1" gives 4294967295.
    return negative ? 0u - value : value;
}
} // namespace

CString CXmlElement::DecodeEntities(const CString& strText)
{
    const std::u16string_view text = strText.View();
    CString::Buffer result;
    // Each reference yields at most one character, so the result never outgrows the input.
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const WCHAR ch = text[i];
        if (ch != u'&')
        {
            result += ch;
            ++i;
            continue;
        }
        const std::u16string_view rest = text.substr(i + 1);
        // A lone "&" at the very end is dropped.
        if (rest.empty())
            break;
        const NamedEntity* pMatch = nullptr;
        for (const NamedEntity& entity : kNamedEntities)
        {
            if (StartsWithNoCase(rest, entity.text))
            {
                pMatch = &entity;
                break;
            }
        }
        if (pMatch)
        {
            result += pMatch->character;
            i += 1 + pMatch->text.size();
        }
        else if (rest.front() == u'#')
        {
            const std::u16string_view reference = rest.substr(1);
            if (reference.empty())
                break;
            // Only the low 16 bits are kept, so 65601 gives 65, "A". Without a number, as in
            // "&#x41;", nothing is added, yet the reference is still skipped.
            if (std::optional<std::uint32_t> code = ReadUnsigned(reference))
                result += static_cast<WCHAR>(*code & 0xFFFFu);
            const size_t semicolon = reference.find(u';');
            // With no semicolon anywhere later, the rest of the text is dropped.
            if (semicolon == std::u16string_view::npos)
                break;
            // For "&#65;" the semicolon is at 2 in "65;", so the step is 5.
            i += 2 + semicolon + 1;
        }
        else
        {
            result += ch;
            ++i;
        }
    }
    return CString(std::move(result));
}
