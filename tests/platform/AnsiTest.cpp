#include "platform/Ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, MapsWindows1252ToUtf16)
{
    EXPECT_EQ(AnsiToWide("file"), u"file");
    EXPECT_EQ(AnsiToWide("\x80\x9F\xE9\xFF"), u"\u20AC\u0178\u00E9\u00FF");
    EXPECT_EQ(AnsiToWide(std::string_view("a\0b", 3)).View(), std::u16string_view(u"a\0b", 3));
    EXPECT_EQ(AnsiToWide("\x81\x8D"), u"\u0081\u008D");
}
