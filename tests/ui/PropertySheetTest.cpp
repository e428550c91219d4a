// The property sheet's data flow without a display: copies in and out of the object, the
// pages' transfers, and the icon font and icon lists of the Style page.
#include "SheetBackend.h"

#include "extension/TesseraExtension.h"
#include "platform/window/ComboBox.h"
#include "platform/window/Edit.h"
#include "support/PrintCString.h"
#include "support/ScratchFolder.h"
#include "ui/ControlIds.h"
#include "ui/PropertiesDlg.h"
#include "ui/StylePage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Page indices in the sheet, used with GetPage, SetActivePage and GetActiveIndex.
constexpr int kGeneral = 0;
constexpr int kStyle = 1;

// Holds the object under test and the backend that lets a script act while the object's sheet is
// open. Both live for a whole test, so a test that calls Run several times carries the object's
// settings and the collected messages from one run to the next unless it resets them.
class PropertySheetTest : public ::testing::Test
{
protected:
    // Runs the object's Properties with `script` acting in the sheet.
    void Run(const std::function<void(CPropertySheet&)>& script)
    {
        // The script must be in place before Properties is called, because it acts during that
        // call. The expectations after Run therefore see what the closed sheet left in the object.
        backend.script = script;
        object.Properties(nullptr);
    }
    // Switches to the Style page as a user would, which first makes the page being left take over
    // its entries. The reference casts here and below throw if a page or control has another
    // class, so a mismatch ends the test instead of being used.
    static CStylePage& ShowStyle(CPropertySheet& sheet)
    {
        EXPECT_TRUE(sheet.SetActivePage(kStyle));
        return dynamic_cast<CStylePage&>(*sheet.GetPage(kStyle));
    }
    static CPropertiesDlg& General(CPropertySheet& sheet)
    {
        return dynamic_cast<CPropertiesDlg&>(*sheet.GetPage(kGeneral));
    }
    // The id must exist on the page, since the result of GetDlgItem is dereferenced without a
    // check.
    template <class Control> static Control& Item(CWnd& page, int id)
    {
        return dynamic_cast<Control&>(*page.GetDlgItem(id));
    }
    static std::vector<CString> Items(const CComboBox& combo)
    {
        std::vector<CString> items;
        for (int i = 0; i < combo.GetCount(); ++i)
            items.push_back(combo.GetLBText(i));
        return items;
    }
    // With nothing selected GetCurSel gives CB_ERR, and the tests count on an empty string coming
    // back for it; that is how they express "no selection".
    static CString Selected(const CComboBox& combo) { return combo.GetLBText(combo.GetCurSel()); }

    // Declared before the object, so it is constructed first and destroyed last.
    SheetBackend backend;
    CTesseraExtension object;
};

// Every setting the sheet carries, set apart from the defaults.
void SetEverySetting(CTesseraExtension& o)
{
    // The six sizes all differ, so a mix-up between two of them shows in the record
    // "12|30|31|32|33|34": font size, icon size, line height, sublevel indent, padding, text
    // indent.
    o.m_strFolder = u"./docs/";
    o.m_strFileTypes = u"png";
    o.m_strTarget = u"_top";
    o.m_bExpandTree = 0;
    o.m_strIconFont = u"Font Awesome";
    o.m_nIconSize = 30;
    o.m_strFontFamily = u"DejaVu Sans";
    o.m_nFontSize = 12;
    o.m_clrFolder = 0x010203;
    o.m_clrBackground = 0xFFFFFFFF;
    o.m_clrFile = 0x040506;
    o.m_clrFolderIcon = 0x070809;
    o.m_clrFileIcon = 0x0A0B0C;
    o.m_clrBorder = 0x0D0E0F;
    o.m_nBorderWidth = 3;
    o.m_clrLine = 0x101112;
    o.m_nFolderStyle = 1;
    o.m_nFileStyle = 3;
    o.m_nOverflow = 2;
    o.m_strFileIcon = u"file-o";
    o.m_strFolderIcon = u"folder-open";
    o.m_nLineHeight = 31;
    o.m_nSublevelIndent = 32;
    o.m_nPadding = 33;
    o.m_nTextIndent = 34;
}

