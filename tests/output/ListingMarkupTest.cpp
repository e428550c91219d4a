// The listing's published text, produced by the object that the real module file creates.
#include "support/LoadedModule.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
// The settings a case changes; the others keep a new listing's defaults.
struct Settings
{
    // An unset field leaves the object's own value alone, while u"" is a value like any other:
    // {.target = u""} clears the target, and Settings{} does not touch it.
    std::optional<std::u16string> folder = {}, fileTypes = {}, target = {};
    std::optional<BOOL> expandTree = {};
};

// Lines of the default text that settings change (counted from 0).
constexpr size_t kFileTypesLine = 4;
constexpr size_t kNestedListLine = 104;
constexpr size_t kFileLinkLine = 129;
constexpr size_t kCallLine = 152;

// Splits at CRLF and drops the separators. A final CRLF adds no empty last line: "a\r\nb\r\n"
// gives "a" and "b". A lone "\n" stays inside its line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        // When no CRLF was left, end is text.size(), so start lands beyond it and the loop stops.
        start = end + 2;
    }
    return lines;
}

// Writes CRLF after the last line too, so Join(Lines(text)) gives back a non-empty text only if it
// ended in CRLF.
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The attribute is spliced into an open double-quoted PHP string, so the caller passes it as PHP
// source, with its leading space and with quotes written as \".
std::string FileLink(const std::string& targetAttribute)
{
    // In a raw string, \r\n stays as four characters of PHP source and is not a line break at
    // which Lines would split.
    return R"(               echo "<li><a href=\"" . htmlspecialchars($href . rawurlencode($file)) . "\")" +
           targetAttribute + R"(>" . htmlspecialchars($file) . "</a></li>\r\n";)";
}

// The literal must already be escaped for single quotes. $ID$ stays in place because GetHtml's
// text is compared before PhpLint replaces it.
std::string Call(const std::string& literal)
{
    return "   displayDirContents_$ID$('" + literal + "');";
}

std::string FileTypes(const std::string& items)
{
    return "      $ext_to_show = array(" + items + ");";
}
} // namespace

class ListingMarkupTest : public testing::Test
{
protected:
    // Creates a new object for each call, so one case's settings cannot reach the next.
    std::string Html(const Settings& settings)
    {
        LoadedModule::Object object = module.Create();
        if (settings.folder)
            object->m_strFolder = *settings.folder;
        if (settings.fileTypes)
            object->m_strFileTypes = *settings.fileTypes;
        if (settings.target)
            object->m_strTarget = *settings.target;
        if (settings.expandTree)
            object->m_bExpandTree = *settings.expandTree;
        return object->GetHtml(u"").ToUtf8();
    }

    // php -l on the script as the host publishes it ("$ID$" replaced by an identifier).
    int PhpLint(std::string html)
    {
        // Works on its own copy of the text. The search restarts from the beginning each time and
        // ends because "listing1" contains no "$ID$". Without the replacement, the function names
        // would not parse.
        for (size_t at; (at = html.find("$ID$")) != std::string::npos;)
            html.replace(at, 4, "listing1");
        std::filesystem::path page = scratch.Path() / "index.php";
        WriteFile(page, html);
        // -l checks the syntax without running the script; exit status 0 means that it parses.
        return RunProgram("php", {"-l", page.string()}).exitStatus;
    }

    static std::vector<std::string> DefaultLines()
    {
        return Lines(ReadFile(BRINDLE_SOURCE_DIR "/tests/data/output/DefaultListing.html"));
    }

    LoadedModule module;
    ScratchFolder scratch;
};

TEST_F(ListingMarkupTest, DefaultSettingsGiveTheCommittedText)
{
    std::string expected = ReadFile(BRINDLE_SOURCE_DIR "/tests/data/output/DefaultListing.html");
    EXPECT_EQ(Html(Settings{}), expected);
    EXPECT_EQ(PhpLint(expected), 0);
}

