// Fonts for the device context: a request by face name, height, weight, italic and quality, and
// the font that Pango matches to it.
#pragma once

#include "platform/CString.h"

typedef struct _PangoFontDescription PangoFontDescription;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE CLEARTYPE_QUALITY = 5;
constexpr BYTE CLEARTYPE_NATURAL_QUALITY = 6;

struct LOGFONT
{
    // Pixels. Negative: the character height (the em size). Positive: the cell height, ascent plus
    // descent. 0: the default size, a character height of 11 pixels. At most 65535 either way.
    int lfHeight = 0;
    int lfWeight = 0; // 0 (normal) or 100 to 900; FW_NORMAL, FW_BOLD
    BYTE lfItalic = 0;
    BYTE lfQuality = DEFAULT_QUALITY;
    // Kept whole: Pango has no limit on the length of a family name, so a long one still matches.
    CString lfFaceName;
};

// Fonts are matched once per request and thread; after the fonts available change, they are
// matched again (AddFontResource calls this).
void ForgetFontMetrics();

// The system's default GUI font at `dpi`: DejaVu Sans at 8 points, so a character height of 11
// pixels at 96 dpi. DejaVu Sans comes with every Debian desktop (fonts-dejavu-core).
LOGFONT DefaultGuiFont(int dpi);

class CFont
{
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Matches a font to the request; fontconfig substitutes a font for a face it does not know.
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL GetLogFont(LOGFONT* logFont) const;

private:
    friend class CDC;

    LOGFONT m_logFont;
    PangoFontDescription* m_pDescription = nullptr;
    // Pixels, from the matched font's Windows ascent and descent, as the system measures cells.
    int m_nAscent = 0;
    int m_nDescent = 0;
};
