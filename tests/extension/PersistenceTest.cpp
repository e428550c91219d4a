/*
 * Pins down the binary record that CTesseraExtension::Serialize writes and reads, including input
 * that is cut short or announces more than it holds. The fixture's Store and Load both call
 * Serialize, once on an archive that fills a vector and once on an archive that reads one.
 * Expected and faulty records are spelled out with RecordBytes; DefaultFields gives the fields in
 * stored order up to the breakpoint map, and tests using it append the map themselves. Input that
 * ends early has to surface as CArchiveException.
 */
#include "support/LoadedModule.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

namespace
{
// The record of a new object, up to (not including) the breakpoint map.
RecordBytes DefaultFields(std::uint32_t version = 100)
{
    RecordBytes r;
    r.Int(version).Wide(u"./files/").Wide(u"jpg,mp3,pdf").Wide(u"_blank").Int(1).Wide(u"Arial").Int(10);
    // Red is the lowest byte of a COLORREF, so 0x6ED2F4 is the colour #F4D26E. The order is
    // folder, background, file, folder icon, file icon, line.
    r.Int(0x777777).Int(0xFFFFFF).Int(0x888888).Int(0x6ED2F4).Int(0xD3D3D3).Int(0xD3D3D3); // colours
    r.Int(2).Int(0).Int(2).Int(3).Int(0xD3D3D3).Int(0); // styles, reserved, overflow, border
    r.Wide(u"folder")
        .Wide(u"file")
        .Int(20)
        .Int(1)
        .Int(24)
        .Int(10)
        .Int(10)
        .Int(5)
        .Wide(u"Font Awesome")
        .Int(0);
    return r;
}
} // namespace

class PersistenceTest : public testing::Test
{
protected:
    std::vector<BYTE> Store(CTesseraExtension& object)
    {
        std::vector<BYTE> bytes;
        CArchive archive(bytes);
        object.Serialize(archive);
        return bytes;
    }
    void Load(CTesseraExtension& object, const std::vector<BYTE>& bytes)
    {
        CArchive archive(bytes.data(), bytes.size());
        object.Serialize(archive);
    }

    LoadedModule module;
};

TEST_F(PersistenceTest, NewObjectStoresTheDocumentedBytes)
{
    RecordBytes expected = DefaultFields();
    // The map is a 16-bit little-endian count, here 1, then a key and a value for each entry. The
    // value's six numbers are font size, icon size, line height, sublevel indent, padding and text
    // indent.
    expected.Raw({0x01, 0x00}).Wide(u"-1").Wide(u"10|20|24|10|10|5");
    LoadedModule::Object object = module.Create();
    EXPECT_EQ(Store(*object), expected.Get());
}

// Storing the loaded object again and comparing bytes covers all stored members at once; the
// single checks after it make a failure easier to place. The map ends with three entries because
// the constructor's "-1" joins the two set here.
TEST_F(PersistenceTest, RoundTripKeepsEveryStoredMember)
{
    LoadedModule::Object source = module.Create();
    CTesseraExtension& s = *source;
    s.m_strFolder = u"media/";
    s.m_strFileTypes = u"png, ogg";
    s.m_strTarget = u"";
    s.m_bExpandTree = 0;
    s.m_strFontFamily = CString(u'F', 300); // long length form
    s.m_nFontSize = -7;
    s.m_clrFolder = 1, s.m_clrBackground = 0xFFFFFFFF, s.m_clrFile = 3, s.m_clrFolderIcon = 4;
    s.m_clrFileIcon = 5, s.m_clrLine = 6, s.m_clrBorder = 7;
    s.m_nFolderStyle = 3, s.m_nFileStyle = 1, s.m_nReserved = 99, s.m_nOverflow = 0, s.m_nBorderWidth = 2;
    s.m_strFolderIcon = u"folder-open", s.m_strFileIcon = u"file-o";
    s.m_nIconSize = 31, s.m_nDisplayMode = 0, s.m_nLineHeight = 32, s.m_nSublevelIndent = 33;
    s.m_nPadding = 34, s.m_nTextIndent = 35;
    s.m_strIconFont = u"Material Icons";
    s.m_bSkipFontLibrary = 1;
    s.m_mapBreakpoints.SetAt(u"0", u"12|16|20|8|4|2");
    s.m_mapBreakpoints.SetAt(u"1", u"9|14|18|6|2|1");
    std::vector<BYTE> bytes = Store(s);

    LoadedModule::Object target = module.Create();
    Load(*target, bytes);
    EXPECT_EQ(Store(*target), bytes);
    EXPECT_EQ(target->m_strFontFamily, s.m_strFontFamily);
    EXPECT_EQ(target->m_clrBackground, 0xFFFFFFFFu);
    EXPECT_EQ(target->m_mapBreakpoints.GetCount(), 3);
    EXPECT_EQ(target->m_nBreakpoint, -1); // not stored
}

