#include "ToolbarBitmap.h"

#include <string>

namespace
{
// One character a pixel: a folder at the top, a dashed guide line and two files below it.
constexpr const char* kPicture[16] = {
    "................", //
    ".YYYY...........", //
    ".YyyyYYYYYY.....", //
    ".YyyyyyyyyY.....", //
    ".YYYYYYYYYY.....", //
    "..g.............", //
    "..g.............", //
    "..g...WWWW......", //
    "..gggGWwwWW.....", //
    "......WwwwW.....", //
    "..g...WWWWW.....", //
    "................", //
    "..g...WWWW......", //
    "..gggGWwwWW.....", //
    "......WwwwW.....", //
    "......WWWWW.....", //
};

static_assert(
    []
    {
        for (const char* row : kPicture)
            if (std::char_traits<char>::length(row) != 16)
                return false;
        return true;
    }());

struct PaletteEntry
{
    char key;
    BYTE blue, green, red;
};

constexpr PaletteEntry kPalette[] = {
    {'.', 0xFF, 0xFF, 0xFF}, // background
    {'Y', 0x3C, 0xA8, 0xE0}, // folder outline
    {'y', 0x6E, 0xD2, 0xF4}, // folder fill, the default folder icon colour
    {'g', 0xA0, 0xA0, 0xA0}, // guide line
    {'G', 0x80, 0x80, 0x80}, // guide line joint
    {'W', 0x70, 0x70, 0x70}, // file outline
    {'w', 0xD3, 0xD3, 0xD3}, // file fill, the default file icon colour
};

const PaletteEntry& ColourOf(char key)
{
    for (const PaletteEntry& entry : kPalette)
        if (entry.key == key)
            return entry;
    return kPalette[0];
}
} // namespace

HBITMAP CreateToolbarBitmap()
{
    auto* bitmap = new BITMAPDATA{16, 16, 24, std::vector<BYTE>(16 * 16 * 3)};
    for (int y = 0; y < 16; ++y)
    {
        for (int x = 0; x < 16; ++x)
        {
            const PaletteEntry& colour = ColourOf(kPicture[y][x]);
            BYTE* pixel = &bitmap->bits[static_cast<size_t>(y * 16 + x) * 3];
            pixel[0] = colour.blue;
            pixel[1] = colour.green;
            pixel[2] = colour.red;
        }
    }
    return bitmap;
}
