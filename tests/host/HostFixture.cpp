/*
 * Gives the host tests their own view of the files the program works on: it builds the text a page
 * document should have and reads, writes and lists files without the program's code. A test can
 * thus compare what a command left behind byte for byte.
 */
#include "HostFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Moves on by one character, so overlapping matches count: `aa` is found twice in `aaa`.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string ToHex(const Bytes& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t byte : bytes)
    {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::string PageText(const std::vector<std::pair<std::string, Bytes>>& listings)
{
    std::string text = "brindle-page 1\nbreakpoint 0 768\nbreakpoint 1 480\n";
    for (const auto& [id, record] : listings)
        text += "listing " + id + " " + ToHex(record) + "\n";
    return text;
}

std::string HostTest::Read(const std::string& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void HostTest::Write(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so a command started next sees all
    // the bytes.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool HostTest::Exists(const std::string& path)
{
    // Follows symbolic links: a link whose target is missing counts as absent.
    return std::filesystem::exists(path);
}

std::vector<std::string> HostTest::FolderEntries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    // A folder is listed in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string HostTest::NewPage()
{
    std::string page = Path("page.brindle");
    ProgramRun run = RunBrindle({"new", page});
    // ASSERT_EQ would not compile here, as it needs a function returning void.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return page;
}