// Gives the object's serialized form, so that two objects can be compared in one step over
// everything Serialize writes. What it leaves out needs an expectation of its own.
std::vector<BYTE> Record(CTesseraExtension& object)
{
    std::vector<BYTE> bytes;
    CArchive archive(bytes);
    object.Serialize(archive);
    return bytes;
}

TEST_F(PropertySheetTest, PagesGetCopiesAndOkWritesThemBackWithTheBreakpointSizes)
{
    struct Case
    {
        const char* name;
        bool showStyle;
    };
    for (Case c : {Case{"General page only", false}, Case{"both pages shown", true}})
    {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, otherwise the sizes stored for breakpoint 2 by the first
        // case would still be there in the second and hide a missing store.
        object = CTesseraExtension();
        SetEverySetting(object);
        object.m_strFontLibraryFolder = u"/nowhere/";
        // Makes breakpoint 2 the current one. Nothing is recorded for it yet, so the sizes set
        // above stay in force, as the line height of 31 in the sheet shows.
        object.LoadBreakpointData(2, 0);
        // The same settings, with the sizes recorded for breakpoint 2.
        CTesseraExtension expected = object;
        // Only the copy stores its sizes here. The object itself has to get its entry for
        // breakpoint 2 through OK, or the two records differ.
        expected.StoreBreakpointData();
        Run(
            [&](CPropertySheet& sheet)
            {
                CPropertiesDlg& general = General(sheet);
                EXPECT_EQ(general.m_strFolder, u"./docs/");
                EXPECT_EQ(Item<CEdit>(general, IDC_FOLDER).GetWindowText(), u"./docs/");
                EXPECT_EQ(Item<CComboBox>(general, IDC_TARGET).GetWindowText(), u"_top");
                EXPECT_EQ(Item<CButton>(general, IDC_EXPAND_TREE).GetCheck(), 0);
                // When the Style page is never shown, OK must still leave its settings as they
                // were, so the same record is expected in both cases.
                if (c.showStyle)
                {
                    CStylePage& style = ShowStyle(sheet);
                    EXPECT_EQ(style.m_strFontLibraryFolder, u"/nowhere/");
                    EXPECT_EQ(Item<CEdit>(style, IDC_LINE_HEIGHT).GetWindowText(), u"31");
                    EXPECT_EQ(Selected(Item<CComboBox>(style, IDC_OVERFLOW)), u"scroll");
                    EXPECT_EQ(style.m_btnBorder.GetColor(), 0x0D0E0Fu);
                    EXPECT_EQ(Selected(style.m_cmbFolderIcon), u"folder-open");
                }
                sheet.PressButton(PSBTN_OK);
            });
        EXPECT_EQ(Record(object), Record(expected));
        EXPECT_EQ(object.m_strFontLibraryFolder, u"/nowhere/");
        CString sizes;
        // The map is keyed by the breakpoint number as text. ASSERT stops here when the entry is
        // missing, as there would be no sizes to compare.
        ASSERT_TRUE(object.m_mapBreakpoints.Lookup(u"2", sizes));
        EXPECT_EQ(sizes, u"12|30|31|32|33|34");
    }
}

TEST_F(PropertySheetTest, CancelEscapeAndTheCloseBoxChangeNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(CPropertySheet&)> close;
    };
    const Case cases[] = {
        {"Cancel", [](CPropertySheet& sheet) { sheet.PressButton(PSBTN_CANCEL); }},
        {"Escape", [](CPropertySheet& sheet) { sheet.SendMessage(WM_KEYDOWN, VK_ESCAPE); }},
        {"close box", [](CPropertySheet& sheet) { sheet.SendMessage(WM_CLOSE); }},
        {"never closed", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        object = CTesseraExtension();
        object.LoadBreakpointData(2, 0);
        std::vector<BYTE> before = Record(object);
        Run(
            [&](CPropertySheet& sheet)
            {
                Item<CEdit>(General(sheet), IDC_FOLDER).OnUserEdit(u"./elsewhere/");
                // Showing the Style page makes the General page take the typed folder into its own
                // member. The object must still not see it, which proves that the pages work on
                // copies.
                CStylePage& style = ShowStyle(sheet);
                Item<CEdit>(style, IDC_LINE_HEIGHT).OnUserEdit(u"99");
                if (c.close)
                    c.close(sheet);
            });
        EXPECT_EQ(Record(object), before);
        CString sizes;
        // Cancelling must not even record the unchanged sizes for breakpoint 2.
        EXPECT_FALSE(object.m_mapBreakpoints.Lookup(u"2", sizes));
    }
}

