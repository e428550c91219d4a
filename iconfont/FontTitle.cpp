/*
 * Finds a font's full name by scanning its naming table through FreeType and turning the bytes of
 * the chosen record into text.
 */
#include "FontTitle.h"

#include "FontFace.h"

#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <optional>

namespace
{
constexpr FT_UShort kUsEnglish = 0x409;

bool IsUtf16Encoding(FT_UShort encoding)
{
    return encoding == TT_MS_ID_SYMBOL_CS || encoding == TT_MS_ID_UNICODE_CS || encoding == TT_MS_ID_UCS_4;
}

// Names on the Windows platform are UTF-16 big-endian.
CString FromUtf16BigEndian(const FT_SfntName& name)
{
    CString text;
    // Each pair of bytes makes one unit, high byte first: 0x00 0x41 gives 0x0041, "A". Testing i +
    // 1 drops an odd last byte and copes with a length of 0.
    for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
        text += static_cast<WCHAR>(name.string[i] << 8 | name.string[i + 1]);
    return text;
}

std::optional<FT_SfntName> FindFullName(FT_Face face)
{
    std::optional<FT_SfntName> found;
    FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i)
    {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.platform_id != TT_PLATFORM_MICROSOFT ||
            name.name_id != TT_NAME_ID_FULL_NAME || !IsUtf16Encoding(name.encoding_id))
            continue;
        if (name.language_id == kUsEnglish)
            return name;
        // The first match in another language is kept in case no US English one follows.
        if (!found)
            found = name;
    }
    return found;
}
} // namespace

CString ReadFontTitle(const CString& fontFile)
{
    CFontFace face(fontFile);
    if (!face.IsOpen())
        return {};
    // The record's string points into memory the face owns, so it is converted while `face` is
    // still alive.
    std::optional<FT_SfntName> name = FindFullName(face.Get());
    if (!name)
        return {};
    CString title = FromUtf16BigEndian(*name);
    return title.GetLength() > kMaxFontTitleLength ? CString() : title;
}
