/*
 * Checks where a module's help document lies, how it is handed to the system viewer, and that the
 * built document and its source text are complete. The first two tests call the functions
 * themselves, with a stub script standing in for the viewer program. The last two read files from
 * the build and source trees, so they need the help document to have been built beforehand.
 */
#include "ui/HelpFile.h"
#include "support/ScopedVariable.h"
#include "ui/DialogResources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{
TEST(HelpFileTest, PathReplacesEveryModuleExtensionInOrder)
{
    struct Case
    {
        const WCHAR* module;
        const WCHAR* help;
    };
    // The longer extension has to be handled before the shorter one it contains: replacing ".tqx"
    // first would turn "x.tqx64" into "x.pdf64". Folder names are changed too, and a path without
    // such an extension comes back as it was.
    for (Case c : {Case{u"/plugins/x.tqx64", u"/plugins/x.pdf"}, Case{u"/plugins/x.utqx", u"/plugins/x.pdf"},
                   Case{u"/plugins/x.tqx", u"/plugins/x.pdf"}, Case{u"/a.tqx/x.tqx", u"/a.pdf/x.pdf"},
                   Case{u"/plugins/Brindle.so", u"/plugins/Brindle.so"}})
        EXPECT_EQ(HelpFilePathFor(c.module), CString(c.help)) << CString(c.module).ToUtf8();
}

TEST(HelpFileTest, TheViewerGetsThePathAsOneArgumentWithoutAShell)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("brindle-help-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::path log = folder / "arguments";
    {
        std::ofstream viewer(folder / "xdg-open");
        // The stub records its argument count and first argument, and moves the finished file into
        // place, so the polling loop below cannot read a half-written log.
        viewer << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << log.string() << ".tmp'\nmv '"
               << log.string() << ".tmp' '" << log.string() << "'\n";
    }
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    const char* odd = "/tmp/a b;$(touch pwned)/x's.pdf";
    {
        ScopedVariable path("PATH", PathWithFirst(folder.string()));
        OpenWithSystemViewer(CString::FromUtf8(odd));
    }
    // Waits at most about 200 * 10 ms = 2 s. If the viewer never ran, the text stays empty and the
    // comparison fails.
    for (int i = 0; i < 200 && !fs::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string("1\n") + odd + "\n");
    // A relative path: a shell expanding the argument would have created this file in the working
    // directory.
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(folder);
}

TEST(HelpFileTest, TheHelpDocumentLiesBesideTheModuleFile)
{
    std::ifstream pdf(BRINDLE_BINARY_DIR "/bin/Brindle.pdf", std::ios::binary);
    ASSERT_TRUE(pdf);
    std::string document((std::istreambuf_iterator<char>(pdf)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(document.starts_with("%PDF-"));
    EXPECT_TRUE(std::filesystem::exists(BRINDLE_BINARY_DIR "/bin/Brindle.tqx64"));
    // The pictures of the two pages.
    size_t images = 0;
    for (size_t at = 0; (at = document.find("/Subtype /Image", at)) != std::string::npos; ++at)
        ++images;
    EXPECT_EQ(images, 2u);
}

TEST(HelpFileTest, TheHelpTextExplainsEverySettingOfBothPages)
{
    std::ifstream source(BRINDLE_SOURCE_DIR "/ui/help/Brindle.txt");
    std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    for (const DLGTEMPLATE* page : g_DialogResources)
        for (const DLGITEMTEMPLATE& item : page->items)
        {
            if (item.kind != DialogItemKind::Label && item.kind != DialogItemKind::CheckBox)
                continue;
            // The paragraphs name the settings by their labels, without mnemonic mark and colon.
            CString label(item.text);
            label.Replace(u"&", u"");
            label.Replace(u":", u"");
            // This is a plain substring search, so a label broken across two lines of the help
            // text would not be found.
            EXPECT_NE(text.find(label.ToUtf8()), std::string::npos) << label.ToUtf8();
        }
}
} // namespace
