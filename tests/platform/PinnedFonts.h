// The pinned icon font files, made drawable by family name once per test program, and the family
// that the font map really matches to a face name (Pango falls back per character, so a drawn
// glyph alone does not show that the family matched).
#pragma once

#include <string>

void RegisterPinnedFonts();
std::string MatchedFamily(const std::string& faceName);

// Counts Pango's warnings and critical messages while it lives.
class PangoMessageCounter
{
public:
    PangoMessageCounter();
    ~PangoMessageCounter();
    int Count() const { return m_nCount; }

private:
    unsigned m_nHandler;
    int m_nCount = 0;
};
