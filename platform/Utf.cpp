/*
 * Converts text between UTF-8 and UTF-16 by decoding one code point at a time and handing it to
 * the append helper of the other encoding. Malformed input does not stop a conversion: it is
 * replaced and decoding resumes at the next byte or unit, so both functions return a result for
 * any input.
 */
#include "Utf.h"

namespace
{
constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000)
    {
        out += static_cast<char16_t>(cp);
        return;
    }
    // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, then D83D and DE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input, since a sequence gives no more units than it has bytes.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size())
    {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // A stray continuation byte, an impossible lead byte or a sequence cut off by the end;
        // testing the length here keeps the loop below within the text.
        if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size())
        {
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: five, four or three for one, two or three
        // continuation bytes.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k)
        {
            unsigned char next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
            {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length; anything below it is an overlong form,
        // such as C0 80 for zero.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        {
            out += static_cast<char16_t>(kReplacement);
            // Skips the lead byte alone, so a valid character after a broken sequence survives: E2
            // 82 41 gives two replacements and then "A".
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i)
    {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF)
        {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            AppendUtf8(out, kReplacement);
        else
            AppendUtf8(out, unit);
    }
    return out;
}
