/*
 * Converts setting values between command-line text and the typed form the page object holds. The
 * row's kind selects the branch in parsing, describing and formatting, and also fixes which
 * alternative of the SettingValue is used, so a new kind needs a case in each of the three.
 * Parsing answers with an empty optional and leaves the wording of the error to the caller, which
 * builds it from DescribeSettingForm. Control characters in text are written as \xNN and read back
 * by the matching pair at the end.
 */
#include "SettingValues.h"

#include "CssColorNames.h"

#include "host/base/Numbers.h"

#include "platform/TextHelpers.h"

#include <algorithm>

namespace
{
// Returns -1 for anything but a hexadecimal digit; callers must test for it before using the
// result.
int HexDigitValue(char ch)
{
    return ch >= '0' && ch <= '9'   ? ch - '0'
           : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
           : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                    : -1;
}

// These are the codes UnescapeControlCharacters turns back. It must cover whatever
// EscapeControlCharacters writes, or a shown value would not read back as the same text.
bool IsEscaped(unsigned code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == '\\';
}

// Handles ASCII letters only and ignores the locale; bytes of multi-byte characters pass
// unchanged.
char LowerCase(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

std::optional<COLORREF> ParseCssColourName(std::string_view text)
{
    std::string key;
    // Dropping spaces and case lets "Light Blue" match "lightblue".
    for (char ch : text)
        if (ch != ' ')
            key += LowerCase(ch);
    // The binary search needs g_CssColorNames sorted by name in byte order, in lower case and
    // without spaces. It yields the first name not below the key, which may be a different one, so
    // equality is tested next.
    auto found = std::lower_bound(std::begin(g_CssColorNames), std::end(g_CssColorNames), key,
                                  [](const CssColorName& entry, const std::string& name)
                                  { return entry.name < name; });
    if (key.empty() || found == std::end(g_CssColorNames) || found->name != key)
        return std::nullopt;
    return found->colour;
}

// #RRGGBB, or #RGB with each digit doubled as in CSS.
std::optional<COLORREF> ParseHexColour(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 4) || text[0] != '#')
        return std::nullopt;
    const bool shortForm = text.size() == 4;
    COLORREF rgb = 0;
    for (char ch : text.substr(1))
    {
        int digit = HexDigitValue(ch);
        if (digit < 0)
            return std::nullopt;
        // Each digit shifts the earlier ones up by four bits, and the short form adds it twice:
        // "#F80" becomes 0xFF8800.
        rgb = rgb << 4 | static_cast<COLORREF>(digit);
        if (shortForm)
            rgb = rgb << 4 | static_cast<COLORREF>(digit);
    }
    // #RRGGBB names red first; the colour value keeps red in its low byte.
    COLORREF red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
    // Red and blue change places: 0xFF8800 is returned as 0x0088FF.
    return blue << 16 | green << 8 | red;
}

std::optional<COLORREF> ParseColour(std::string_view text)
{
    // Only this exact spelling means no colour; "None" goes on to the keyword lookup.
    if (text == "none")
        return CLR_NONE;
    if (text.starts_with('#'))
        return ParseHexColour(text);
    return ParseCssColourName(text);
}

std::optional<int> ParseCode(const SettingInfo& setting, std::string_view text)
{
    const std::span<const std::string_view> names = setting.domain.codeNames;
    for (size_t code = 0; code < names.size(); ++code)
        if (SameIgnoringCase(text, names[code]))
            return int(code);
    // A single digit is taken as the code itself if a name exists for it: with three names "2" is
    // accepted and "3" is not.
    if (text.size() == 1 && text[0] >= '0' && size_t(text[0] - '0') < names.size())
        return text[0] - '0';
    return std::nullopt;
}
} // namespace

