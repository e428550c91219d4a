#include "ui/HelpFile.h"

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
        viewer << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << log.string() << ".tmp'\nmv '"
               << log.string() << ".tmp' '" << log.string() << "'\n";
    }
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH");
    ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    const char* odd = "/tmp/a b;$(touch pwned)/x's.pdf";
    OpenWithSystemViewer(CString::FromUtf8(odd));
    ::setenv("PATH", oldPath.c_str(), 1);
    for (int i = 0; i < 200 && !fs::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string("1\n") + odd + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(folder);
}

TEST(HelpFileTest, TheHelpDocumentLiesBesideTheModuleFile)
{
    std::ifstream pdf(BRINDLE_BINARY_DIR "/bin/Brindle.pdf", std::ios::binary);
    ASSERT_TRUE(pdf);
    std::string start(5, '\0');
    pdf.read(start.data(), 5);
    EXPECT_EQ(start, "%PDF-");
    EXPECT_TRUE(std::filesystem::exists(BRINDLE_BINARY_DIR "/bin/Brindle.tqx64"));
}
} // namespace
