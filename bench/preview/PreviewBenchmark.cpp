// One Draw of the default listing on 300 x 200 pixels, against the floor of its work: Pango laying
// out and Cairo drawing the same texts in fonts made once (the two names' fonts, the icon font), and
// the same guide marks as one path.
#include "extension/TesseraExtension.h"
#include "iconfont/IconTables.h"
#include "platform/draw/DeviceContext.h"
#include "platform/draw/FontResources.h"
#include "preview/PreviewLayout.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 300;
constexpr int kHeight = 200;

struct Surface
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    ~Surface()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

void RegisterFontAwesome()
{
    static const int added =
        AddFontResource(CString::FromUtf8(BRINDLE_FONTAWESOME_PACKAGE_FONTS "fontawesome-webfont.ttf"));
    (void)added;
}

// What Draw shows of the default listing: its background, "XYxy" and the folder glyph measured, then
// six rows, each with its glyph and its name ("Folder", "File 1" to "File 4", "Folder"), and the file
// rows' marks.
class Floor
{
public:
    explicit Floor(cairo_t* cr) : m_cr(cr), m_layout(pango_cairo_create_layout(cr))
    {
        m_bold = Font("Arial", PANGO_WEIGHT_BOLD, 13);
        m_normal = Font("Arial", PANGO_WEIGHT_NORMAL, 13);
        m_icons = Font("FontAwesome", PANGO_WEIGHT_NORMAL, 20);
        m_gui = Font("DejaVu Sans", PANGO_WEIGHT_NORMAL, 11);
        m_folderGlyph = GetFontAwesomeGlyph(u"folder").ToUtf8();
        m_fileGlyph = GetFontAwesomeGlyph(u"file").ToUtf8();
        // The default listing's rows and marks, 1 x 2 pixels every 4 pixels down each file row.
        const PreviewSizes sizes = {10, 24, 5, 10, 20};
        m_rows = LayOutPreview({0, 0, kWidth, kHeight}, sizes, 13, 20);
        for (const PreviewRow& row : m_rows)
            for (int y = row.nGuideTop; row.nFile != 0 && y < std::min(row.nGuideBottom, kHeight); y += 4)
                m_marks.push_back({row.nGuideX, y, row.nGuideX + 1, y + 2});
    }
    ~Floor()
    {
        for (PangoFontDescription* font : {m_bold, m_normal, m_icons, m_gui})
            pango_font_description_free(font);
        g_object_unref(m_layout);
    }

    void Run()
    {
        cairo_rectangle(m_cr, 0, 0, kWidth, kHeight);
        cairo_set_source_rgb(m_cr, 1, 1, 1);
        cairo_fill(m_cr);
        Text(m_gui, "XYxy", 0, 0, false);
        Text(m_icons, m_folderGlyph, 0, 0, false);
        for (const PreviewRow& row : m_rows)
        {
            const bool folder = row.nFile == 0;
            Text(m_icons, folder ? m_folderGlyph : m_fileGlyph, row.rcIcon.left, row.rcIcon.top, true);
            Text(folder ? m_bold : m_normal, folder ? "Folder" : "File " + std::to_string(row.nFile),
                 row.rcName.left, row.rcName.top, true);
        }
        for (const RECT& mark : m_marks)
            cairo_rectangle(m_cr, mark.left, mark.top, 1, 2);
        cairo_set_source_rgb(m_cr, 0.8, 0.8, 0.8);
        cairo_fill(m_cr);
    }

private:
    static PangoFontDescription* Font(const char* family, PangoWeight weight, int pixels)
    {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, family);
        pango_font_description_set_weight(font, weight);
        pango_font_description_set_absolute_size(font, pixels * double(PANGO_SCALE));
        return font;
    }

    void Text(PangoFontDescription* font, const std::string& text, int x, int y, bool draw)
    {
        pango_layout_set_font_description(m_layout, font);
        pango_layout_set_text(m_layout, text.data(), int(text.size()));
        PangoRectangle logical;
        pango_layout_get_pixel_extents(m_layout, nullptr, &logical);
        benchmark::DoNotOptimize(logical);
        if (!draw)
            return;
        cairo_move_to(m_cr, x, y);
        pango_cairo_show_layout(m_cr, m_layout);
    }

    cairo_t* m_cr;
    PangoLayout* m_layout;
    PangoFontDescription* m_bold;
    PangoFontDescription* m_normal;
    PangoFontDescription* m_icons;
    PangoFontDescription* m_gui;
    std::string m_folderGlyph;
    std::string m_fileGlyph;
    PreviewRows m_rows;
    std::vector<RECT> m_marks;
};

CTesseraExtension& DefaultListing()
{
    static CTesseraExtension object;
    object.SetFontLibraryFolder(u"", CString::FromUtf8(BRINDLE_FONTAWESOME_PACKAGE_FONTS));
    return object;
}

void BM_Draw(benchmark::State& state)
{
    RegisterFontAwesome();
    Surface surface;
    CDC dc(surface.cr, 96);
    const RECT rect = {0, 0, kWidth, kHeight};
    for (auto _ : state)
        DefaultListing().Draw(&dc, &rect);
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMicrosecond);

void BM_Floor(benchmark::State& state)
{
    RegisterFontAwesome();
    Surface surface;
    Floor floor(surface.cr);
    for (auto _ : state)
        floor.Run();
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

// Both in each iteration, so the ratio compares runs under the same machine load.
void BM_DrawOverFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    RegisterFontAwesome();
    Surface surface;
    CDC dc(surface.cr, 96);
    Floor floor(surface.cr);
    const RECT rect = {0, 0, kWidth, kHeight};
    Clock::duration draw{}, bare{};
    for (auto _ : state)
    {
        const auto start = Clock::now();
        DefaultListing().Draw(&dc, &rect);
        const auto middle = Clock::now();
        floor.Run();
        draw += middle - start;
        bare += Clock::now() - middle;
    }
    state.counters["draw_over_floor"] =
        std::chrono::duration<double>(draw).count() / std::chrono::duration<double>(bare).count();
}
BENCHMARK(BM_DrawOverFloor)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