std::optional<SettingValue> ParseSettingValue(const SettingInfo& setting, std::string_view text)
{
    switch (setting.kind)
    {
    case SettingKind::Text:
        if (!IsValidUtf8(text))
            return std::nullopt;
        // Unescaping comes after the UTF-8 check and keeps the text valid, because a code from
        // 0x80 up is written as a two-byte sequence.
        return CString::FromUtf8(UnescapeControlCharacters(text));
    case SettingKind::Flag:
        if (text != "0" && text != "1")
            return std::nullopt;
        return text == "1" ? TRUE : FALSE;
    case SettingKind::Number:
        // The setting's range is not tested here: -5 parses, and CheckRanges in SettingRules
        // refuses it later if it lies outside.
        if (std::optional<int> number = ParseInt32(text))
            return *number;
        return std::nullopt;
    case SettingKind::Code:
        if (std::optional<int> code = ParseCode(setting, text))
            return *code;
        return std::nullopt;
    case SettingKind::Colour:
        // The result stays a COLORREF and not an int, since FormatSettingValue fetches that
        // alternative.
        if (std::optional<COLORREF> colour = ParseColour(text))
            return *colour;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string DescribeSettingForm(const SettingInfo& setting)
{
    switch (setting.kind)
    {
    case SettingKind::Text:
        return "UTF-8 text";
    case SettingKind::Flag:
        return "0 or 1";
    case SettingKind::Number:
        return "a whole number from " + std::to_string(setting.domain.lowest) + " to " +
               std::to_string(setting.domain.highest);
    case SettingKind::Code:
    {
        const std::span<const std::string_view> names = setting.domain.codeNames;
        std::string text;
        // The last name is joined with "or": three names A, B and C give "A, B or C (or its code,
        // 0 to 2)".
        for (size_t code = 0; code < names.size(); ++code)
            text += std::string(code == 0                  ? ""
                                : code + 1 == names.size() ? " or "
                                                           : ", ") +
                    std::string(names[code]);
        return text + " (or its code, 0 to " + std::to_string(names.size() - 1) + ")";
    }
    case SettingKind::Colour:
        return "#RRGGBB, #RGB, a CSS colour name or none";
    }
    return "";
}

std::string FormatTextValue(const CString& text)
{
    return EscapeControlCharacters(text.ToUtf8());
}

std::string FormatSettingValue(const SettingInfo& setting, const SettingValue& value, CodeForm form)
{
    switch (setting.kind)
    {
    case SettingKind::Text:
        return FormatTextValue(std::get<CString>(value));
    case SettingKind::Flag:
        return std::get<int>(value) ? "1" : "0";
    case SettingKind::Number:
        return std::to_string(std::get<int>(value));
    case SettingKind::Code:
    {
        const int code = std::get<int>(value);
        // A record can hold a code that has no name. It is printed as its number, so it stays
        // visible and the table is not read out of bounds.
        if (form == CodeForm::Names && code >= 0 && size_t(code) < setting.domain.codeNames.size())
            return std::string(setting.domain.codeNames[size_t(code)]);
        return std::to_string(code);
    }
    case SettingKind::Colour:
        // This comes before the conversion because CLR_NONE is a marker, not a colour with red,
        // green and blue parts.
        if (std::get<COLORREF>(value) == CLR_NONE)
            return "none";
        return ColorToHtml(std::get<COLORREF>(value)).ToUtf8();
    }
    return "";
}

std::string EscapeControlCharacters(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i)
    {
        auto code = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
        bool c1 = code == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c1)
            code = static_cast<unsigned char>(text[++i]);
        // A backslash is escaped only before an "x", where it could be taken for an escape. The
        // literal text \x0A becomes \x5Cx0A and reads back unchanged, while other backslashes stay
        // as they are.
        if (code < 0x20 || code == 0x7F || c1 || (code == '\\' && i + 1 < text.size() && text[i + 1] == 'x'))
        {
            escaped += "\\x";
            escaped += kDigits[code >> 4];
            escaped += kDigits[code & 0xF];
        }
        else
            escaped += text[i];
    }
    return escaped;
}

std::string UnescapeControlCharacters(std::string_view text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // An escape takes four characters, so one cut short at the end of the text is kept as
        // typed.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x')
        {
            int high = HexDigitValue(text[i + 2]), low = HexDigitValue(text[i + 3]);
            auto code = static_cast<unsigned>(high << 4 | low);
            // The digits are tested before the code is used. Escapes for ordinary characters are
            // left alone: \x41 stays those four characters and does not become "A".
            if (high >= 0 && low >= 0 && IsEscaped(code))
            {
                // Codes from 0x80 to 0x9F need the lead byte 0xC2 in UTF-8.
                if (code >= 0x80)
                    plain += '\xC2';
                plain += static_cast<char>(code);
                // Skips three characters; the loop's own step passes the fourth.
                i += 3;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}
