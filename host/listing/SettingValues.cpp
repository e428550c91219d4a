#include "SettingValues.h"

#include "host/base/Numbers.h"

#include "platform/TextHelpers.h"

namespace
{
int HexDigitValue(char ch)
{
    return ch >= '0' && ch <= '9'   ? ch - '0'
           : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
           : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                    : -1;
}

bool IsEscaped(unsigned code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == '\\';
}

std::optional<COLORREF> ParseColour(std::string_view text)
{
    if (text == "none")
        return CLR_NONE;
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    COLORREF rgb = 0;
    for (char ch : text.substr(1))
    {
        int digit = HexDigitValue(ch);
        if (digit < 0)
            return std::nullopt;
        rgb = rgb << 4 | static_cast<COLORREF>(digit);
    }
    // #RRGGBB names red first; the colour value keeps red in its low byte.
    COLORREF red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
    return blue << 16 | green << 8 | red;
}
} // namespace

std::optional<SettingValue> ParseSettingValue(SettingKind kind, std::string_view text)
{
    switch (kind)
    {
    case SettingKind::Text:
        if (!IsValidUtf8(text))
            return std::nullopt;
        return CString::FromUtf8(UnescapeControlCharacters(text));
    case SettingKind::Flag:
        if (text != "0" && text != "1")
            return std::nullopt;
        return text == "1" ? TRUE : FALSE;
    case SettingKind::Number:
        if (std::optional<int> number = ParseInt32(text))
            return *number;
        return std::nullopt;
    case SettingKind::Code:
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '3')
            return text[0] - '0';
        return std::nullopt;
    case SettingKind::Colour:
        if (std::optional<COLORREF> colour = ParseColour(text))
            return *colour;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string_view DescribeSettingKind(SettingKind kind)
{
    switch (kind)
    {
    case SettingKind::Text:
        return "UTF-8 text";
    case SettingKind::Flag:
        return "0 or 1";
    case SettingKind::Number:
        return "a whole number from -2147483648 to 2147483647";
    case SettingKind::Code:
        return "0, 1, 2 or 3";
    case SettingKind::Colour:
        return "#RRGGBB or none";
    }
    return "";
}

std::string FormatSettingValue(SettingKind kind, const SettingValue& value)
{
    switch (kind)
    {
    case SettingKind::Text:
        return EscapeControlCharacters(std::get<CString>(value).ToUtf8());
    case SettingKind::Flag:
        return std::get<int>(value) ? "1" : "0";
    case SettingKind::Number:
    case SettingKind::Code:
        return std::to_string(std::get<int>(value));
    case SettingKind::Colour:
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
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x')
        {
            int high = HexDigitValue(text[i + 2]), low = HexDigitValue(text[i + 3]);
            auto code = static_cast<unsigned>(high << 4 | low);
            if (high >= 0 && low >= 0 && IsEscaped(code))
            {
                if (code >= 0x80)
                    plain += '\xC2';
                plain += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}
