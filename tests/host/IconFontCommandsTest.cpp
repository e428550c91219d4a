// The icon fonts of the host's font library and the icons each offers, as the module reports them.
#include "HostFixture.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace
{
// Splits at each '\n' and leaves out whatever follows the last one, so "a\nb\n" gives {"a", "b"}
// and empty text gives no lines. A command's output therefore has to end its last line with '\n'
// for that line to be compared.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Ends in a slash so that a font's folder and file name can be appended directly. The tests copy a
// real font from here where the file must be readable as a font.
const std::string kBuiltLibrary = std::string(BRINDLE_BINARY_DIR) + "/bin/fontlibrary/";
} // namespace

TEST_F(HostTest, FontsListsFontAwesomeThenTheLibraryFolders)
{
    std::filesystem::create_directories(Path("library/Feather"));
    // Neither this folder nor loose.ttf below has a line in the expected list. The list is
    // compared whole, so a line for either would fail the test.
    std::filesystem::create_directories(Path("library/_drafts"));
    // The copied file is titled "Material Icons", as the next test shows, yet the line expected
    // for Feather has the family "feathericon". For a folder the table knows, the title in the
    // file does not count.
    std::filesystem::copy_file(kBuiltLibrary + "Material Icons/MaterialIcons-Regular.ttf",
                               Path("library/Feather/feather.ttf"));
    // The dot is the point of this name: "Set v1.5" is expected as "Set v1", with the part from
    // the dot on cut off like a file extension.
    std::filesystem::create_directories(Path("library/Set v1.5"));
    Write(Path("library/loose.ttf"), "");

    // The test makes no /fa folder. The Font Awesome line is expected all the same, as the given
    // folder joined with the font's file name.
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
    // The keys are the icon codes. A tag makes a further entry with the same code: "home" with the
    // tag "house" gives two lines for e900, so these four icons make the five lines expected
    // below. The codes "f" and "|" show that a code need not be four hexadecimal digits.
    Write(Path("library/Mapped/map.json"),
          R"({"icons":{"e900":{"name":"home","tags":"house"},"f":{"name":"eff"},"e901":{"name":"a|b"},)"
          R"("|":{"name":"pipe"}}})");
    struct Case
    {
        std::string font;
        // The number of lines in the whole output, while only the lines in "first" are compared by
        // text.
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
        // The assertion on the line count comes first because this range must lie within the
        // lines: no case lists more first lines than its count.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.first.size())),
                  c.first);
    }
    // The keyboard's symbols, the vertical line among them.
    std::vector<std::string> keyboard =
        Lines(RunBrindle({"icons", "Unmapped", "--font-library", Path("library")}).out);
    // The loop has just required 94 lines from this same command, so positions 86 to 89 exist.
    // They are picked because "|" is among them, which must come out as an icon of its own and not
    // split an entry.
    EXPECT_EQ(std::vector<std::string>(keyboard.begin() + 86, keyboard.begin() + 90),
              (std::vector<std::string>{"{\t{", "}\t}", "|\t|", ":\t:"}));
}

TEST_F(HostTest, IconsRefusesAFontTheLibraryDoesNotHave)
{
    std::filesystem::create_directories(Path("library/Material Icons"));
    // The message names the fonts in the order "fonts" lists them.
    std::string fonts;
    // Keeps the text before the first tab, the font's name, and joins the names with ", " as the
    // error message does.
    for (const std::string& entry : Lines(RunBrindle({"fonts", "--font-library", Path("library")}).out))
        fonts += (fonts.empty() ? "" : ", ") + entry.substr(0, entry.find('\t'));
    // Fixes the list before it is used below; otherwise an empty or wrong list from "fonts" could
    // agree with an equally wrong message.
    ASSERT_EQ(fonts, "Font Awesome, Material Icons");
    // Names must match exactly: "material icons" differs only in case, "FontAwesome" is the family
    // and not the listed name, and the empty name is refused with the same message.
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
    // One name for each kind of file looked for in a font's folder: two icon maps and a font file.
    // Each gets a library of its own, so the message can only come from that file.
    for (std::string file : {"map.json", "font.ttf", "map.ijmap"})
    {
        SCOPED_TRACE(file);
        std::string folder = Path("library-" + file);
        std::filesystem::create_directories(folder + "/Odd");
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // nothing does here. The command has to notice the file type without waiting for data.
        ASSERT_EQ(mkfifo((folder + "/Odd/" + file).c_str(), 0644), 0);
        std::string message = "brindle: cannot read " + folder + "/Odd/" + file + ": not a regular file\n";
        ProgramRun icons = RunBrindle({"icons", "Odd", "--font-library", folder});
        EXPECT_EQ(icons.exitStatus, 1);
        EXPECT_EQ(icons.err, message);
        // Listing the fonts fails as well, with the same message, although it prints no icons.
        ProgramRun fonts = RunBrindle({"fonts", "--font-library", folder});
        EXPECT_EQ(fonts.exitStatus, 1);
        EXPECT_EQ(fonts.err, message);
    }
}

