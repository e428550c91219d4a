// A scratch folder per test, file helpers, and the settings record written out field by field
// so that tests state the exact bytes a listing stores.
#pragma once

#include "support/RunProgram.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The stored fields of one listing, defaults as a new listing has them, in record order.
struct StoredSettings
{
    std::int32_t version = 100;
    std::u16string folder = u"./files/";
    std::u16string fileTypes = u"jpg,mp3,pdf";
    std::u16string target = u"_blank";
    std::int32_t expandTree = 1;
    std::u16string fontFamily = u"Arial";
    std::int32_t fontSize = 10;
    std::uint32_t folderColour = 0x777777, backgroundColour = 0xFFFFFF, fileColour = 0x888888;
    std::uint32_t folderIconColour = 0x6ED2F4, fileIconColour = 0xD3D3D3, lineColour = 0xD3D3D3;
    std::int32_t folderStyle = 2, fileStyle = 0, reserved = 2, overflow = 3;
    std::uint32_t borderColour = 0xD3D3D3;
    std::int32_t borderWidth = 0;
    std::u16string folderIcon = u"folder", fileIcon = u"file";
    std::int32_t iconSize = 20, displayMode = 1, lineHeight = 24, sublevelIndent = 10, padding = 10,
                 textIndent = 5;
    std::u16string iconFont = u"Font Awesome";
    std::int32_t skipFontLibrary = 0;
    std::vector<std::pair<std::u16string, std::u16string>> breakpoints = {{u"-1", u"10|20|24|10|10|5"}};

    Bytes Record() const;
};

std::string ToHex(const Bytes& bytes);

// The document a new page with the given listings holds.
std::string PageText(const std::vector<std::pair<std::string, Bytes>>& listings);

class HostTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    static std::string Read(const std::string& path);
    static void Write(const std::string& path, const std::string& bytes);
    static bool Exists(const std::string& path);
    // The names in the scratch folder, sorted.
    std::vector<std::string> FolderEntries() const;

    // Runs brindle with a page document made by "new" at Path("page.brindle").
    std::string NewPage();

private:
    std::string m_folder;
};
