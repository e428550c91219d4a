// Font library folders built by a test in a fresh temporary folder, removed again at the end.
#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Failure messages show texts as UTF-8, followed by the codes of the characters outside ASCII.
void PrintTo(const CString& text, std::ostream* out);

class FontLibraryFolder
{
public:
    FontLibraryFolder();
    ~FontLibraryFolder();
    FontLibraryFolder(const FontLibraryFolder&) = delete;
    FontLibraryFolder& operator=(const FontLibraryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The folder as the host hands it over: ending in "/".
    CString Folder() const;

    // Each creates the folders leading to `relative`.
    std::filesystem::path AddFile(const std::string& relative, const std::string& content);
    std::filesystem::path CopyFile(const std::filesystem::path& source, const std::string& relative);
    std::filesystem::path AddFolder(const std::string& relative);

private:
    std::filesystem::path m_path;
};

// The pinned font files.
std::filesystem::path MaterialIconsFont();
std::filesystem::path MaterialIconsMap();
std::filesystem::path FontAwesomeFont();
// Small icon maps kept with the tests.
std::filesystem::path IconMapFixture(const std::string& name);

// One record of a font's naming table.
struct FontName
{
    std::uint16_t platform;
    std::uint16_t encoding;
    std::uint16_t language;
    std::uint16_t nameId;
    std::u16string text;
};

// A copy of the Material Icons font whose naming table holds exactly `names`.
std::string MaterialIconsWithNames(const std::vector<FontName>& names);