// Files of the font library that the module must take as missing: the commands that read them finish,
// say which file and why, and publish the page without the icons (an empty path) or draw the preview.
// Each command runs under `timeout`, as a hang would otherwise stop the test run.
TEST_F(HostTest, PublishAndPreviewTakeOddOrOversizedFontFilesAsMissing)
{
    // One page serves all cases. Each case sets the listing's icon font anew before it publishes,
    // so none depends on the case before it.
    const std::string page = NewPage();
    struct Case
    {
        const char* what;
        const char* iconFont; // the listing's
        std::string file;     // below the library folder
        std::function<void(const std::string&)> make;
        std::string reason;
        // False only where the odd file belongs to a font the listing does not use: publish and
        // css must then stay silent about it, while the preview warns in every case.
        bool published; // whether publishing (the style sheet) reads the file
    };
    // An ASSERT inside a lambda leaves only the lambda. The failure is recorded, but the test goes
    // on with the case.
    auto fifo = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
    auto sized = [](std::uintmax_t size)
    {
        // The size is captured by value because the returned function runs long after this call
        // has ended.
        return [size](const std::string& path)
        {
            Write(path, "");
            std::filesystem::resize_file(path, size); // sparse: no room taken on the disk
        };
    };
    // The sizes lie one byte above the limits: (64u << 20) + 1 is 67108865 bytes and (16u << 20) +
    // 1 is 16777217.
    const Case cases[] = {
        {"a FIFO font file of another font", "Font Awesome", "Odd/odd.ttf", fifo, "not a regular file",
         false},
        {"a FIFO font file of the listing's font", "Odd", "Odd/odd.ttf", fifo, "not a regular file", true},
        {"a FIFO icon map", "Odd", "Odd/odd.ijmap", fifo, "not a regular file", true},
        {"an icon map leading to /dev/zero", "Odd", "Odd/odd.json",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file", true},
        {"a font file over 64 MiB", "Odd", "Odd/odd.ttf", sized((64u << 20) + 1),
         "larger than 64 MiB, the most a font file may hold", true},
        {"an icon map over 16 MiB", "Odd", "Odd/odd.json", sized((16u << 20) + 1),
         "larger than 16 MiB, the most an icon map may hold", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // c refers to the array element itself, so the pointer difference is the case's index and
        // the libraries are library-0, library-1 and so on. A copy in the loop would break this.
        const std::string library = Path(std::string("library-") + std::to_string(&c - cases));
        std::filesystem::create_directories(library + "/Odd");
        std::filesystem::copy_file(kBuiltLibrary + "Material Icons/MaterialIcons-Regular.ttf",
                                   library + "/Odd/odd.ttf", std::filesystem::copy_options::skip_existing);
        // The real font is copied first and the case's file then removed. A font case so replaces
        // the copy, while a map case keeps a readable font beside the odd map; removing a file
        // that is not there is no error.
        std::filesystem::remove(library + "/" + c.file);
        c.make(library + "/" + c.file);
        // set takes only a font the library lists, so it is given the library too.
        ASSERT_EQ(
            RunProgram("timeout", {"10", BrindlePath(), "set", page, std::string("icon-font=") + c.iconFont,
                                   "--font-library", library + "/"})
                .exitStatus,
            0);
        // The commands get the library with a trailing slash, yet the path expected in the warning
        // has a single one.
        const std::string warning = "brindle: warning: cannot read " + library + "/" + c.file + ": " +
                                    c.reason + "; it counts as missing\n";

        const std::string site = library + "-site";
        // timeout ends the command after 10 seconds and then returns 124, so a hang shows up as a
        // failed exit status.
        ProgramRun publish = RunProgram("timeout", {"10", BrindlePath(), "publish", page, "--out", site,
                                                    "--font-library", library + "/"});
        EXPECT_EQ(publish.exitStatus, 0) << publish.err;
        EXPECT_EQ(publish.err.find(warning) != std::string::npos, c.published) << publish.err;
        if (c.published)
        {
            // The page still holds its svg elements, two of them with an empty path. The Font
            // Awesome case is left out because its font is not the odd one.
            EXPECT_EQ(Count(Read(site + "/index.php"), "d='' /></svg>"), 2);
        }
        ProgramRun css = RunProgram(
            "timeout", {"10", BrindlePath(), "output", page, "css", "--font-library", library + "/"});
        EXPECT_EQ(css.exitStatus, 0) << css.err;
        EXPECT_EQ(css.err.find(warning) != std::string::npos, c.published) << css.err;

        ProgramRun preview = RunProgram("timeout", {"10", BrindlePath(), "preview", page, "--out",
                                                    library + ".png", "--font-library", library + "/"});
        EXPECT_EQ(preview.exitStatus, 0) << preview.err;
        EXPECT_NE(preview.err.find(warning), std::string::npos) << preview.err;
        EXPECT_TRUE(Exists(library + ".png"));
    }
}
