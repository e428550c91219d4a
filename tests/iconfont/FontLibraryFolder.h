// Font library folders built by a test in a scratch folder.
#pragma once

#include "platform/CString.h"
#include "support/PrintCString.h"
#include "support/ScratchFolder.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class FontLibraryFolder
{
public:
    const std::filesystem::path& Path() const { return m_folder.Path(); }
    // The folder as the host hands it over: ending in "/".
    CString Folder() const;

    // Each creates the folders leading to `relative`.
    std::filesystem::path AddFile(const std::string& relative, const std::string& content);
    std::filesystem::path CopyFile(const std::filesystem::path& source, const std::string& relative);
    std::filesystem::path AddFolder(const std::string& relative);

private:
    ScratchFolder m_folder;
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
