// The head script, the files published with the page and the publish sub-folders.
#include "extension/TesseraExtension.h"
#include "output/FolderPath.h"
#include "support/PrintCString.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Drives CTesseraExtension by setting its public members, calling a method and comparing the exact
// text or list that results. The table tests build a fresh object for each row, so no row sees
// state left by another, and print the row's label on failure. Small helpers turn literals into a
// CStringArray for input and a CStringArray back into a vector for comparison. The folder tests
// work on the real file system in a scratch folder and check both the returned value and the
// folders that exist afterwards.
std::vector<CString> Items(const CStringArray& list)
{
    return {list.begin(), list.end()};
}

CStringArray List(std::initializer_list<const char16_t*> items)
{
    CStringArray list;
    for (const char16_t* item : items)
        list.Add(item);
    return list;
}
} // namespace

TEST(HeaderScript, SameTextWhateverTheSettings)
{
    // Compared byte for byte: the CRLF line ends, the blank before two of them and the unreplaced
    // $ID$ all count.
    const char expected[] =
        "<script>\r\n"
        "document.addEventListener(\"DOMContentLoaded\", function()\r\n"
        "{\r\n"
        "   var allFolders = document.querySelectorAll(\"#$ID$ li > ul\");\r\n"
        "   for (var i = 0; i < allFolders.length; i++) \r\n"
        "   {\r\n"
        "      var folderAndName = allFolders[i].parentNode;\r\n"
        "      folderAndName.classList.add('folder');\r\n"
        "      folderAndName.querySelector('a').addEventListener('click', function(e) \r\n"
        "      {\r\n"
        "         e.preventDefault();\r\n"
        "         var ul = this.nextElementSibling;\r\n"
        "         ul.classList.toggle('open');\r\n"
        "      });\r\n"
        "   }\r\n"
        "});\r\n"
        "</script>\r\n";
    CTesseraExtension defaults, changed;
    changed.m_bExpandTree = FALSE;
    changed.m_strIconFont = u"Material Icons";
    changed.m_strFolder = u"./elsewhere/";
    EXPECT_EQ(defaults.GetHeaderHtml().ToUtf8(), expected);
    EXPECT_EQ(changed.GetHeaderHtml().ToUtf8(), expected);
}

TEST(IncludeResource, OnlyFontAwesomeAddsItsFontOnce)
{
    struct Case
    {
        const char* what;
        const char16_t* iconFont;
        BOOL skipFontLibrary;
        std::vector<CString> before;
        // The list after two calls, not one.
        std::vector<CString> after;
    };
    const CString font = u"fontawesome-webfont.ttf";
    const Case cases[] = {
        {"default settings", u"Font Awesome", FALSE, {}, {font}},
        {"the other spelling", u"FontAwesome", FALSE, {}, {font}},
        {"appended after the host's files", u"Font Awesome", FALSE, {u"a.css"}, {u"a.css", font}},
        {"already listed", u"Font Awesome", FALSE, {u"a.css", font, u"b.js"}, {u"a.css", font, u"b.js"}},
        {"another letter case is another file",
         u"Font Awesome",
         FALSE,
         {u"FontAwesome-Webfont.ttf"},
         {u"FontAwesome-Webfont.ttf", font}},
        {"not in the exact spelling", u"font awesome", FALSE, {}, {}},
        {"another icon font", u"Material Icons", FALSE, {}, {}},
        {"the font library skipped", u"Font Awesome", TRUE, {}, {}},
    };
    for (const Case& c : cases)
    {
        CTesseraExtension object;
        object.m_strIconFont = c.iconFont;
        object.m_bSkipFontLibrary = c.skipFontLibrary;
        CStringArray files;
        for (const CString& file : c.before)
            files.Add(file);
        // The second call meets the font the first one added, so a missing duplicate check would
        // show up as an extra entry.
        object.IncludeResource(files);
        object.IncludeResource(files);
        EXPECT_EQ(Items(files), c.after) << c.what;
    }
}

