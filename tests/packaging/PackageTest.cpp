// The Debian package as a user gets it: built with CPack, checked with lintian, unpacked with
// dpkg -x into a folder of its own, and the installed command run from there with the installed
// module and fonts, never the build folder's.
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
// The package that the fixture test package_build made, and the folder it unpacked it into.
class PackageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(BRINDLE_PACKAGE_FOLDER "/built"))
            if (entry.path().extension() == ".deb")
                m_package = entry.path().string();
        ASSERT_FALSE(m_package.empty());
    }

    static fs::path Root() { return BRINDLE_PACKAGE_FOLDER "/root"; }
    static std::string Installed() { return (Root() / "usr/bin/brindle").string(); }
    fs::path Work() const { return m_work.Path(); }
    ProgramRun RunInstalled(const std::vector<std::string>& arguments) const
    {
        return RunProgram(Installed(), arguments, {.workingFolder = Work().string()});
    }

    std::string m_package;
    ScratchFolder m_work;
};
} // namespace

TEST_F(PackageTest, LintianFindsNoErrorAndNoMaintainerScriptCallingLdconfig)
{
    // lintian's own temporary files go with the scratch folder.
    ProgramRun lintian =
        RunProgram("env", {"TMPDIR=" + Work().string(), "lintian", "--fail-on", "error", m_package});
    EXPECT_EQ(lintian.exitStatus, 0) << lintian.out << lintian.err;
    EXPECT_EQ(lintian.out.find("\nE: "), std::string::npos) << lintian.out;
    EXPECT_EQ(lintian.out.find("maintscript-calls-ldconfig"), std::string::npos) << lintian.out;
}

// The libraries lie in /usr/lib/brindle, out of the loader's cache, so the package needs no
// ldconfig and has no maintainer script at all; the completion wants bash-completion.
TEST_F(PackageTest, ControlFilesAreTheControlAndTheSumsAlone)
{
    ScratchFolder control;
    ASSERT_EQ(RunProgram("dpkg-deb", {"--control", m_package, control.Path().string()}).exitStatus, 0);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(control.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"control", "md5sums"}));
    ProgramRun recommends = RunProgram("dpkg-deb", {"--field", m_package, "Recommends"});
    EXPECT_EQ(recommends.out, "xdg-utils, bash-completion\n");
}

namespace
{
// A line of the manual's examples as the words the shell would pass: roff's escapes undone, a
// quoted word kept whole.
std::vector<std::string> ExampleWords(std::string line)
{
    for (size_t at; (at = line.find("\\-")) != std::string::npos;)
        line.erase(at, 1);
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, started = false;
    for (char ch : line + " ")
    {
        if (ch == '"')
            quoted = !quoted, started = true;
        else if (ch == ' ' && !quoted)
        {
            if (started)
                words.push_back(word);
            word.clear();
            started = false;
        }
        else
            word += ch, started = true;
    }
    return words;
}
} // namespace

// The manual's examples work as written with the installed command, but those that wait for
// Ctrl+C or need a display.
TEST_F(PackageTest, TheManualsExamplesRun)
{
    ProgramRun manual =
        RunProgram("sh", {"-c", "zcat \"$0\"", (Root() / "usr/share/man/man1/brindle.1.gz").string()});
    const size_t start = manual.out.find("\n.SH EXAMPLES\n");
    const size_t end = manual.out.find("\n.SH ", start + 1);
    ASSERT_NE(start, std::string::npos);
    fs::create_directories(Work() / "site/files");
    WriteFile(Work() / "site/files/report.pdf", "%PDF-1.4\n");
    size_t ran = 0;
    for (size_t at = start; at < end; at = manual.out.find('\n', at + 1))
    {
        const std::string line = manual.out.substr(at + 1, manual.out.find('\n', at + 1) - at - 1);
        std::vector<std::string> words = ExampleWords(line);
        if (words.size() < 2 || words[0] != "brindle" || words[1] == "serve" || words[1] == "studio" ||
            words[1] == "properties")
            continue;
        ProgramRun run = RunInstalled({words.begin() + 1, words.end()});
        EXPECT_EQ(run.exitStatus, 0) << line << "\n" << run.err;
        ++ran;
    }
    EXPECT_EQ(ran, 9u);
    EXPECT_TRUE(fs::is_regular_file(Work() / "site/index.php"));
}

