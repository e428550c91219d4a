#include "HostFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

namespace
{
void Int(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Wide form with a one-byte length: every string of these tests is shorter than 255.
void Str(Bytes& out, const std::u16string& text)
{
    out.insert(out.end(), {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(text.size())});
    for (char16_t unit : text)
    {
        out.push_back(static_cast<std::uint8_t>(unit));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}
} // namespace

Bytes StoredSettings::Record() const
{
    Bytes out;
    Int(out, static_cast<std::uint32_t>(version));
    Str(out, folder);
    Str(out, fileTypes);
    Str(out, target);
    Int(out, expandTree);
    Str(out, fontFamily);
    Int(out, fontSize);
    for (std::uint32_t colour :
         {folderColour, backgroundColour, fileColour, folderIconColour, fileIconColour, lineColour})
        Int(out, colour);
    for (std::int32_t value : {folderStyle, fileStyle, reserved, overflow})
        Int(out, value);
    Int(out, borderColour);
    Int(out, borderWidth);
    Str(out, folderIcon);
    Str(out, fileIcon);
    for (std::int32_t value : {iconSize, displayMode, lineHeight, sublevelIndent, padding, textIndent})
        Int(out, value);
    Str(out, iconFont);
    Int(out, skipFontLibrary);
    out.push_back(static_cast<std::uint8_t>(breakpoints.size()));
    out.push_back(0);
    for (const auto& [key, value] : breakpoints)
    {
        Str(out, key);
        Str(out, value);
    }
    return out;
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

void HostTest::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brindle-host-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
}

void HostTest::TearDown()
{
    std::filesystem::remove_all(m_folder);
}

std::string HostTest::Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void HostTest::Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

bool HostTest::Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

std::vector<std::string> HostTest::FolderEntries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string HostTest::NewPage()
{
    std::string page = Path("page.brindle");
    ProgramRun run = RunBrindle({"new", page});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return page;
}
