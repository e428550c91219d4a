/*
 * Reads a font file into memory and opens its first face over those bytes; a failure at any step
 * leaves the face null, which IsOpen reports.
 */
#include "FontFace.h"

#include "platform/FileIO.h"

CFontFace::CFontFace(const CString& fontFile)
{
    if (!ReadWholeFile(fontFile, kFontFileSizeCap, m_bytes))
        return;
    if (FT_Init_FreeType(&m_library) != 0)
    {
        m_library = nullptr;
        return;
    }
    if (FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte*>(m_bytes.data()),
                           static_cast<FT_Long>(m_bytes.size()), 0, &m_face) != 0)
        m_face = nullptr;
}

CFontFace::~CFontFace()
{
    // The face belongs to the library, so it is closed first.
    if (m_face)
        FT_Done_Face(m_face);
    if (m_library)
        FT_Done_FreeType(m_library);
}
