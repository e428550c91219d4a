/*
 * Checks what SetDefaults resets and what it leaves, and how StoreBreakpointData and
 * LoadBreakpointData work as a pair: one writes the six sizes as text under the active breakpoint,
 * the other reads them back. The object is constructed directly, without loading a module.
 */
#include "extension/TesseraExtension.h"

#include <gtest/gtest.h>

TEST(SetDefaults, ClearsTheLibraryFolderButKeepsHostState)
{
    CTesseraExtension object;
    object.SetFontLibraryFolder(u"/fonts/library/", u"/fonts/fa/");
    object.m_mapGlyphCache.SetAt(u"Feather|home", u"\ue900");
    object.m_nFontSize = 30;
    // "2" has no entry, so the font size stays 30 and it is SetDefaults that has to bring it back
    // to 10.
    object.LoadBreakpointData(2, 0);
    object.SetDefaults();
    EXPECT_EQ(object.m_strFontLibraryFolder, u"");
    EXPECT_EQ(object.m_strFontAwesomeFolder, u"/fonts/fa/");
    EXPECT_EQ(object.m_mapGlyphCache.GetCount(), 1);
    EXPECT_EQ(object.m_nBreakpoint, 2);
    EXPECT_EQ(object.m_nFontSize, 10);
    // The defaults are recorded for the breakpoint that is active now.
    CString value;
    ASSERT_TRUE(object.m_mapBreakpoints.Lookup(u"2", value));
    EXPECT_EQ(value, u"10|20|24|10|10|5");
    // The constructor's "-1" and the new "2".
    EXPECT_EQ(object.m_mapBreakpoints.GetCount(), 2);
}

TEST(StoreBreakpointData, RecordsTheSixSizesUnderTheActiveBreakpoint)
{
    CTesseraExtension object;
    object.LoadBreakpointData(2, 0);
    CString value;
    // Switching alone records nothing; an entry appears only when the sizes are stored.
    EXPECT_FALSE(object.m_mapBreakpoints.Lookup(u"2", value));
    object.StoreBreakpointData();
    ASSERT_TRUE(object.m_mapBreakpoints.Lookup(u"2", value));
    EXPECT_EQ(value, u"10|20|24|10|10|5");

    object.m_nFontSize = -3;
    object.m_nTextIndent = 12;
    // Neither edit was stored under 2, so loading "-1" overwrites both. The font size is set again
    // below, while the text indent stays at 5, as the stored value shows.
    object.LoadBreakpointData(-1, 0);
    object.m_nFontSize = -3;
    object.StoreBreakpointData();
    ASSERT_TRUE(object.m_mapBreakpoints.Lookup(u"-1", value));
    EXPECT_EQ(value, u"-3|20|24|10|10|5");

    // Edits stored under 2 are brought back when switching to 2 again.
    object.LoadBreakpointData(2, 0);
    object.m_nLineHeight = 40;
    object.StoreBreakpointData();
    object.LoadBreakpointData(-1, 0);
    EXPECT_EQ(object.m_nLineHeight, 24);
    object.LoadBreakpointData(2, 0);
    EXPECT_EQ(object.m_nLineHeight, 40);
}
