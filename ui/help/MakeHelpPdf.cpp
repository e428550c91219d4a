// Writes the help document: the text source laid out on A4 pages through Cairo's PDF surface.
// Lines starting with "# " and "## " are headings; other lines are paragraphs.
//
//     make_help_pdf SOURCE.txt OUTPUT.pdf
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <iostream>
#include <string>

namespace
{
constexpr double kPageWidth = 595.0; // A4 in points
constexpr double kPageHeight = 842.0;
constexpr double kMargin = 64.0;

struct Writer
{
    cairo_t* cr;
    double y = kMargin;

    void Paragraph(const std::string& text, const char* font, double spaceAfter)
    {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
        pango_layout_set_width(layout, static_cast<int>((kPageWidth - 2 * kMargin) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_text(layout, text.c_str(), -1);
        int width = 0;
        int height = 0;
        pango_layout_get_size(layout, &width, &height);
        double h = static_cast<double>(height) / PANGO_SCALE;
        if (y + h > kPageHeight - kMargin)
        {
            cairo_show_page(cr);
            y = kMargin;
        }
        cairo_move_to(cr, kMargin, y);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        y += h + spaceAfter;
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: make_help_pdf SOURCE.txt OUTPUT.pdf\n";
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source)
    {
        std::cerr << "make_help_pdf: cannot read " << argv[1] << "\n";
        return 1;
    }
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Brindle folder listing");
    cairo_t* cr = cairo_create(surface);
    Writer writer{cr};
    std::string line;
    while (std::getline(source, line))
    {
        if (line.starts_with("# "))
            writer.Paragraph(line.substr(2), "DejaVu Sans Bold 20", 14);
        else if (line.starts_with("## "))
            writer.Paragraph(line.substr(3), "DejaVu Sans Bold 14", 8);
        else if (!line.empty())
            writer.Paragraph(line, "DejaVu Sans 10.5", 8);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok)
        std::cerr << "make_help_pdf: cannot write " << argv[2] << "\n";
    return ok ? 0 : 1;
}
