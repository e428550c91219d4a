/*
 * Checks the functions a loaded module exports: the two that copy text into a caller's buffer, the
 * one that makes the toolbar picture, and those that create and delete extension objects. The text
 * exports share one signature, so a single helper calls them with a marked buffer and a table
 * compares what came back. Picture and object tests make two of each and check that they are
 * separate.
 */
#include "support/LoadedModule.h"

#include <gtest/gtest.h>

namespace
{
using TextExport = int (*)(WCHAR*, UINT);

struct Copied
{
    int result;
    // Holding the terminator makes a text cut short differ from one that was never terminated.
    std::u16string buffer; // up to and including the terminator, or untouched sentinels
};

Copied CallWithCapacity(TextExport function, UINT capacity)
{
    // Four extra units lie past the stated capacity, so a terminator written just beyond it is
    // still found and shows up as a longer result.
    std::u16string buffer(capacity + 4, u'#');
    int result = function(buffer.data(), capacity);
    size_t end = buffer.find(u'\0');
    return {result, end == std::u16string::npos ? buffer.substr(0, capacity) : buffer.substr(0, end + 1)};
}
} // namespace

class ModuleTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, and a test's local objects are destroyed
    // before this member.
    LoadedModule module;
};

TEST_F(ModuleTest, TextExportsCopyAsLstrcpynAndCountCapacity)
{
    const std::u16string description = u"Display online files in a directy tree-like format.";
    struct Case
    {
        TextExport function;
        UINT capacity;
        // The smaller of the capacity and the text's length. The description has 51 characters:
        // capacity 51 returns 51 but writes 50 and a terminator, while 52 also returns 51 and
        // writes them all.
        int result;
        std::u16string written;
    } cases[] = {
        {module.GetDescription, 0, 0, u""},
        {module.GetDescription, 1, 1, std::u16string(1, u'\0')},
        {module.GetDescription, 10, 10, std::u16string(u"Display o") + u'\0'},
        {module.GetDescription, 51, 51, description.substr(0, 50) + u'\0'},
        {module.GetDescription, 52, 51, description + u'\0'},
        {module.GetDescription, 4096, 51, description + u'\0'},
        {module.GetToolbarText, 3, 3, std::u16string(u"Br") + u'\0'},
        {module.GetToolbarText, 64, 7, std::u16string(u"Brindle") + u'\0'},
    };
    for (const Case& c : cases)
    {
        Copied copied = CallWithCapacity(c.function, c.capacity);
        EXPECT_EQ(copied.result, c.result) << "capacity " << c.capacity;
        EXPECT_EQ(copied.buffer, c.written) << "capacity " << c.capacity;
    }
    EXPECT_EQ(module.GetDescription(nullptr, 0), 0);
}

TEST_F(ModuleTest, ToolbarBitmapIsAFreshSixteenBySixteenPicture)
{
    HBITMAP first = module.GetToolbarBitmap();
    HBITMAP second = module.GetToolbarBitmap();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each call must give its own handle, since both are deleted separately below.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->width, 16);
    EXPECT_EQ(first->height, 16);
    EXPECT_EQ(first->bitsPerPixel, 24);
    ASSERT_EQ(first->bits.size(), 16u * 16u * 3u);
    EXPECT_EQ(first->bits, second->bits);
    auto pixel = [&](int x, int y)
    {
        // Rows are 16 * 3 = 48 bytes with no padding, so pixel (2, 2) starts at byte (2 * 16 + 2)
        // * 3 = 102.
        const BYTE* p = &first->bits[static_cast<size_t>(y * 16 + x) * 3];
        // Bytes are stored blue, green, red, while COLORREF keeps red lowest: #F4D26E becomes
        // 0x6ED2F4.
        return COLORREF(p[2]) | COLORREF(p[1]) << 8 | COLORREF(p[0]) << 16;
    };
    EXPECT_EQ(pixel(0, 0), 0xFFFFFFu); // background
    EXPECT_EQ(pixel(2, 2), 0x6ED2F4u); // folder fill: the default folder icon colour
    EXPECT_EQ(pixel(7, 9), 0xD3D3D3u); // file fill: the default file icon colour
    DeleteObject(first);
    DeleteObject(second);
}

TEST_F(ModuleTest, ObjectsAreIndependentAndDeletingNullIsHarmless)
{
    module.DeleteExtensionObject(nullptr);
    LoadedModule::Object first = module.Create();
    LoadedModule::Object second = module.Create();
    ASSERT_TRUE(first && second);
    first->m_strFolder = u"elsewhere/";
    first->LoadBreakpointData(4, 0);
    EXPECT_EQ(second->m_strFolder, u"./files/");
    EXPECT_EQ(second->m_nBreakpoint, -1);
}
