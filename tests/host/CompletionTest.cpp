// The shell's completion as bash runs it: the packaged script's function, given the words as bash
// splits the line, asks the command what fits each position.
#include "HostFixture.h"

#include <algorithm>
#include <filesystem>

namespace
{
// What the completion offers after `words` (as COMP_WORDS holds them, "=" a word of its own), the
// last being the word under the cursor; sorted, as bash sorts them before it shows them.
std::vector<std::string> Offered(const std::vector<std::string>& words, const std::string& folder)
{
    std::vector<std::string> arguments = {
        "--norc",
        "--noprofile",
        "-c",
        "source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _brindle; "
        "((${#COMPREPLY[@]})) && printf '%s\\n' \"${COMPREPLY[@]}\"",
        BRINDLE_COMPLETION_SCRIPT,
        BrindlePath()};
    arguments.insert(arguments.end(), words.begin(), words.end());
    ProgramRun run = RunProgram("bash", arguments, {.workingFolder = folder});
    EXPECT_EQ(run.err, "") << words.back();
    std::vector<std::string> offered;
    for (size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
        offered.push_back(run.out.substr(start, end - start));
    std::sort(offered.begin(), offered.end());
    return offered;
}
} // namespace

TEST_F(HostTest, CompletionOffersWhatFitsEachPosition)
{
    const std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    std::filesystem::create_directories(Path("site"));
    Write(Path("picture.png"), "");
    const std::string doc = "page.brindle";
    const std::string kSettings =
        "background-color= border-color= border-width= expand-tree= file-color= "
        "file-icon-color= file-icon= file-style= file-types= folder-color= "
        "folder-icon-color= folder-icon= folder-style= folder= font-family= font-size= "
        "icon-font= icon-size= line-color= line-height= overflow= padding= "
        "page-cache= skip-font-library= sublevel-indent= target= text-indent=";
    struct Case
    {
        std::vector<std::string> words;
        std::string offered; // sorted, separated by blanks
    } cases[] = {
        // Commands and options.
        {{"se"}, "serve set"},
        {{"--module", "x", "s"}, "serve set show studio"},
        {{"publish", "--o"}, "--out"},
        {{"show", doc, "--"},
         "--breakpoint --codes --font-library --fontawesome --help --listing --module --version"},
        // Files and folders where an option or operand wants them.
        {{"preview", doc, "--out", "pic"}, "picture.png"},
        {{"serve", doc, "--out", "si"}, "site"},
        {{"list", "page.b"}, "page.brindle"},
        {{"fonts", ""}, ""},
        // The page's listings and breakpoints.
        {{"show", doc, "--listing", ""}, "docs listing1"},
        {{"show", doc, "--listing", "=", "d"}, "docs"},
        {{"set", doc, "--breakpoint", ""}, "-1 0 1"},
        {{"set", "missing.brindle", "--listing", ""}, ""},
        // Output kinds, and the breakpoints after "breakpoint".
        {{"output", doc, ""}, "breakpoint css fonts head html record resources"},
        {{"output", doc, "breakpoint", ""}, "0 1"},
        // Icon fonts, quoted for the shell.
        {{"icons", ""}, "Font\\ Awesome Material\\ Icons"},
        {{"icons", "M"}, "Material\\ Icons"},
        // Setting names, then the values that have names.
        {{"set", doc, ""}, kSettings},
        {{"set", doc, "--listing", "docs", "font-"}, "font-family= font-size="},
        {{"set", doc, "overflow", "=", ""}, "auto hidden scroll visible"},
        {{"set", doc, "file-style", "=", "bold"}, "bold bold\\ italic"},
        {{"set", doc, "folder-color", "=", "nav"}, "navajowhite navy"},
        {{"set", doc, "line-color", "=", "no"}, "none"},
        {{"set", doc, "expand-tree", "=", ""}, "0 1"},
        {{"set", doc, "page-cache", "=", ""}, "off on"},
        {{"set", doc, "icon-font", "=", "Mat"}, "Material\\ Icons"},
        {{"set", doc, "font-size", "=", ""}, ""},
    };
    for (const Case& c : cases)
    {
        std::string line;
        for (const std::string& word : c.words)
            line += " " + word;
        SCOPED_TRACE("brindle" + line);
        std::vector<std::string> words = {"brindle"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        std::string offered;
        for (const std::string& each : Offered(words, Path("")))
            offered += (offered.empty() ? "" : " ") + each;
        EXPECT_EQ(offered, c.offered);
    }
}