namespace
{
// Every path under root, but the package database's own files.
std::vector<std::string> InstalledPaths(const fs::path& root)
{
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    {
        const std::string path = fs::relative(entry.path(), root).string();
        if (path != "var" && path != "var/lib" && !path.starts_with("var/lib/dpkg"))
            paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}
} // namespace

// Installed, removed and purged by dpkg in a root of its own: the removal leaves no file and no
// package state behind, and the purge has nothing left to do.
TEST_F(PackageTest, InstallRemoveAndPurgeLeaveNothing)
{
    const fs::path root = Work() / "root";
    fs::create_directories(root / "var/lib/dpkg/updates");
    fs::create_directories(root / "var/lib/dpkg/info");
    WriteFile(root / "var/lib/dpkg/status", "");
    const std::string log = (Work() / "dpkg.log").string();
    auto dpkg = [&](std::vector<std::string> arguments)
    {
        // The scratch root holds none of the dependencies; nothing runs in it.
        arguments.insert(arguments.begin(),
                         {"--root=" + root.string(), "--log=" + log, "--force-not-root", "--force-depends"});
        return RunProgram("dpkg", arguments);
    };
    auto state = [&]
    {
        return RunProgram("dpkg-query", {"--admindir=" + (root / "var/lib/dpkg").string(), "--show",
                                         "--showformat=${db:Status-Abbrev}", "brindle"})
            .out;
    };

    ProgramRun install = dpkg({"--install", m_package});
    ASSERT_EQ(install.exitStatus, 0) << install.out << install.err;
    EXPECT_EQ(state(), "ii ");
    EXPECT_TRUE(fs::is_regular_file(root / "usr/bin/brindle"));
    EXPECT_TRUE(fs::is_regular_file(root / "usr/share/bash-completion/completions/brindle"));

    ProgramRun remove = dpkg({"--remove", "brindle"});
    ASSERT_EQ(remove.exitStatus, 0) << remove.out << remove.err;
    EXPECT_EQ(state(), "") << "the package stays known after its removal";
    EXPECT_EQ(InstalledPaths(root), std::vector<std::string>{});

    ProgramRun purge = dpkg({"--purge", "brindle"});
    EXPECT_EQ(purge.exitStatus, 0) << purge.out << purge.err;
    EXPECT_EQ(InstalledPaths(root), std::vector<std::string>{});
    EXPECT_EQ(state(), "");
}

TEST_F(PackageTest, DependsOnTheLinkedLibrariesAndPhp)
{
    ProgramRun depends = RunProgram("dpkg-deb", {"--field", m_package, "Depends"});
    ASSERT_EQ(depends.exitStatus, 0) << depends.err;
    // From dpkg-shlibdeps: the C library, and FreeType, which the module links.
    for (const char* package : {"php-cli", "libc6 ", "libfreetype6 "})
        EXPECT_NE(depends.out.find(package), std::string::npos) << package << " in " << depends.out;
}

TEST_F(PackageTest, InstalledCommandUsesTheInstalledModuleAndFonts)
{
    ProgramRun version = RunInstalled({"--version"});
    EXPECT_EQ(version.out, "brindle " BRINDLE_VERSION "\n");

    // The dynamic loader names each file it opens: the module must be the installed one.
    const std::string module = (Root() / "usr/lib/brindle/Brindle.tqx64").string();
    ProgramRun loaded = RunProgram("env", {"LD_DEBUG=files", Installed(), "fonts"});
    ASSERT_EQ(loaded.exitStatus, 0) << loaded.err;
    EXPECT_NE(loaded.err.find("file=" + module + " "), std::string::npos) << loaded.err;
    EXPECT_EQ(loaded.err.find(BRINDLE_BINARY_DIR "/bin/Brindle.tqx64"), std::string::npos);
    const std::string fonts = (Root() / "usr/lib/brindle").string();
    EXPECT_EQ(loaded.out, "Font Awesome\tFontAwesome\t" + fonts +
                              "/fontawesome/fontawesome-webfont.ttf\n"
                              "Material Icons\tMaterial Icons\t" +
                              fonts + "/fontlibrary/Material Icons/MaterialIcons-Regular.ttf\n");
}

TEST_F(PackageTest, NewPublishAndPreviewWorkFromTheInstalledFiles)
{
    ASSERT_EQ(RunInstalled({"new", "page.brindle"}).exitStatus, 0);
    ASSERT_EQ(RunInstalled({"add", "page.brindle", "--id", "material"}).exitStatus, 0);
    ASSERT_EQ(RunInstalled({"set", "page.brindle", "--listing", "material", "icon-font=Material Icons",
                            "folder-icon=folder open", "file-icon=insert drive file", "folder-color=#595959",
                            "file-color=#595959"})
                  .exitStatus,
              0);
    // Readable colours, so publish has nothing to warn of.
    ASSERT_EQ(RunInstalled({"set", "page.brindle", "--listing", "listing1", "folder-color=#595959",
                            "file-color=#595959"})
                  .exitStatus,
              0);
    WriteFile(Work() / "site/files/report.pdf", "%PDF-1.4\n");

    ProgramRun publish = RunInstalled({"publish", "page.brindle", "--out", "site"});
    ASSERT_EQ(publish.exitStatus, 0) << publish.err;
    EXPECT_EQ(publish.err, "");
    EXPECT_EQ(ReadFile(Work() / "site/fontawesome-webfont.ttf"),
              ReadFile(Root() / "usr/lib/brindle/fontawesome/fontawesome-webfont.ttf"));
    // Both listings' icons come out of the installed fonts as path data.
    const std::string page = ReadFile(Work() / "site/index.php");
    size_t icons = 0;
    for (size_t at = page.find("d='M"); at != std::string::npos; at = page.find("d='M", at + 1))
        ++icons;
    EXPECT_EQ(icons, 4u);
    // PHP's temporary folder, where the page keeps its walks, inside the test's own.
    fs::create_directories(Work() / "php-tmp");
    ProgramRun walked = RunProgram("php",
                                   {"-d", "display_errors=1", "-d", "error_reporting=-1", "-d",
                                    "sys_temp_dir=" + (Work() / "php-tmp").string(), "index.php"},
                                   {.workingFolder = (Work() / "site").string()});
    EXPECT_EQ(walked.exitStatus, 0) << walked.err;
    EXPECT_NE(walked.out.find(">report.pdf</a>"), std::string::npos) << walked.out;

    ProgramRun preview =
        RunInstalled({"preview", "page.brindle", "--listing", "material", "--out", "page.png"});
    ASSERT_EQ(preview.exitStatus, 0) << preview.err;
    EXPECT_EQ(preview.err, "");
    EXPECT_EQ(ReadFile(Work() / "page.png").substr(0, 8), "\x89PNG\r\n\x1A\n");
}

TEST_F(PackageTest, CarriesTheDesktopFilesTheManualTheCompletionAndTheHelpDocument)
{
    const std::string desktop = ReadFile(Root() / "usr/share/applications/brindle.desktop");
    EXPECT_NE(desktop.find("\nExec=brindle studio %f\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nMimeType=application/x-brindle-page;\n"), std::string::npos);
    const std::string mime = ReadFile(Root() / "usr/share/mime/packages/brindle.xml");
    EXPECT_NE(mime.find("<mime-type type=\"application/x-brindle-page\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.brindle\"/>"), std::string::npos);

    // The manual holds every command's usage as its help gives it.
    ProgramRun manual =
        RunProgram("sh", {"-c", "zcat \"$0\"", (Root() / "usr/share/man/man1/brindle.1.gz").string()});
    ASSERT_EQ(manual.exitStatus, 0);
    EXPECT_NE(
        manual.out.find("\n.SS brindle show DOC [\\-\\-listing ID] [\\-\\-breakpoint N] [\\-\\-codes]\n"),
        std::string::npos);
    EXPECT_NE(manual.out.find("\n.SH SETTINGS\n"), std::string::npos);

    size_t at = 0;
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS", "SETTINGS",
                                "EXAMPLES", "FILES", "SEE ALSO"})
    {
        at = manual.out.find("\n.SH " + std::string(section) + "\n", at);
        EXPECT_NE(at, std::string::npos) << section << " in its place";
    }

    // The help document, which the module opens beside itself, is a link into share/brindle.
    EXPECT_EQ(ReadFile(Root() / "usr/lib/brindle/Brindle.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(fs::is_symlink(Root() / "usr/lib/brindle/Brindle.pdf"));

    // The installed completion asks the installed command (the full table of positions is the
    // host's completion test).
    fs::create_directories(Work() / "site");
    ProgramRun offered = RunProgram(
        "bash",
        {"--norc", "--noprofile", "-c",
         "source \"$0\"; COMP_WORDS=(\"$1\" icons M); COMP_CWORD=2; _brindle; echo \"${COMPREPLY[*]}\"",
         (Root() / "usr/share/bash-completion/completions/brindle").string(), Installed()},
        {.workingFolder = Work().string()});
    EXPECT_EQ(offered.out, "Material\\ Icons\n") << offered.err;
}
