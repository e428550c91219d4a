#include "Font.h"

#include "platform/MulDiv.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
constexpr int kDefaultCharacterHeight = 11;
// FreeType scales a face to at most 65535 pixels per em; Pango warns and draws nothing beyond it.
constexpr int kLargestHeight = 0xFFFF;

// Font units of one face: the height of its cells as the system measures them.
struct CellMetrics
{
    double ascent = 0.8;
    double descent = 0.2;
    double unitsPerEm = 1.0;
};

// The OS/2 table's Windows ascent and descent, which the system's font heights refer to; a face
// without that table gives its horizontal extents instead.
CellMetrics MatchCellMetrics(const PangoFontDescription* description)
{
    CellMetrics metrics;
    PangoFontMap* fontMap = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(fontMap);
    PangoFont* font = pango_font_map_load_font(fontMap, context, description);
    g_object_unref(context);
    if (!font)
        return metrics;

    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
    hb_font_t* unscaled = hb_font_create(face); // scaled to font units
    hb_position_t ascent = 0;
    hb_position_t descent = 0;
    if (!hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &ascent) ||
        !hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &descent))
    {
        hb_font_extents_t extents;
        hb_font_get_h_extents(unscaled, &extents);
        ascent = extents.ascender;
        descent = -extents.descender;
    }
    if (ascent + descent > 0)
        metrics = {double(ascent), double(descent), double(hb_face_get_upem(face))};
    hb_font_destroy(unscaled);
    g_object_unref(font);
    return metrics;
}

// The metrics of each font made, by its description, for the thread: Pango's default font map is
// the thread's too. Matching a font and reading its tables is nearly all that making a font costs,
// and a design view makes the same three fonts for every listing it draws; with them kept, Draw
// takes a third of the time.
class CKeptMetrics
{
public:
    CKeptMetrics() = default;
    CKeptMetrics(const CKeptMetrics&) = delete;
    CKeptMetrics& operator=(const CKeptMetrics&) = delete;
    ~CKeptMetrics() { Clear(); }

    CellMetrics Of(const PangoFontDescription* description)
    {
        auto found = m_kept.find(description);
        if (found != m_kept.end())
            return found->second;
        const CellMetrics metrics = MatchCellMetrics(description);
        m_kept.emplace(pango_font_description_copy(description), metrics);
        return metrics;
    }
    void Clear()
    {
        for (auto& [description, metrics] : m_kept)
            pango_font_description_free(const_cast<PangoFontDescription*>(description));
        m_kept.clear();
    }

private:
    struct Hash
    {
        size_t operator()(const PangoFontDescription* description) const
        {
            return pango_font_description_hash(description);
        }
    };
    struct Equal
    {
        bool operator()(const PangoFontDescription* left, const PangoFontDescription* right) const
        {
            return pango_font_description_equal(left, right);
        }
    };
    std::unordered_map<const PangoFontDescription*, CellMetrics, Hash, Equal> m_kept;
};

CKeptMetrics& KeptMetrics()
{
    thread_local CKeptMetrics kept;
    return kept;
}

CellMetrics CellMetricsOf(const PangoFontDescription* description)
{
    return KeptMetrics().Of(description);
}
} // namespace

void ForgetFontMetrics()
{
    KeptMetrics().Clear();
}

LOGFONT DefaultGuiFont(int dpi)
{
    LOGFONT font;
    font.lfHeight = -MulDiv(8, dpi, 72);
    font.lfWeight = FW_NORMAL;
    font.lfFaceName = u"DejaVu Sans";
    return font;
}

CFont::~CFont()
{
    if (m_pDescription)
        pango_font_description_free(m_pDescription);
}

// The system's heights become Pango's absolute sizes (the em size in pixels) here:
// - negative h: the em size is -h; ascent and descent are the face's, scaled to it;
// - positive h: ascent plus descent is h, so the em size is h * units per em / (ascent + descent);
// - 0: as -11.
// Ascent and descent are rounded to whole pixels, as the system's text cells are. Heights beyond
// 65535 pixels either way are taken as 65535.
BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return FALSE;
    if (m_pDescription)
        pango_font_description_free(m_pDescription);
    m_logFont = *logFont;

    m_pDescription = pango_font_description_new();
    if (!m_logFont.lfFaceName.IsEmpty())
        pango_font_description_set_family(m_pDescription, m_logFont.lfFaceName.ToUtf8().c_str());
    const int weight = m_logFont.lfWeight == 0 ? FW_NORMAL : std::clamp(m_logFont.lfWeight, 100, 1000);
    pango_font_description_set_weight(m_pDescription, PangoWeight(weight));
    pango_font_description_set_style(m_pDescription,
                                     m_logFont.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    const int height = m_logFont.lfHeight == 0
                           ? -kDefaultCharacterHeight
                           : std::clamp(m_logFont.lfHeight, -kLargestHeight, kLargestHeight);
    const int pixels = std::abs(height);
    pango_font_description_set_absolute_size(m_pDescription, pixels * double(PANGO_SCALE));
    const CellMetrics metrics = CellMetricsOf(m_pDescription);
    const double cell = metrics.ascent + metrics.descent;
    if (height < 0)
    {
        m_nAscent = int(std::lround(metrics.ascent * pixels / metrics.unitsPerEm));
        m_nDescent = int(std::lround(metrics.descent * pixels / metrics.unitsPerEm));
    }
    else
    {
        pango_font_description_set_absolute_size(m_pDescription,
                                                 pixels * metrics.unitsPerEm / cell * PANGO_SCALE);
        m_nAscent = int(std::lround(pixels * metrics.ascent / cell));
        m_nDescent = pixels - m_nAscent;
    }
    return TRUE;
}

BOOL CFont::GetLogFont(LOGFONT* logFont) const
{
    if (!m_pDescription || !logFont)
        return FALSE;
    *logFont = m_logFont;
    return TRUE;
}
