/*
 * Prepares font files for tests: it fills a folder with written or copied files, gives the paths
 * of fonts and icon maps, and builds a Material Icons font with other names. That font is made in
 * memory and returned as bytes, which AddFile can store unchanged because it writes in binary
 * mode. The helpers in the unnamed namespace write numbers high byte first, the order font files
 * use.
 */
#include "FontLibraryFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

CString FontLibraryFolder::Folder() const
{
    return CString::FromUtf8(Path().string() + "/");
}

fs::path FontLibraryFolder::AddFile(const std::string& relative, const std::string& content)
{
    // Pass a relative path: joining an absolute one would discard Path().
    fs::path path = Path() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

fs::path FontLibraryFolder::CopyFile(const fs::path& source, const std::string& relative)
{
    fs::path path = Path() / relative;
    fs::create_directories(path.parent_path());
    // Without overwrite_existing, copying onto an existing file would be an error.
    fs::copy_file(source, path, fs::copy_options::overwrite_existing);
    return path;
}

fs::path FontLibraryFolder::AddFolder(const std::string& relative)
{
    fs::path path = Path() / relative;
    fs::create_directories(path);
    return path;
}

fs::path MaterialIconsFont()
{
    // Adjacent literals are joined at compile time, so the macro must be a string literal that
    // ends with a separator.
    return BRINDLE_MATERIAL_PACKAGE_FONTS "MaterialIcons-Regular.ttf";
}

fs::path MaterialIconsMap()
{
    return BRINDLE_MATERIAL_PACKAGE_FONTS "MaterialIcons-Regular.ijmap";
}

fs::path FontAwesomeFont()
{
    return BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.ttf";
}

fs::path IconMapFixture(const std::string& name)
{
    return fs::path(BRINDLE_SOURCE_DIR) / "tests/data/iconfont" / name;
}

namespace
{
// Keeps only the low 16 bits of the value; 0x0102 becomes the bytes 01 02.
void AppendBig16(std::string& out, std::uint32_t value)
{
    out += char(value >> 8 & 0xFF);
    out += char(value & 0xFF);
}

// Overwrites four bytes in place, which must already exist; the size of data stays the same.
void WriteBig32(std::string& data, size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + size_t(i)] = char(value >> (24 - 8 * i) & 0xFF);
}

// A naming table of format 0; every text is stored as UTF-16 big-endian.
std::string BuildNameTable(const std::vector<FontName>& names)
{
    std::string records, strings;
    for (const FontName& name : names)
    {
        AppendBig16(records, name.platform);
        AppendBig16(records, name.encoding);
        AppendBig16(records, name.language);
        AppendBig16(records, name.nameId);
        // Length and offset count bytes, two per UTF-16 unit. For the texts "Ab" and "C" the
        // records hold length 4 at offset 0, then length 2 at offset 4.
        AppendBig16(records, std::uint32_t(name.text.size() * 2));
        AppendBig16(records, std::uint32_t(strings.size()));
        for (char16_t unit : name.text)
            AppendBig16(strings, unit);
    }
    std::string table;
    AppendBig16(table, 0);
    AppendBig16(table, std::uint32_t(names.size()));
    // Where the texts start: after the 6-byte header and 12 bytes per record, so at 30 for two
    // names.
    AppendBig16(table, std::uint32_t(6 + records.size()));
    return table + records + strings;
}
} // namespace

// The new table goes at the end of the file; the table directory entry of "name" is pointed at
// it. FreeType does not check table checksums.
std::string MaterialIconsWithNames(const std::vector<FontName>& names)
{
    std::ifstream in(MaterialIconsFont(), std::ios::binary);
    std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Pads to a multiple of four, where a font table has to start; 10 bytes become 12.
    font.resize((font.size() + 3) / 4 * 4, '\0');
    // The casts keep bytes of 0x80 and above from turning negative where char is signed.
    size_t tables = size_t(std::uint8_t(font[4])) << 8 | std::uint8_t(font[5]);
    for (size_t i = 0; i < tables; ++i)
    {
        // A 12-byte header comes before the 16-byte directory entries, which hold tag, checksum,
        // offset at 8 and length at 12.
        size_t record = 12 + 16 * i;
        if (font.compare(record, 4, "name") != 0)
            continue;
        std::string table = BuildNameTable(names);
        // The padded size is the new table's offset, so it is taken before the table is appended.
        // The old table's bytes stay in place, but the entry no longer leads to them.
        WriteBig32(font, record + 8, std::uint32_t(font.size()));
        WriteBig32(font, record + 12, std::uint32_t(table.size()));
        return font + table;
    }
    throw std::runtime_error("the font has no naming table");
}
