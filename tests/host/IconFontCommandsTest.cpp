// The icon fonts of the host's font library and the icons each offers, as the module reports them.
#include "HostFixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace
{
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

const std::string kBuiltLibrary = std::string(BRINDLE_BINARY_DIR) + "/bin/fontlibrary/";
} // namespace

TEST_F(HostTest, FontsListsFontAwesomeThenTheLibraryFolders)
{
    std::filesystem::create_directories(Path("library/Feather"));
    std::filesystem::create_directories(Path("library/_drafts"));
    std::filesystem::copy_file(kBuiltLibrary + "Material Icons/MaterialIcons-Regular.ttf",
                               Path("library/Feather/feather.ttf"));
    std::filesystem::create_directories(Path("library/Set v1.5"));
    Write(Path("library/loose.ttf"), "");

    ProgramRun run = RunBrindle({"fonts", "--font-library", Path("library"), "--fontawesome", "/fa"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{
                                  "Font Awesome\tFontAwesome\t/fa/fontawesome-webfont.ttf",
                                  // Listed under the family of its table row, with its own file.
                                  "Feather\tfeathericon\t" + Path("library/Feather/feather.ttf"),
                                  // No font file: the name itself, no file.
                                  "Set v1\tSet v1\t",
                              }));
}

TEST_F(HostTest, FontsReadsTheTitleOfAnUnknownFontFromItsFile)
{
    std::filesystem::create_directories(Path("library/Glyph Set"));
    std::filesystem::copy_file(kBuiltLibrary + "Material Icons/MaterialIcons-Regular.ttf",
                               Path("library/Glyph Set/glyphs.ttf"));
    ProgramRun run = RunBrindle({"fonts", "--font-library", Path("library")});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Lines(run.out).at(1), "Glyph Set\tMaterial Icons\t" + Path("library/Glyph Set/glyphs.ttf"));
}

TEST_F(HostTest, IconsListsTheIconMapOfAFont)
{
    std::filesystem::create_directories(Path("library/Mapped"));
    std::filesystem::create_directories(Path("library/Material Icons"));
    std::filesystem::create_directories(Path("library/Unmapped"));
    Write(Path("library/Mapped/map.json"),
          R"({"icons":{"e900":{"name":"home","tags":"house"},"f":{"name":"eff"},"e901":{"name":"a|b"},)"
          R"("|":{"name":"pipe"}}})");
    struct Case
    {
        std::string font;
        size_t count;
        std::vector<std::string> first;
    } cases[] = {
        {"Font Awesome", 636, {"500px\tf26e", "adjust\tf042"}},
        {"Material Icons", 932, {"3d rotation\te84d", "ac unit\teb3b"}},
        // A name or a code may hold the separator "|".
        {"Mapped", 5, {"home\te900", "house\te900", "eff\tf", "a|b\te901", "pipe\t|"}},
        {"Unmapped", 94, {"a\ta", "b\tb"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.font);
        ProgramRun run = RunBrindle({"icons", c.font, "--font-library", Path("library")});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), c.count);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.first.size())),
                  c.first);
    }
    // The keyboard's symbols, the vertical line among them.
    std::vector<std::string> keyboard =
        Lines(RunBrindle({"icons", "Unmapped", "--font-library", Path("library")}).out);
    EXPECT_EQ(std::vector<std::string>(keyboard.begin() + 86, keyboard.begin() + 90),
              (std::vector<std::string>{"{\t{", "}\t}", "|\t|", ":\t:"}));
}

TEST_F(HostTest, IconsRefusesAFontTheLibraryDoesNotHave)
{
    std::filesystem::create_directories(Path("library/Material Icons"));
    // The message names the fonts in the order "fonts" lists them.
    std::string fonts;
    for (const std::string& entry : Lines(RunBrindle({"fonts", "--font-library", Path("library")}).out))
        fonts += (fonts.empty() ? "" : ", ") + entry.substr(0, entry.find('\t'));
    ASSERT_EQ(fonts, "Font Awesome, Material Icons");
    for (std::string font : {"Nope", "material icons", "FontAwesome", ""})
    {
        ProgramRun run = RunBrindle({"icons", font, "--font-library", Path("library")});
        EXPECT_EQ(run.exitStatus, 1) << font;
        EXPECT_EQ(run.err, "brindle: no icon font '" + font +
                               "' in the font library; the fonts there are: " + fonts + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(HostTest, IconFontFilesThatAreNotRegularFilesAreNotRead)
{
    for (std::string file : {"map.json", "font.ttf", "map.ijmap"})
    {
        SCOPED_TRACE(file);
        std::string folder = Path("library-" + file);
        std::filesystem::create_directories(folder + "/Odd");
        ASSERT_EQ(mkfifo((folder + "/Odd/" + file).c_str(), 0644), 0);
        std::string message = "brindle: cannot read " + folder + "/Odd/" + file + ": not a regular file\n";
        ProgramRun icons = RunBrindle({"icons", "Odd", "--font-library", folder});
        EXPECT_EQ(icons.exitStatus, 1);
        EXPECT_EQ(icons.err, message);
        ProgramRun fonts = RunBrindle({"fonts", "--font-library", folder});
        EXPECT_EQ(fonts.exitStatus, 1);
        EXPECT_EQ(fonts.err, message);
    }
}