TEST(PublishSubFolder, LastMatchingEntryInLowerCase)
{
    struct Case
    {
        const char* what;
        const char16_t* path;
        CStringArray entries;
        const char16_t* subFolder;
        // What m_arrPublishFolders holds after the lookup, which lowers the case of the stored
        // entries in place, matching or not, unless the path has no extension.
        std::vector<CString> storedAfter;
    };
    // For "a.jpg", both "JPG|first" and "jpg|second|third" match once lowered; the later one wins,
    // and only its second field, "second", is returned. An empty extension, as in "odd.", is still
    // looked up and matches "|Blank", while "README" has none at all. A dot before the last slash
    // does not start an extension.
    const Case cases[] = {
        {"extension in any case",
         u"/site/images/photo.JPG",
         List({u"png|pictures", u"jpg|Photos"}),
         u"photos",
         {u"png|pictures", u"jpg|photos"}},
        {"a later match wins",
         u"a.jpg",
         List({u"JPG|first", u"jpg|second|third"}),
         u"second",
         {u"jpg|first", u"jpg|second|third"}},
        {"the last dot of the name",
         u"notes.tar.GZ",
         List({u"tar.gz|both", u"gz|packed"}),
         u"packed",
         {u"tar.gz|both", u"gz|packed"}},
        {"no folder field", u"song.mp3", List({u"MP3"}), u"", {u"mp3"}},
        {"no matching entry", u"page.html", List({u"JPG|Photos"}), u"", {u"jpg|photos"}},
        {"a name ending in a dot", u"odd.", List({u"|Blank"}), u"blank", {u"|blank"}},
        {"no extension: the list is untouched", u"README", List({u"JPG|Photos"}), u"", {u"JPG|Photos"}},
        {"a dot only in a folder name",
         u"my.photos/README",
         List({u"PHOTOS/README|x"}),
         u"",
         {u"PHOTOS/README|x"}},
    };
    // Copied, so that c.entries is a modifiable list although the table is const.
    for (Case c : cases)
    {
        CTesseraExtension object;
        object.SetPublishFolders(c.entries);
        EXPECT_EQ(object.GetPublishSubFolder(c.path), c.subFolder) << c.what;
        // Must follow the lookup, since that call is what changes the stored entries.
        EXPECT_EQ(Items(object.m_arrPublishFolders), c.storedAfter) << c.what;
    }
}

TEST(PublishSubFolder, PrepareImagesFolderCreatesTheFolders)
{
    ScratchFolder scratch;
    CTesseraExtension object;
    CStringArray entries = List({u"jpg|Photos"});
    object.SetPublishFolders(entries);
    // This root ends in a separator and the later one does not; both forms must work.
    CString root = CString::FromUtf8((scratch.Path() / "site/deep/").string());

    EXPECT_EQ(object.PrepareImagesFolder(root, u"/home/me/a.jpg"), u"photos/");
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "site/deep/photos"));
    EXPECT_EQ(object.PrepareImagesFolder(root, u"b.jpg"), u"photos/") << "existing folders are fine";

    CString other = CString::FromUtf8((scratch.Path() / "other/root").string());
    // No entry matches "txt", so the sub-folder is empty, yet the root itself must still be
    // created.
    EXPECT_EQ(object.PrepareImagesFolder(other, u"notes.txt"), u"");
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "other/root"));
}

TEST(CreateFolderPath, ParentsFirstThenTheResultOfTheLast)
{
    ScratchFolder scratch;
    CString path = CString::FromUtf8((scratch.Path() / "a/b/c").string());
    // Without a trailing separator "c" is the last folder made, and its creation gives the TRUE.
    EXPECT_TRUE(CreateFolderPath(path));
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "a/b/c"));
    EXPECT_FALSE(CreateFolderPath(path)) << "it exists now";
    EXPECT_FALSE(CreateFolderPath(path + u"/")) << "the trailing separator names the same folder";
    // "d" is made at its separator, so the whole path exists when it is created last.
    EXPECT_FALSE(CreateFolderPath(path + u"/d/"));
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "a/b/c/d"));

    WriteFile(scratch.Path() / "file", "");
    // A plain file stands where the parent folder should be, so "x" cannot be made. This FALSE is
    // a real failure, but the result alone does not tell it from the FALSE for a folder that
    // already exists.
    EXPECT_FALSE(CreateFolderPath(CString::FromUtf8((scratch.Path() / "file/x").string())));
}
