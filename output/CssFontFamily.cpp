#include "CssFontFamily.h"

#include <string_view>

namespace
{
// Characters escaped wherever they stand: controls (a line break would end a string), the backslash
// (it would escape what follows), "<", ">" and "?" (markup and PHP), ";", "{" and "}" (the end of the
// declaration or rule), "!" (a priority), brackets (a block that runs to its closing bracket) and "/"
// (a comment).
bool IsAlwaysEscaped(WCHAR ch)
{
    constexpr std::u16string_view kSyntax = u"\\<>?;{}!()[]/";
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || kSyntax.find(ch) != kSyntax.npos;
}

bool IsQuote(WCHAR ch)
{
    return ch == u'"' || ch == u'\'';
}

// Calls escaped(at) for each character written as an escape, in order, until it returns false.
template <typename Escaped> void ForEachEscaped(std::u16string_view family, Escaped escaped)
{
    WCHAR openQuote = 0;
    for (size_t at = 0; at < family.size(); ++at)
    {
        WCHAR ch = family[at];
        if (IsQuote(ch) && openQuote == 0 && family.find(ch, at + 1) != family.npos)
            openQuote = ch; // a quoted name: kept when its closing quote follows
        else if (IsQuote(ch) && openQuote == ch)
            openQuote = 0;
        else if (IsAlwaysEscaped(ch) || (IsQuote(ch) && openQuote == 0))
        {
            if (!escaped(at))
                return;
        }
    }
}
} // namespace

CString CssFontFamilyValue(const CString& family)
{
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string_view text = family.View();
    CString value;
    size_t copied = 0;
    ForEachEscaped(text,
                   [&](size_t at)
                   {
                       value += CString(text.substr(copied, at - copied));
                       // The blank ends the escape, so a hexadecimal digit after it stays a character.
                       value += u'\\';
                       bool leading = true;
                       for (int shift = 12; shift >= 0; shift -= 4)
                       {
                           unsigned digit = text[at] >> shift & 0xF;
                           if (digit == 0 && leading && shift > 0)
                               continue;
                           leading = false;
                           value += kDigits[digit];
                       }
                       value += u' ';
                       copied = at + 1;
                       return true;
                   });
    value += CString(text.substr(copied));
    return value;
}

std::optional<WCHAR> FirstEscapedFontFamilyCharacter(const CString& family)
{
    std::optional<WCHAR> first;
    std::u16string_view text = family.View();
    ForEachEscaped(text,
                   [&](size_t at)
                   {
                       first = text[at];
                       return false;
                   });
    return first;
}
