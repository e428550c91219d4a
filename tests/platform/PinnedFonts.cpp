/*
 * Registers the icon fonts for the test process, names the family that a face name is really
 * matched to, and counts Pango's complaints while a counter lives.
 */
#include "PinnedFonts.h"

#include "platform/draw/FontResources.h"

#include <pango/pangocairo.h>

#include <stdexcept>

void RegisterPinnedFonts()
{
    // A local static is initialised once, even with several threads calling. If the lambda throws,
    // it stays uninitialised and the next call tries again.
    static const bool registered = []
    {
        for (const char* path : {BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.ttf",
                                 BRINDLE_MATERIAL_PACKAGE_FONTS "MaterialIcons-Regular.ttf"})
            if (!AddFontResource(CString::FromUtf8(path)))
                throw std::runtime_error(std::string("cannot add the font ") + path);
        return true;
    }();
    (void)registered;
}

std::string MatchedFamily(const std::string& faceName)
{
    PangoFontMap* fontMap = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(fontMap);
    PangoFontDescription* request = pango_font_description_new();
    pango_font_description_set_family(request, faceName.c_str());
    pango_font_description_set_absolute_size(request, 20 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(fontMap, context, request);
    std::string family;
    if (font)
    {
        PangoFontDescription* matched = pango_font_describe(font);
        // The name belongs to the description, so it is copied into the string before the
        // description is freed. Without a font the result stays empty.
        family = pango_font_description_get_family(matched);
        pango_font_description_free(matched);
        g_object_unref(font);
    }
    pango_font_description_free(request);
    g_object_unref(context);
    return family;
}

PangoMessageCounter::PangoMessageCounter()
    : m_nHandler(g_log_set_handler(
          "Pango", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
          [](const gchar*, GLogLevelFlags, const gchar*, gpointer count) { ++*static_cast<int*>(count); },
          &m_nCount))
{
}

// The handler holds a pointer to m_nCount, so it must be gone before the object is.
PangoMessageCounter::~PangoMessageCounter()
{
    g_log_remove_handler("Pango", m_nHandler);
}
