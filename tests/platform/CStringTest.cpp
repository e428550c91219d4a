/*
 * Checks CString one behaviour at a time: UTF-8 in both directions, taking over a buffer by move,
 * editing, and comparison without case. The tests share no state.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(CString, Utf8RoundTripKeepsNonAscii)
{
    CString text = CString::FromUtf8("Gr\xC3\xBC\xC3\x9F \xF0\x9F\x93\x81");
    EXPECT_EQ(text, u"Grüß \U0001F4C1");
    EXPECT_EQ(text.ToUtf8(), "Gr\xC3\xBC\xC3\x9F \xF0\x9F\x93\x81");
    // The literal is split because a hex escape takes in every hex digit after it, b included. The
    // byte 0xFF never occurs in UTF-8.
    EXPECT_EQ(CString::FromUtf8("a\xFF"
                                "b"),
              u"a\uFFFDb");
}

// A text built in the string's own buffer moves in: the characters stay where they were written.
TEST(CString, TakesOverABufferWithoutCopying)
{
    CString::Buffer text(1000, u'x');
    // Read before the move, since a moved-from buffer no longer tells where its characters were.
    const auto written = reinterpret_cast<std::uintptr_t>(text.data());
    CString taken(std::move(text));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(taken.GetString()), written);
    EXPECT_EQ(taken.GetLength(), 1000);
}

TEST(CString, EditingOperations)
{
    CString folder = u"files\\docs\\";
    EXPECT_EQ(folder.Replace(u'\\', u'/'), 2);
    EXPECT_EQ(folder, u"files/docs/");
    EXPECT_EQ(CString(folder).TrimRight(u'/'), u"files/docs");
    EXPECT_EQ(CString(u"  JPG \t").Trim().MakeLower(), u"jpg");
    EXPECT_EQ(CString(u"a'b'c").Replace(u"'", u"\\'"), 2);
    EXPECT_EQ(CString(u"abcdef").Left(3), u"abc");
    EXPECT_EQ(CString(u"abc").Left(5), u"abc");
    EXPECT_EQ(CString(u"abc").Find(u'c'), 2);
    EXPECT_EQ(CString(u"abc").Find(u"x"), -1);
}

TEST(CString, CompareNoCaseFoldsAsciiOnly)
{
    EXPECT_EQ(CString(u"Home").CompareNoCase(u"HOME"), 0);
    // Unfolded, a (97) would sort after B (66).
    EXPECT_LT(CString(u"a").CompareNoCase(u"B"), 0);
    EXPECT_NE(CString(u"é").CompareNoCase(u"É"), 0);
}
