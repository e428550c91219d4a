/*
 * Checks the extension object as its host meets it: the values it starts with, its answers to
 * queries, the calls it ignores and the data it keeps. The fixture is built anew for each test, so
 * settings changed in one do not reach the next. Results are read mostly from the object's public
 * members, which hold the state behind the answers.
 */
#include "support/LoadedModule.h"

#include <gtest/gtest.h>

class ExtensionObjectTest : public testing::Test
{
protected:
    // Declared before `object`, which is created from it and has to be destroyed before it.
    LoadedModule module;
    LoadedModule::Object object = module.Create();
};

TEST_F(ExtensionObjectTest, NewObjectHoldsEveryDefault)
{
    const CTesseraExtension& o = *object;
    EXPECT_EQ(o.m_strFontFamily, u"Arial");
    EXPECT_EQ(o.m_nFontSize, 10);
    EXPECT_EQ(o.m_clrFolder, 0x777777u);
    EXPECT_EQ(o.m_clrFile, 0x888888u);
    EXPECT_EQ(o.m_clrBackground, 0xFFFFFFu);
    EXPECT_EQ(o.m_clrFileIcon, 0xD3D3D3u);
    // A COLORREF is 0x00BBGGRR, so this is red F4, green D2, blue 6E: a yellow, not a light blue.
    EXPECT_EQ(o.m_clrFolderIcon, 0x6ED2F4u);
    EXPECT_EQ(o.m_clrLine, 0xD3D3D3u);
    EXPECT_EQ(o.m_clrBorder, 0xD3D3D3u);
    EXPECT_EQ(o.m_nBorderWidth, 0);
    EXPECT_EQ(o.m_nReserved, 2);
    EXPECT_EQ(o.m_nFolderStyle, 2);
    EXPECT_EQ(o.m_nFileStyle, 0);
    EXPECT_EQ(o.m_nOverflow, 3);
    EXPECT_EQ(o.m_bExpandTree, 1);
    EXPECT_EQ(o.m_strFileIcon, u"file");
    EXPECT_EQ(o.m_strFolderIcon, u"folder");
    EXPECT_EQ(o.m_nIconSize, 20);
    EXPECT_EQ(o.m_nDisplayMode, 1);
    EXPECT_EQ(o.m_nPadding, 10);
    EXPECT_EQ(o.m_nTextIndent, 5);
    EXPECT_EQ(o.m_nLineHeight, 24);
    EXPECT_EQ(o.m_nSublevelIndent, 10);
    EXPECT_EQ(o.m_strTarget, u"_blank");
    EXPECT_EQ(o.m_strFolder, u"./files/");
    EXPECT_EQ(o.m_strFileTypes, u"jpg,mp3,pdf");
    // Also the key of the one entry that a new object's map holds, checked at the end.
    EXPECT_EQ(o.m_nBreakpoint, -1);
    EXPECT_EQ(o.m_strIconFont, u"Font Awesome");
    EXPECT_EQ(o.m_strFontLibraryFolder, u"");
    EXPECT_EQ(o.m_strFontAwesomeFolder, u"");
    EXPECT_EQ(o.m_bSkipFontLibrary, 0);
    EXPECT_TRUE(o.m_mapGlyphCache.IsEmpty());
    EXPECT_TRUE(o.m_arrPublishFolders.IsEmpty());
    // The OR of the four edges is 0 only if each of them is 0.
    EXPECT_EQ(o.m_rcPosition.left | o.m_rcPosition.top | o.m_rcPosition.right | o.m_rcPosition.bottom, 0);
    ASSERT_EQ(o.m_mapBreakpoints.GetCount(), 1);
    CString value;
    EXPECT_TRUE(o.m_mapBreakpoints.Lookup(u"-1", value));
    // The same six defaults as text, in the order font size, icon size, line height, sublevel
    // indent, padding, text indent. A changed default has to change here as well as above.
    EXPECT_EQ(value, u"10|20|24|10|10|5");
}

TEST_F(ExtensionObjectTest, AnswersTheHostsSimpleQueries)
{
    EXPECT_EQ(object->GetVersion(), 11);
    EXPECT_EQ(object->GetDisplayMode(), 1);
    // Starting from 0 shows that the call fills in both sizes.
    int width = 0, height = 0;
    object->GetMinimumSize(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 100);
    EXPECT_EQ(object->GetFontLibrary(), u"Font Awesome");
    // The flag alone empties the answer; the icon font's name is not touched here.
    object->m_bSkipFontLibrary = TRUE;
    EXPECT_EQ(object->GetFontLibrary(), u"");
    // The member is returned as it stands, with no limit to the modes 0 and 1.
    object->m_nDisplayMode = 7;
    EXPECT_EQ(object->GetDisplayMode(), 7);
}