TEST_F(ListingMarkupTest, EachSettingChangesOnlyItsLine)
{
    // The text is the whole expected line without its CRLF. For the folder a'b\c, the backslash
    // first becomes a slash and then the quote is escaped, giving a\'b/c.
    struct Case
    {
        const char* behaviour;
        Settings settings;
        size_t line;
        std::string text;
    } cases[] = {
        {"empty target: no target attribute", {.target = u""}, kFileLinkLine, FileLink("")},
        {"other target", {.target = u"content"}, kFileLinkLine, FileLink(R"( target=\"content\")")},
        {"nested lists start closed",
         {.expandTree = FALSE},
         kNestedListLine,
         R"(               echo "<li><a href=\"#\">" . htmlspecialchars($file) . "</a><ul>\r\n";)"},
        {"backslashes become slashes, trailing ones go",
         {.folder = u"files\\docs\\"},
         kCallLine,
         Call("files/docs")},
        {"every trailing slash goes", {.folder = u"files//"}, kCallLine, Call("files")},
        {"root folder gives an empty argument", {.folder = u"/"}, kCallLine, Call("")},
        {"non-ASCII folder kept", {.folder = u"./Größe/日本"}, kCallLine, Call("./Größe/日本")},
        {"file types trimmed and lower-cased",
         {.fileTypes = u" JPG , Pdf "},
         kFileTypesLine,
         FileTypes(R"("jpg","pdf")")},
        {"inner empty field kept",
         {.fileTypes = u"jpg,,pdf"},
         kFileTypesLine,
         FileTypes(R"("jpg","","pdf")")},
        {"leading empty field kept", {.fileTypes = u",jpg"}, kFileTypesLine, FileTypes(R"("","jpg")")},
        {"trailing comma dropped", {.fileTypes = u"jpg,pdf,"}, kFileTypesLine, FileTypes(R"("jpg","pdf")")},
        {"trailing blank field dropped",
         {.fileTypes = u"jpg,pdf, ,"},
         kFileTypesLine,
         FileTypes(R"("jpg","pdf")")},
        {"other white space trimmed", {.fileTypes = u"\tMP3\r\n"}, kFileTypesLine, FileTypes(R"("mp3")")},
        {"leading dot kept", {.fileTypes = u".pdf"}, kFileTypesLine, FileTypes(R"(".pdf")")},
        {"empty setting: empty array", {.fileTypes = u""}, kFileTypesLine, FileTypes("")},
        {"only commas and blanks: empty array", {.fileTypes = u" ,, , "}, kFileTypesLine, FileTypes("")},
        // Hostile values stay data: each is escaped for the literal it stands in.
        {"folder quote and backslash", {.folder = u"a'b\\c"}, kCallLine, Call(R"(a\'b/c)")},
        {"folder that tries to run code",
         {.folder = u"'); phpinfo(); //"},
         kCallLine,
         Call(R"(\'); phpinfo(); )")},
        {"folder that tries to end the script",
         {.folder = u"?><?php phpinfo(); ?>"},
         kCallLine,
         Call("?><?php phpinfo(); ?>")},
        {"file types quote, dollar, braces, backslash",
         {.fileTypes = u"a\"b, $x ,{$y},c\\,'q'"},
         kFileTypesLine,
         FileTypes(R"("a\"b","\$x","{\$y}","c\\","'q'")")},
        {"target markup characters",
         {.target = u"\"<&'>"},
         kFileLinkLine,
         FileLink(R"( target=\"&quot;&lt;&amp;&#039;&gt;\")")},
        {"target that tries to add an attribute",
         {.target = u"x\" onclick=\"alert(1)"},
         kFileLinkLine,
         FileLink(R"( target=\"x&quot; onclick=&quot;alert(1)\")")},
        {"target dollar and backslash",
         {.target = u"{$_GET}\\n"},
         kFileLinkLine,
         FileLink(R"( target=\"{\$_GET}\\n\")")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.behaviour);
        std::vector<std::string> expected = DefaultLines();
        // at() throws if the index lies beyond the committed text, so a shortened file fails the
        // test instead of writing out of bounds.
        expected.at(c.line) = c.text;
        std::string html = Html(c.settings);
        // Comparing the whole page also catches a setting that changes a second line.
        EXPECT_EQ(html, Join(expected));
        // Lint finds broken syntax only. A value that left its literal and still formed valid PHP
        // would pass here, and the comparison above would catch it.
        EXPECT_EQ(PhpLint(html), 0);
    }
}

TEST_F(ListingMarkupTest, FolderRewriteIsStoredBackAndRepeatsTheSameText)
{
    // Uses one object directly, because Html would create a new one for the second call.
    LoadedModule::Object object = module.Create();
    object->m_strFolder = u"files\\docs\\";
    std::string first = object->GetHtml(u"").ToUtf8();
    // The stored folder keeps its trailing slash, while the published call drops it: "files/docs/"
    // against "files/docs". The field is read after GetHtml, which does the rewriting.
    EXPECT_EQ(object->m_strFolder, u"files/docs/");
    EXPECT_EQ(object->GetHtml(u"").ToUtf8(), first);
    EXPECT_EQ(Lines(first).at(kCallLine), Call("files/docs"));
}
