// The first face of a font file, opened with FreeType and closed again when the object goes.
#pragma once

#include "platform/CString.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

class CFontFace
{
public:
    // Opens face 0 of the file, read whole into memory: only a regular file within the font size
    // cap is read. IsOpen tells whether that worked.
    explicit CFontFace(const CString& fontFile);
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    bool IsOpen() const { return m_face != nullptr; }
    FT_Face Get() const { return m_face; }

private:
    std::string m_bytes; // the face reads them until it is closed
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};