TEST_F(ExtensionObjectTest, NeutralOperationsGiveTheirFixedAnswers)
{
    CTesseraExtension& o = *object;
    EXPECT_EQ(o.UseDIV(), 1);
    EXPECT_EQ(o.CopyFiles(u"a", u"b"), 1);
    // The list holds the ten text answers, so one check covers them all; a failure shows the text
    // but not which call gave it.
    for (const CString& text :
         {o.GetUniqueName(), o.GetBkColor(), o.GetBkImage(), o.GetStartofPageHTML(), o.GetBeginOfBodyHTML(),
          o.GetEndOfBodyHTML(), o.GetTheme(), o.GetURL(0), o.GetDocumentReadyScript(), o.GetAssetFileName(0)})
        EXPECT_EQ(text, u"");
    EXPECT_EQ(o.IncludePngFix(), 0);
    EXPECT_EQ(o.GetAssetCount(), 0);
    EXPECT_EQ(o.GetURLCount(), 0);
    // The ignored setters leave every setting alone.
    o.SetUniqueName(u"x");
    o.SetID(5);
    o.SetRootFolder(u"/r");
    o.SetSharedFolder(u"/s");
    o.SetStyleSheet(u"css");
    o.SetURL(1, u"u");
    o.SetAssetFileName(1, u"f");
    o.SetSiteStructure(u"<site/>");
    // The folder setting must not pick up "/r" or "/s" from the two folder setters.
    EXPECT_EQ(o.m_strFolder, u"./files/");
}

TEST_F(ExtensionObjectTest, KeepsWhatTheHostHandsIn)
{
    RECT position{1, 2, 300, 400};
    object->Move(&position);
    EXPECT_EQ(object->m_rcPosition.right, 300);
    EXPECT_EQ(object->m_rcPosition.bottom, 400);

    // The longer list goes in first. Appending the second would leave five entries and overwriting
    // in place would leave three, so a size of 2 proves that the whole list is replaced.
    CStringArray three, two;
    for (const char16_t* entry : {u"jpg|images", u"mp3|media", u"pdf|docs"})
        three.Add(entry);
    for (const char16_t* entry : {u"png|img", u"css|styles"})
        two.Add(entry);
    object->SetPublishFolders(three);
    object->SetPublishFolders(two);
    ASSERT_EQ(object->m_arrPublishFolders.GetSize(), 2);
    EXPECT_EQ(object->m_arrPublishFolders[0], u"png|img");
    EXPECT_EQ(object->m_arrPublishFolders[1], u"css|styles");
    // The object holds its own copy: adding to the caller's array afterwards does not change it.
    two.Add(u"later|copy");
    EXPECT_EQ(object->m_arrPublishFolders.GetSize(), 2);

    // Two different paths, so that swapped arguments would show.
    object->SetFontLibraryFolder(u"/fonts/library/", u"/fonts/fa/");
    EXPECT_EQ(object->m_strFontLibraryFolder, u"/fonts/library/");
    EXPECT_EQ(object->m_strFontAwesomeFolder, u"/fonts/fa/");
}

TEST_F(ExtensionObjectTest, IncludeFontsAddsTheFamilyOnceByExactName)
{
    // `before` is the host's font list, `after` the list once the object has added its own family,
    // Arial. A family already there is neither added again nor moved. The comparison is
    // case-sensitive, so "arial" does not count as "Arial" and the list grows to two.
    struct Case
    {
        std::vector<const char16_t*> before;
        std::vector<const char16_t*> after;
    } cases[] = {
        {{}, {u"Arial"}},
        {{u"Verdana", u"Arial", u"Tahoma"}, {u"Verdana", u"Arial", u"Tahoma"}},
        {{u"arial"}, {u"arial", u"Arial"}},
    };
    for (const Case& c : cases)
    {
        CStringArray fonts;
        for (const char16_t* font : c.before)
            fonts.Add(font);
        object->IncludeFonts(fonts);
        // Stops the test on a wrong size, since the loop below would index past the end of a
        // shorter list.
        ASSERT_EQ(fonts.GetSize(), static_cast<int>(c.after.size()));
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(fonts[static_cast<int>(i)], c.after[i]);
    }
}
