/*
 * Checks how the six size members follow the active breakpoint. Entries go straight into
 * m_mapBreakpoints as text, LoadBreakpointData makes a breakpoint active and reads its entry into
 * the members, and Sizes collects those for comparison. The last test adds Serialize, which
 * carries sizes and entries to another object but not the active breakpoint.
 */
#include "support/LoadedModule.h"

#include <gtest/gtest.h>

namespace
{
// Same order as the fields of a stored value, so "14|24|30|12|8|6" is expected as {14, 24, 30, 12,
// 8, 6}.
std::vector<int> Sizes(const CTesseraExtension& o)
{
    return {o.m_nFontSize,       o.m_nIconSize, o.m_nLineHeight,
            o.m_nSublevelIndent, o.m_nPadding,  o.m_nTextIndent};
}
} // namespace

class BreakpointsTest : public testing::Test
{
protected:
    // Must stay above `object`: it is built first, to create the object, and destroyed last, after
    // the object is gone.
    LoadedModule module;
    LoadedModule::Object object = module.Create();
};

TEST_F(BreakpointsTest, SwitchingToAnUnknownBreakpointKeepsTheSizes)
{
    // The map has no "2", so the breakpoint changes, the sizes stay, and the switch itself adds no
    // entry.
    object->LoadBreakpointData(2, 0);
    EXPECT_EQ(object->m_nBreakpoint, 2);
    EXPECT_EQ(Sizes(*object), (std::vector<int>{10, 20, 24, 10, 10, 5}));
    EXPECT_EQ(object->m_mapBreakpoints.GetCount(), 1);
}

TEST_F(BreakpointsTest, StoredValuesAreReadFieldByField)
{
    struct Case
    {
        const char16_t* value;
        // In the order of Sizes. The lowest int is spelled -2147483647 - 1 because 2147483648 does
        // not fit in an int.
        std::vector<int> sizes;
    } cases[] = {
        {u"12||30", {12, 20, 30, 10, 10, 5}},         // missing and empty fields keep their members
        {u"abc|7px| 8|+4|-2|0", {0, 7, 8, 4, -2, 0}}, // read as _wtoi reads
        {u"1|2|3|4|5|6|7|8", {1, 2, 3, 4, 5, 6}},     // fields after the sixth are ignored
        {u"", {10, 20, 24, 10, 10, 5}},               // nothing to read
        {u"99999999999|-99999999999", {2147483647, -2147483647 - 1, 24, 10, 10, 5}},
    };
    for (const Case& c : cases)
    {
        // A new object for each case: skipped fields keep what the members held, so "12||30" gives
        // icon size 20 only when starting from the defaults.
        LoadedModule::Object fresh = module.Create();
        fresh->m_mapBreakpoints.SetAt(u"3", c.value);
        fresh->LoadBreakpointData(3, 0);
        EXPECT_EQ(Sizes(*fresh), c.sizes) << CString(c.value).ToUtf8();
    }
}

TEST_F(BreakpointsTest, SwitchingBackRestoresEachBreakpointsValues)
{
    object->m_mapBreakpoints.SetAt(u"0", u"14|24|30|12|8|6");
    object->m_mapBreakpoints.SetAt(u"-1", u"11|21|25|11|11|6");
    object->LoadBreakpointData(0, 0);
    EXPECT_EQ(Sizes(*object), (std::vector<int>{14, 24, 30, 12, 8, 6}));
    object->LoadBreakpointData(1, 0); // no entry: the values of 0 stay
    EXPECT_EQ(Sizes(*object), (std::vector<int>{14, 24, 30, 12, 8, 6}));
    object->LoadBreakpointData(-1, 0);
    EXPECT_EQ(Sizes(*object), (std::vector<int>{11, 21, 25, 11, 11, 6}));
    EXPECT_EQ(object->m_nBreakpoint, -1);
}

TEST_F(BreakpointsTest, LoadingARecordKeepsTheActiveBreakpointAndStoredSizes)
{
    LoadedModule::Object source = module.Create();
    source->m_mapBreakpoints.SetAt(u"1", u"8|16|18|6|4|2");
    source->LoadBreakpointData(1, 0);
    std::vector<BYTE> bytes;
    CArchive storing(bytes);
    source->Serialize(storing);

    // Breakpoint 5 has no entry on either side, so the sizes expected below can come only from the
    // record's own size fields.
    object->LoadBreakpointData(5, 0);
    CArchive loading(bytes.data(), bytes.size());
    object->Serialize(loading);
    EXPECT_EQ(object->m_nBreakpoint, 5);
    EXPECT_EQ(Sizes(*object), (std::vector<int>{8, 16, 18, 6, 4, 2}));
    object->LoadBreakpointData(-1, 0);
    EXPECT_EQ(Sizes(*object), (std::vector<int>{10, 20, 24, 10, 10, 5}));
}
