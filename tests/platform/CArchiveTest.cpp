/*
 * Checks the byte layout that CArchive uses for strings, counts and string maps, in both
 * directions. An archive built on a vector stores into it, and one built on a pointer and a size
 * loads from it. Stored and Loaded wrap one string each way, so layouts can be compared with
 * literal bytes and short data can be tried directly.
 */
#include "platform/CArchive.h"
#include "platform/CMapStringToString.h"

#include <gtest/gtest.h>

namespace
{
std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

std::vector<BYTE> Stored(const CString& text)
{
    std::vector<BYTE> bytes;
    CArchive archive(bytes);
    archive << text;
    return bytes;
}

CString Loaded(const std::vector<BYTE>& bytes)
{
    CArchive archive(bytes.data(), bytes.size());
    CString text;
    archive >> text;
    return text;
}
} // namespace

TEST(CArchive, StoresStringsInTheWideForm)
{
    // FF FE FF marks wide text, and the length after it counts characters, not bytes: 04 is
    // followed by 8 bytes. A length too large for one byte is announced by FF and takes two: 300
    // is 0x012C, stored as 2C 01. 70000 is 0x11170, so FF FF follows as well and four bytes hold
    // it.
    EXPECT_EQ(Stored(u"file"), Bytes({0xFF, 0xFE, 0xFF, 0x04, 0x66, 0, 0x69, 0, 0x6C, 0, 0x65, 0}));
    EXPECT_EQ(Stored(u""), Bytes({0xFF, 0xFE, 0xFF, 0x00}));
    std::vector<BYTE> long300 = Stored(CString(u'x', 300));
    EXPECT_EQ(std::vector<BYTE>(long300.begin(), long300.begin() + 6),
              Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
    EXPECT_EQ(long300.size(), 6u + 600u);
    std::vector<BYTE> long70000 = Stored(CString(u'x', 70000));
    EXPECT_EQ(std::vector<BYTE>(long70000.begin(), long70000.begin() + 10),
              Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
}

TEST(CArchive, LoadsEveryStringForm)
{
    // Without the wide mark the text has one byte per character and is read as Windows-1252. Its
    // length widens behind FF in the same way.
    EXPECT_EQ(Loaded(Bytes({0x03, 'a', 0xE9, 'c'})), u"a\u00E9c");
    EXPECT_EQ(Loaded(Bytes({0xFF, 0x02, 0x00, 'o', 'k'})), u"ok");
    EXPECT_EQ(Loaded(Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x2D, 0x00, 0x31, 0x00})), u"-1");
    EXPECT_EQ(Loaded(Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0x41, 0x00})), u"A");
    EXPECT_EQ(Loaded(Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0x42, 0x00})), u"B");
    EXPECT_EQ(Loaded(Stored(CString(u'x', 70000))), CString(u'x', 70000));
}

TEST(CArchive, ShortOrOverlongDataRaisesEndOfFile)
{
    const std::vector<BYTE> cases[] = {
        Bytes({}),
        Bytes({0xFF, 0xFE}),
        Bytes({0xFF, 0xFE, 0xFF, 0x04, 0x66, 0x00}),
        Bytes({0x05, 'a'}),
        // 64-bit length of 2^63: refused before any allocation.
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80}),
    };
    for (const auto& bytes : cases)
    {
        try
        {
            Loaded(bytes);
            // Reached only when loading did not throw, since an exception leaves the try block
            // before this.
            ADD_FAILURE() << "no exception for " << bytes.size() << " bytes";
        }
        catch (const CArchiveException& error)
        {
            EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(CArchive, CountsWidenBehindEscapes)
{
    // The values sit on both sides of each width limit. FFFF and FFFFFFFF announce a wider count,
    // so as counts they have to be stored in the next width themselves. No bytes left over means
    // that reading used exactly what was written.
    for (std::uint64_t count : {0ull, 0xFFFEull, 0xFFFFull, 0xFFFFFFFEull, 0xFFFFFFFFull, 1ull << 40})
    {
        std::vector<BYTE> bytes;
        CArchive(bytes).WriteCount(count);
        CArchive loading(bytes.data(), bytes.size());
        EXPECT_EQ(loading.ReadCount(), count);
        EXPECT_EQ(loading.BytesLeft(), 0u);
    }
}

TEST(CArchive, MapLoadingMergesIntoExistingEntries)
{
    CMapStringToString stored;
    stored.SetAt(u"0", u"a");
    stored.SetAt(u"1", u"b");
    std::vector<BYTE> bytes;
    CArchive storing(bytes);
    stored.Serialize(storing);

    CMapStringToString loaded;
    loaded.SetAt(u"-1", u"kept");
    loaded.SetAt(u"0", u"replaced");
    // The storing archive is still open here, so what it wrote has to be in the vector already.
    CArchive loading(bytes.data(), bytes.size());
    loaded.Serialize(loading);
    CString value;
    // Loading does not empty the map first: "-1" stays, "0" is overwritten and "1" is added.
    EXPECT_EQ(loaded.GetCount(), 3);
    EXPECT_TRUE(loaded.Lookup(u"-1", value) && value == u"kept");
    EXPECT_TRUE(loaded.Lookup(u"0", value) && value == u"a");
}

TEST(CArchive, HugeMapCountEndsAtTheDataNotInMemory)
{
    // Six FF bytes announce a 64-bit count and the next eight make it the largest possible. The
    // two zeros are an empty key and an empty value, so one entry loads before the data runs out.
    std::vector<BYTE> bytes = Bytes(
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00});
    CArchive loading(bytes.data(), bytes.size());
    CMapStringToString map;
    EXPECT_THROW(map.Serialize(loading), CArchiveException);
}