TEST_F(PropertySheetTest, GeneralPageTransfers)
{
    struct Case
    {
        const char* stored;
        const char* shown;
        std::function<void(CComboBox&)> edit;
        const char* savedTarget;
    };
    // A stored target is matched against the start of the list items without regard to case, so
    // "_S" shows and saves "_self". Text that matches no item, such as "myframe", is kept as
    // typed, and an empty target stays empty instead of matching the first item. Index 3 is
    // "_top", counting from zero.
    const Case cases[] = {
        {"_S", "_self", nullptr, "_self"},
        {"myframe", "myframe", nullptr, "myframe"},
        {"_blank", "_blank", [](CComboBox& combo) { combo.OnUserEdit(u"myframe"); }, "myframe"},
        {"_blank", "_blank", [](CComboBox& combo) { combo.OnUserSelect(3); }, "_top"},
        {"", "", nullptr, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        object.m_strTarget = CString::FromUtf8(c.stored);
        // Set again for each case because the object is reused: the click in the script turns 1
        // into 0, and OK saves that.
        object.m_bExpandTree = 1;
        Run(
            [&](CPropertySheet& sheet)
            {
                CComboBox& target = Item<CComboBox>(General(sheet), IDC_TARGET);
                EXPECT_EQ(Items(target), (std::vector<CString>{u"_blank", u"_parent", u"_self", u"_top"}));
                EXPECT_EQ(target.GetWindowText(), CString::FromUtf8(c.shown));
                if (c.edit)
                    c.edit(target);
                Item<CButton>(General(sheet), IDC_EXPAND_TREE).Click();
                sheet.PressButton(PSBTN_OK);
            });
        EXPECT_EQ(object.m_strTarget, CString::FromUtf8(c.savedTarget));
        EXPECT_EQ(object.m_bExpandTree, 0);
    }
}

TEST_F(PropertySheetTest, StylePageListsAndNumbers)
{
    struct Case
    {
        const char* name;
        int overflow, fontSize;
        const char* shownOverflow;
        const char* shownSize;
        std::function<void(CStylePage&)> edit;
        int savedOverflow, savedSize, savedLineHeight;
    };
    // The two lists treat an unlisted value differently. An overflow of 7 selects nothing and is
    // saved as -1, while a font size of 17 also selects nothing but survives OK. Picking index 11
    // saves 18. A typed line height of 150 is accepted although the arrows do not reach it.
    const Case cases[] = {
        {"stored values", 3, 10, "auto", "10", nullptr, 3, 10, 24},
        {"overflow past the items", 7, 10, "", "10", nullptr, -1, 10, 24},
        {"size not in the list", 3, 17, "auto", "", nullptr, 3, 17, 24},
        {"size picked", 3, 17, "auto", "", [](CStylePage& page) { page.m_cmbFontSize.OnUserSelect(11); }, 3,
         18, 24},
        {"line height typed beyond the arrows' range", 3, 10, "auto", "10",
         [](CStylePage& page) { Item<CEdit>(page, IDC_LINE_HEIGHT).OnUserEdit(u"150"); }, 3, 10, 150},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        object = CTesseraExtension();
        object.m_nOverflow = c.overflow;
        object.m_nFontSize = c.fontSize;
        Run(
            [&](CPropertySheet& sheet)
            {
                CStylePage& style = ShowStyle(sheet);
                EXPECT_EQ(Selected(Item<CComboBox>(style, IDC_OVERFLOW)), CString::FromUtf8(c.shownOverflow));
                EXPECT_EQ(style.m_cmbFontSize.GetCount(), 26);
                EXPECT_EQ(Selected(style.m_cmbFontSize), CString::FromUtf8(c.shownSize));
                if (c.edit)
                    c.edit(style);
                sheet.PressButton(PSBTN_OK);
            });
        EXPECT_EQ(object.m_nOverflow, c.savedOverflow);
        EXPECT_EQ(object.m_nFontSize, c.savedSize);
        EXPECT_EQ(object.m_nLineHeight, c.savedLineHeight);
    }
}

// Follows one refused entry through the sheet: OK shows a message, puts the focus on the faulty
// field and stops the page's transfers there, leaving later fields of the page untransferred. Once
// the entry is corrected, the same button saves everything, including the edits made before the
// refusal.
TEST_F(PropertySheetTest, ANonIntegerEntryIsRefusedAndKeepsTheSheetOpen)
{
    Run(
        [&](CPropertySheet& sheet)
        {
            CStylePage& style = ShowStyle(sheet);
            CEdit& lineHeight = Item<CEdit>(style, IDC_LINE_HEIGHT);
            lineHeight.OnUserEdit(u"12px");
            Item<CEdit>(style, IDC_SUBLEVEL_INDENT).OnUserEdit(u"40");
            style.m_btnLine.SetColor(0x123456);

            sheet.PressButton(PSBTN_OK);
            // The window handle still exists, so the refused OK did not close the sheet.
            EXPECT_TRUE(sheet.GetSafeHwnd());
            // ASSERT leaves only the script, not the test, and keeps the next line from indexing
            // an empty list.
            ASSERT_EQ(backend.messages.size(), 1u);
            EXPECT_EQ(backend.messages[0].ToUtf8(), "Please enter a whole number.");
            EXPECT_EQ(CWnd::GetFocus(), &lineHeight);
            // The transfers after the refused one have not run.
            EXPECT_EQ(style.m_nSublevelIndent, 10);
            EXPECT_EQ(style.m_clrLine, 0xD3D3D3u);
            // Leaving the page is refused the same way.
            EXPECT_FALSE(sheet.SetActivePage(kGeneral));
            EXPECT_EQ(sheet.GetActiveIndex(), kStyle);
            EXPECT_EQ(backend.messages.size(), 2u);

            // Surrounding blanks are ignored and a negative number is a whole number, so this
            // saves -7 without a third message.
            lineHeight.OnUserEdit(u" -7 ");
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(backend.messages.size(), 2u);
    EXPECT_EQ(object.m_nLineHeight, -7);
    EXPECT_EQ(object.m_nSublevelIndent, 40);
    EXPECT_EQ(object.m_clrLine, 0x123456u);
}

// Adds a font library on disk, with folders created out of alphabetical order and some entries
// that must not appear as they are: "_private" and the plain file are left out of the list, and
// "Set v1.5" is listed as "Set v1", without what follows the dot.
class IconFontListTest : public PropertySheetTest
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Linea Arrows", "_private", "Set v1.5", "Material Icons"})
            std::filesystem::create_directories(library.Path() / name);
        WriteFile(library.Path() / "notes.txt", "not a font");
        // The folder is handed over with its trailing slash.
        object.m_strFontLibraryFolder = CString::FromUtf8(library.Path().string() + "/");
    }
    ScratchFolder library;
};

TEST_F(IconFontListTest, LibraryFoldersAreListedAfterFontAwesome)
{
    struct Case
    {
        const char* stored;
        const char* selected;
        size_t folderIcons;
        const char* folderIcon;
        const char* fileIcon;
    };
    // "set v1" finds "Set v1" despite the different case. "Vanished Font" has no folder, so the
    // font list falls back to Font Awesome, yet the icon lists are filled for the stored name and
    // hold the 94 characters instead of the 636 Font Awesome icons.
    const Case cases[] = {
        {"Font Awesome", "Font Awesome", 636, "folder", "file"},
        // Without an icon map the lists hold the keyboard's characters: no "folder" or "file"
        // among them, so no icon is shown.
        {"set v1", "Set v1", 94, "", ""},
        {"Vanished Font", "Font Awesome", 94, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        object.m_strIconFont = CString::FromUtf8(c.stored);
        object.m_strFolderIcon = u"folder";
        object.m_strFileIcon = u"file";
        Run(
            [&](CPropertySheet& sheet)
            {
                CStylePage& style = ShowStyle(sheet);
                EXPECT_TRUE(style.m_cmbIconFont.IsWindowEnabled());
                EXPECT_EQ(Items(style.m_cmbIconFont), (std::vector<CString>{u"Font Awesome", u"Linea Arrows",
                                                                            u"Material Icons", u"Set v1"}));
                EXPECT_EQ(Selected(style.m_cmbIconFont), CString::FromUtf8(c.selected));
                EXPECT_EQ(static_cast<size_t>(style.m_cmbFolderIcon.GetCount()), c.folderIcons);
                EXPECT_EQ(style.m_cmbFileIcon.GetCount(), style.m_cmbFolderIcon.GetCount());
                EXPECT_EQ(Selected(style.m_cmbFolderIcon), CString::FromUtf8(c.folderIcon));
                EXPECT_EQ(Selected(style.m_cmbFileIcon), CString::FromUtf8(c.fileIcon));
                // Index -1 asks for the height of the closed selection field rather than of a list
                // item, so the icon pickers line up with the ordinary combo boxes.
                EXPECT_EQ(style.m_cmbFolderIcon.GetItemHeight(-1), style.m_cmbFontFamily.GetItemHeight(-1));
                sheet.PressButton(PSBTN_OK);
            });
        EXPECT_EQ(object.m_strIconFont, CString::FromUtf8(c.selected));
        // The icon names outlive a run in which the lists had no matching item: an empty selection
        // must not overwrite the stored name.
        EXPECT_EQ(object.m_strFolderIcon, u"folder");
        EXPECT_EQ(object.m_strFileIcon, u"file");
    }
}

TEST_F(IconFontListTest, ChangingTheIconFontRefillsTheIconListsAndKeepsTheNames)
{
    object.m_strFolderIcon = u"folder";
    object.m_strFileIcon = u"file";
    Run(
        [&](CPropertySheet& sheet)
        {
            CStylePage& style = ShowStyle(sheet);
            // Index 2 is "Material Icons", after "Font Awesome" and "Linea Arrows". The
            // expectations that follow hold before OK is pressed, so the selection itself has to
            // update the page's font and refill both icon lists.
            style.m_cmbIconFont.OnUserSelect(2);
            EXPECT_EQ(style.m_strIconFont, u"Material Icons");
            EXPECT_EQ(style.m_cmbFolderIcon.GetCount(), 932);
            EXPECT_EQ(style.m_cmbFolderIcon.m_strIconFont, u"Material Icons");
            EXPECT_EQ(Selected(style.m_cmbFolderIcon), u"folder");
            // Material Icons has no "file": the picker shows no icon rather than "file download",
            // whose name begins so; the page would show none either.
            EXPECT_EQ(style.m_cmbFileIcon.GetCurSel(), CB_ERR);
            // The picker shows nothing, but the page keeps the old name, and OK saves it.
            EXPECT_EQ(style.m_strFileIcon, u"file");
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(object.m_strIconFont, u"Material Icons");
    EXPECT_EQ(object.m_strFileIcon, u"file");

    // A picked icon is taken over at once.
    Run(
        [&](CPropertySheet& sheet)
        {
            // This run starts from the object saved above, so the lists already hold the Material
            // Icons names.
            CStylePage& style = ShowStyle(sheet);
            // The search starts at the first item and compares whole names, where a prefix search
            // could stop at a longer name that begins the same way.
            style.m_cmbFileIcon.OnUserSelect(style.m_cmbFileIcon.FindStringExact(-1, u"folder open"));
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(object.m_strFileIcon, u"folder open");
}

// With no library folder set, Font Awesome is the one font on offer. The stored "Material Icons"
// still decides the icon lists while the sheet is open, hence the same 932 entries as in the test
// above, and OK then replaces it with "Font Awesome".
TEST_F(PropertySheetTest, WithoutALibraryFolderTheIconFontListIsDisabled)
{
    object.m_strIconFont = u"Material Icons";
    Run(
        [&](CPropertySheet& sheet)
        {
            CStylePage& style = ShowStyle(sheet);
            EXPECT_FALSE(style.m_cmbIconFont.IsWindowEnabled());
            EXPECT_EQ(Items(style.m_cmbIconFont), (std::vector<CString>{u"Font Awesome"}));
            EXPECT_EQ(Selected(style.m_cmbIconFont), u"Font Awesome");
            // The icon lists follow the stored name until the font list is taken over.
            EXPECT_EQ(style.m_cmbFolderIcon.GetCount(), 932);
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(object.m_strIconFont, u"Font Awesome");
}
} // namespace
