#include "platform/CString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory_resource>

TEST(CString, Utf8RoundTripKeepsNonAscii)
{
    CString text = CString::FromUtf8("Gr\xC3\xBC\xC3\x9F \xF0\x9F\x93\x81");
    EXPECT_EQ(text, u"Grüß \U0001F4C1");
    EXPECT_EQ(text.ToUtf8(), "Gr\xC3\xBC\xC3\x9F \xF0\x9F\x93\x81");
    EXPECT_EQ(CString::FromUtf8("a\xFF"
                                "b"),
              u"a\uFFFDb");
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
    EXPECT_LT(CString(u"a").CompareNoCase(u"B"), 0);
    EXPECT_NE(CString(u"é").CompareNoCase(u"É"), 0);
}

// A string made in a memory resource of its own keeps using it; a copy or a move out of it must
// not, or it would lose its text when the resource goes.
TEST(CString, CopiesAndMovesLeaveAResourceOfItsOwn)
{
    const std::u16string_view longText = u"longer than any inline buffer of a string";
    alignas(std::max_align_t) std::byte buffer[1024];
    CString copied;
    CString moved;
    CString assigned;
    {
        std::pmr::monotonic_buffer_resource memory(buffer, sizeof buffer, std::pmr::null_memory_resource());
        CString inResource(&memory);
        inResource.SetString(longText);
        copied = inResource;
        CString another(&memory);
        another.SetString(longText);
        moved = std::move(another);
        CString third(&memory);
        third.SetString(longText);
        CString constructed(std::move(third));
        assigned = constructed;
        inResource += u"!";
        EXPECT_EQ(inResource.View(), std::u16string(longText) + u"!");
    }
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(copied.View(), longText);
    EXPECT_EQ(moved.View(), longText);
    EXPECT_EQ(assigned.View(), longText);
}
