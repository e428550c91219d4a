/*
 * Walks the text one sequence at a time, taking the length from the lead byte; empty text is
 * valid.
 */
#include "Utf8Text.h"

bool IsValidUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();)
    {
        auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
        unsigned lead = byte(i);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        // Length 0 is a stray continuation byte or an impossible lead; the size check keeps the
        // reads below inside the text.
        if (length == 0 || i + length > text.size())
            return false;
        // Keeps the lead's payload bits: for length 3 the mask is 0x0F, so 0xE2 gives 2.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k)
        {
            if ((byte(i + k) & 0xC0) != 0x80)
                return false;
            code = code << 6 | (byte(i + k) & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must
        // reach.
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}