TEST_F(PersistenceTest, LoadingAcceptsAnyVersionAndEightBitStrings)
{
    RecordBytes record = DefaultFields(0);
    // 0x0E is the length, 14 bytes. The byte 0xE9 among them has to arrive as U+00E9.
    record.Raw({0x01, 0x00}).Wide(u"0").Raw({0x0E}); // value in the 8-bit form: ANSI bytes
    for (char ch : std::string("7|20|24|10|\xE9|5"))
        record.Raw({static_cast<BYTE>(ch)});
    LoadedModule::Object object = module.Create();
    object->m_strFolder = u"changed/";
    Load(*object, record.Get());
    EXPECT_EQ(object->m_strFolder, u"./files/");
    CString value;
    ASSERT_TRUE(object->m_mapBreakpoints.Lookup(u"0", value));
    EXPECT_EQ(value, u"7|20|24|10|\u00E9|5");
    // "-1" was not in the record: the constructor's entry stays beside the loaded one.
    ASSERT_TRUE(object->m_mapBreakpoints.Lookup(u"-1", value));
    EXPECT_EQ(value, u"10|20|24|10|10|5");
}

TEST_F(PersistenceTest, RecordEndingInsideFolderIconRaisesEndOfFileAfterEarlierFields)
{
    LoadedModule::Object source = module.Create();
    source->m_strFolder = u"loaded/";
    source->m_nBorderWidth = 4;
    source->m_strFolderIcon = u"folder-open";
    std::vector<BYTE> bytes = Store(*source);
    // Cut inside the folder icon's characters (field 20).
    RecordBytes upToBorder;
    upToBorder.Int(100).Wide(u"loaded/").Wide(u"jpg,mp3,pdf").Wide(u"_blank").Int(1).Wide(u"Arial").Int(10);
    // After the font size come twelve 4-byte numbers, then the icon's 4-byte prefix (marker FF FE
    // FF and a length byte), then 6 bytes, which are three UTF-16 characters. The data therefore
    // stops after "fol", and the target must keep its own "folder".
    size_t cut = upToBorder.Get().size() + 12 * 4 + 4 + 6;
    bytes.resize(cut);

    LoadedModule::Object target = module.Create();
    try
    {
        Load(*target, bytes);
        FAIL() << "no end-of-file";
    }
    catch (const CArchiveException& error)
    {
        EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(target->m_strFolder, u"loaded/");
    EXPECT_EQ(target->m_nBorderWidth, 4);
    EXPECT_EQ(target->m_strFolderIcon, u"folder"); // not reached
    EXPECT_EQ(target->m_strFileIcon, u"file");
}

TEST_F(PersistenceTest, EveryTruncationRaisesEndOfFile)
{
    LoadedModule::Object source = module.Create();
    source->m_mapBreakpoints.SetAt(u"0", u"12|16|20|8|4|2");
    const std::vector<BYTE> bytes = Store(*source);
    // A strict prefix can't be a complete record: the map's count stands before its entries, so
    // any cut leaves an announced field or entry unfinished. Each length gets a new object, as a
    // failed load leaves the fields read so far changed.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        LoadedModule::Object target = module.Create();
        std::vector<BYTE> prefix(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_THROW(Load(*target, prefix), CArchiveException) << "length " << length;
    }
}

TEST_F(PersistenceTest, HostileLengthsAndCountsEndAtTheData)
{
    // Lengths widen in steps: FF passes on to 16 bits, FFFF to 32 bits, FFFFFFFF to 64 bits. 2^32
    // would become 0 if cut to 32 bits, and 2^64-1 would wrap if doubled to count bytes. In the
    // map case the two zero bytes read as one empty key and value, so the data runs out at the
    // second entry.
    struct Case
    {
        const char* what = nullptr;
        RecordBytes record;
    } cases[] = {
        {"folder announcing 2^32 characters",
         RecordBytes().Int(100).Raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 'a',  0})},
        {"folder announcing 2^64-1 characters",
         RecordBytes().Int(100).Raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"8-bit folder longer than the data", RecordBytes().Int(100).Raw({0xFE, 'a', 'b'})},
        {"map announcing 2^64-1 entries",
         DefaultFields().Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                              0xFF, 0x00, 0x00})},
    };
    for (const Case& c : cases)
    {
        LoadedModule::Object target = module.Create();
        EXPECT_THROW(Load(*target, c.record.Get()), CArchiveException) << c.what;
    }
}
