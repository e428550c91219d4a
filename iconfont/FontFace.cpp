#include "FontFace.h"

CFontFace::CFontFace(const CString& fontFile)
{
    if (FT_Init_FreeType(&m_library) != 0)
    {
        m_library = nullptr;
        return;
    }
    if (FT_New_Face(m_library, fontFile.ToUtf8().c_str(), 0, &m_face) != 0)
        m_face = nullptr;
}

CFontFace::~CFontFace()
{
    if (m_face)
        FT_Done_Face(m_face);
    if (m_library)
        FT_Done_FreeType(m_library);
}
