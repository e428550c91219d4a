/*
 * Formats numbers and colours as text and parses them back, working on null-terminated UTF-16.
 * Both parsers take the same path: SkipSpaceAndSign consumes the prefix, ReadMagnitude gathers an
 * unsigned, capped value, and the caller applies the sign and clamps to its own type. Null text
 * reads as 0, or as a missing field.
 */
#include "TextHelpers.h"

#include <climits>
#include <cstdio>

CString IntToString(int value)
{
    return CString::FromUtf8(std::to_string(value));
}

CString ColorToHtml(COLORREF color)
{
    // Exactly "#", six digits and the terminator. Red is the lowest byte, so 0x000080FF gives
    // "#FF8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return CString::FromUtf8(text);
}

CString HexToString(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04x", value);
    return CString::FromUtf8(text);
}

namespace
{
const WCHAR* SkipSpaceAndSign(const WCHAR* text, bool& negative)
{
    while (IsWhiteSpace(*text))
        ++text;
    negative = *text == u'-';
    if (*text == u'-' || *text == u'+')
        ++text;
    return text;
}

int HexDigit(WCHAR ch)
{
    if (ch >= u'0' && ch <= u'9')
        return ch - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch - u'A' + 10;
    return -1;
}

// Accumulates digits of `base` into a magnitude capped just past `limit`.
template <typename Digit>
unsigned long long ReadMagnitude(const WCHAR* text, int base, unsigned long long limit, Digit digitOf)
{
    unsigned long long magnitude = 0;
    for (int digit; (digit = digitOf(*text)) >= 0 && digit < base; ++text)
    {
        unsigned long long next = static_cast<unsigned long long>(digit);
        // Tests before multiplying, so nothing wraps. With limit 2147483648 and magnitude
        // 214748364, a next digit 8 still fits, while 9 gives limit + 1, which stays there for the
        // digits that follow.
        magnitude = magnitude > (limit - next) / static_cast<unsigned>(base)
                        ? limit + 1
                        : magnitude * static_cast<unsigned>(base) + next;
    }
    return magnitude;
}
} // namespace

int WideToInt(const WCHAR* text)
{
    if (!text)
        return 0;
    bool negative = false;
    text = SkipSpaceAndSign(text, negative);
    unsigned long long magnitude = ReadMagnitude(text, 10, 1ULL << 31, HexDigit);
    // 2^31 has no positive int, so INT_MIN is returned without negating.
    if (negative)
        return magnitude >= (1ULL << 31) ? INT_MIN : -static_cast<int>(magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

long HexToLong(const WCHAR* text)
{
    if (!text)
        return 0;
    bool negative = false;
    text = SkipSpaceAndSign(text, negative);
    // The prefix counts only before a hexadecimal digit: "0x1F" gives 31, but "0xg" stops at the x
    // and gives 0.
    if (text[0] == u'0' && (text[1] == u'x' || text[1] == u'X') && HexDigit(text[2]) >= 0)
        text += 2;
    const unsigned long long limit = static_cast<unsigned long long>(LONG_MAX) + 1;
    unsigned long long magnitude = ReadMagnitude(text, 16, limit, HexDigit);
    if (negative)
        return magnitude >= limit ? LONG_MIN : -static_cast<long>(magnitude);
    return magnitude > static_cast<unsigned long long>(LONG_MAX) ? LONG_MAX : static_cast<long>(magnitude);
}

bool AfxExtractSubString(CString& field, const WCHAR* text, int index, WCHAR separator)
{
    field.Empty();
    if (!text)
        return false;
    std::u16string_view rest(text);
    for (; index > 0; --index)
    {
        size_t cut = rest.find(separator);
        if (cut == std::u16string_view::npos)
            return false;
        rest.remove_prefix(cut + 1);
    }
    // The last field has no separator after it, and npos then takes the whole rest. "a;" has an
    // empty field 1 and no field 2.
    field = CString(rest.substr(0, rest.find(separator)));
    return true;
}
