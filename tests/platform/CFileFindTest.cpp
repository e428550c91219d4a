/*
 * Runs the file search over real scratch folders and the pattern matcher over a table of names. A
 * search goes in a fixed order: FindFile opens it without making a match current, then each
 * FindNextFile makes one current and tells whether another follows. FindAll wraps that loop and
 * gathers whole lists, so the order and kind of the entries are compared too. The fixture fills a
 * new folder for each of its tests; the plain tests build what they need.
 */
#include "platform/CFileFind.h"
#include "support/PrintCString.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct Found
{
    std::u16string name;
    bool directory;
    bool dots;
    friend bool operator==(const Found&, const Found&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison of lists fails; a folder
// then prints as "dir.ttf/" and not as raw bytes.
void PrintTo(const Found& found, std::ostream* out)
{
    *out << CString(found.name).ToUtf8() << (found.directory ? "/" : "") << (found.dots ? " (dots)" : "");
}

// The folder as a search pattern starts: ending in "/".
CString FolderOf(const ScratchFolder& folder)
{
    return CString::FromUtf8(folder.Path().string() + "/");
}

std::vector<Found> FindAll(const CString& pattern)
{
    std::vector<Found> all;
    CFileFind finder;
    BOOL more = finder.FindFile(pattern);
    while (more)
    {
        // The result tells whether another match follows, not whether this one was read, so the
        // entry is recorded even on FALSE; leaving the loop first would lose the last match.
        more = finder.FindNextFile();
        all.push_back({std::u16string(finder.GetFileName().View()), finder.IsDirectory() != FALSE,
                       finder.IsDots() != FALSE});
    }
    return all;
}

class CFileFindFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // The names differ in case and extension so that *.ttf has to take A.TTF but refuse
        // c.ttf.bak and noext.
        WriteFile(library.Path() / "b.ttf", "");
        WriteFile(library.Path() / "A.TTF", "");
        WriteFile(library.Path() / "c.ttf.bak", "");
        WriteFile(library.Path() / "noext", "");
        WriteFile(library.Path() / "x.json", "");
        std::filesystem::create_directory(library.Path() / "dir.ttf");
        // The link leads to a folder and is expected to count as one, so the kind is that of the
        // link's target.
        std::filesystem::create_directory_symlink(library.Path() / "dir.ttf", library.Path() / "link.ttf");
    }
    ScratchFolder library;
};
} // namespace

TEST_F(CFileFindFolder, ListsMatchesSortedWithTheirKind)
{
    struct Case
    {
        const char16_t* pattern;
        std::vector<Found> expected;
    };
    // The dot entries come first under *.* but are missing under *.ttf, as neither name ends that
    // way. "?" stands for one character, so ?.TTF drops dir.ttf and link.ttf.
    const Case cases[] = {
        {u"*.ttf",
         {{u"A.TTF", false, false},
          {u"b.ttf", false, false},
          {u"dir.ttf", true, false},
          {u"link.ttf", true, false}}},
        {u"?.TTF", {{u"A.TTF", false, false}, {u"b.ttf", false, false}}},
        {u"*.json", {{u"x.json", false, false}}},
        {u"noext.*", {{u"noext", false, false}}},
        {u"*.*",
         {{u".", true, true},
          {u"..", true, true},
          {u"A.TTF", false, false},
          {u"b.ttf", false, false},
          {u"c.ttf.bak", false, false},
          {u"dir.ttf", true, false},
          {u"link.ttf", true, false},
          {u"noext", false, false},
          {u"x.json", false, false}}},
        {u"*.ijmap", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindAll(FolderOf(library) + c.pattern), c.expected) << CString(c.pattern).ToUtf8();
}

TEST_F(CFileFindFolder, PathIsTheFolderOfThePatternAndTheName)
{
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(FolderOf(library) + u"b*"));
    EXPECT_EQ(finder.GetFileName(), u"") << "nothing is current before the first FindNextFile";
    EXPECT_FALSE(finder.FindNextFile()) << "the only match is the last one";
    EXPECT_EQ(finder.GetFileName(), u"b.ttf");
    EXPECT_EQ(finder.GetFilePath(), FolderOf(library) + u"b.ttf");
    EXPECT_EQ(finder.GetFileTitle(), u"b");
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFileName(), u"b.ttf") << "stays on the last match";

    // The same finder starts a second search, which replaces the finished one. Only the last
    // extension is cut from the title, so c.ttf.bak gives c.ttf.
    ASSERT_TRUE(finder.FindFile(FolderOf(library) + u"c.ttf.bak"));
    finder.FindNextFile();
    EXPECT_EQ(finder.GetFileTitle(), u"c.ttf");
}

// After a failed search the finder can still be asked: it has no next match, an empty path and no
// folder flag. A null pattern fails in the same way.
TEST(CFileFind, MissingFolderFindsNothing)
{
    ScratchFolder library;
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(FolderOf(library) + u"absent/*.ttf"));
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFilePath(), u"");
    EXPECT_FALSE(finder.IsDirectory());
    EXPECT_FALSE(finder.FindFile(nullptr));
}

TEST(CFileFind, NonAsciiNamesRoundTrip)
{
    ScratchFolder library;
    // The folder name is given as UTF-8 bytes while the pattern below is UTF-16, so both
    // conversions must agree on the same name.
    WriteFile(library.Path() / "Ic\xC3\xB4nes/f.ttf", "");
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(FolderOf(library) + u"Icônes/*.ttf"));
    finder.FindNextFile();
    EXPECT_EQ(finder.GetFilePath(), FolderOf(library) + u"Icônes/f.ttf");
}

TEST(MatchesFilePattern, WildcardsAsTheWindowsSearch)
{
    struct Case
    {
        const char16_t* pattern;
        const char16_t* name;
        bool matches;
    };
    // "*.*" also takes names without a dot, and "a.*" takes "a" but not "ab", since the dot may be
    // absent only at the end of the name. Case is folded for ASCII letters alone, so "é*" refuses
    // "É".
    const Case cases[] = {
        {u"*.ttf", u"icons.ttf", true},
        {u"*.ttf", u"ICONS.TTF", true},
        {u"*.ttf", u"icons.ttf2", false},
        {u"*.ttf", u"ttf", false},
        {u"*.ttf", u".ttf", true},
        {u"*", u"", true},
        {u"?", u"", false},
        {u"?", u"a", true},
        {u"a?c", u"abc", true},
        {u"a?c", u"ac", false},
        {u"a*b*c", u"aXbYbZc", true},
        {u"a*b*c", u"aXbYbZ", false},
        {u"*.*", u"noext", true},
        {u"*.*", u"..", true},
        {u"a.*", u"a", true},
        {u"a.*", u"a.b", true},
        {u"a.*", u"ab", false},
        {u"é*", u"É", false},
        {u"**x", u"x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFilePattern(c.pattern, c.name), c.matches)
            << CString(c.pattern).ToUtf8() << " against " << CString(c.name).ToUtf8();
}
