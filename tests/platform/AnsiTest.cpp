#include "platform/Ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, MapsWindows1252ToUtf16)
{
    EXPECT_EQ(AnsiToWide("file"), u"file");
    EXPECT_EQ(AnsiToWide("\x80\x9F\xE9\xFF"), u"\u20AC\u0178\u00E9\u00FF");
    EXPECT_EQ(AnsiToWide(std::string_view("a\0b", 3)).View(), std::u16string_view(u"a\0b", 3));
    EXPECT_EQ(AnsiToWide("\x81\x8D"), u"\u0081\u008D");
}

// Long texts convert sixteen bytes at a time: each byte must come out as it does alone, wherever
// it stands in such a run.
TEST(Ansi, EveryByteConvertsAloneAsInALongText)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (size_t shift = 0; shift < 16; ++shift)
    {
        const std::string text = std::string(shift, 'a') + everyByte + everyByte;
        const CString wide = AnsiToWide(text);
        ASSERT_EQ(wide.GetLength(), static_cast<int>(text.size()));
        for (size_t i = 0; i < text.size(); ++i)
            ASSERT_EQ(wide[static_cast<int>(i)], AnsiToWide(text.substr(i, 1))[0])
                << "byte " << i << " shift " << shift;
    }
}
