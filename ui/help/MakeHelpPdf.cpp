// Writes the help document: the text source laid out on A4 pages through Cairo's PDF surface.
// Lines starting with "# " and "## " are headings; a line "![caption](NAME.png)" is the picture
// NAME.png of PICTURES with its caption below it; other lines are paragraphs. Without PICTURES
// the document has no pictures.
//
//     make_help_pdf SOURCE.txt OUTPUT.pdf [PICTURES]
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <iostream>
#include <string>

namespace
{
// Cairo's PDF surface measures in points, 72 to the inch, so every length here is in points unless
// converted.
constexpr double kPageWidth = 595.0; // A4 in points
constexpr double kPageHeight = 842.0;
constexpr double kMargin = 64.0;

// Draws blocks down the page. y is the top of the next block; each method moves to a new page when
// its block would pass 778 (842 - 64), then advances y. The context is borrowed: main creates and
// destroys it.
struct Writer
{
    cairo_t* cr = nullptr;
    double y = kMargin;

    void Paragraph(const std::string& text, const char* font, double spaceAfter)
    {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
        // Pango counts in 1/PANGO_SCALE of a point. The width, 595 - 128 = 467 points, has to be
        // set before measuring, since wrapping decides the height.
        pango_layout_set_width(layout, static_cast<int>((kPageWidth - 2 * kMargin) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_text(layout, text.c_str(), -1);
        int width = 0;
        int height = 0;
        pango_layout_get_size(layout, &width, &height);
        double h = static_cast<double>(height) / PANGO_SCALE;
        // spaceAfter is left out of the test, so a block may end right at the margin. With y at
        // 770 and h at 14, 784 exceeds 778 and the block starts a new page.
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

    // The picture at most the text's width, at 96 pixels to the inch, centred; false when it
    // cannot be read.
    bool Picture(const std::string& path)
    {
        // On failure Cairo returns an error surface rather than null, so the status tells, and
        // that surface is released too.
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
        {
            cairo_surface_destroy(image);
            return false;
        }
        double scale = 72.0 / 96.0;
        double width = cairo_image_surface_get_width(image) * scale;
        double textWidth = kPageWidth - 2 * kMargin;
        // An image 800 pixels wide comes to 600 points; scale drops from 0.75 to about 0.584 and
        // the width to 467. The height is taken afterwards, so the proportions hold.
        if (width > textWidth)
        {
            scale *= textWidth / width;
            width = textWidth;
        }
        double height = cairo_image_surface_get_height(image) * scale;
        if (y + height > kPageHeight - kMargin)
        {
            cairo_show_page(cr);
            y = kMargin;
        }
        // Save and restore confine the scaling to the picture; later blocks still draw in points.
        // Translating before scaling keeps the offset in points.
        cairo_save(cr);
        cairo_translate(cr, kMargin + (textWidth - width) / 2, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);
        y += height + 6;
        return true;
    }
};

// "![caption](name)": the caption and the name; false for any other line.
bool ParsePicture(const std::string& line, std::string& caption, std::string& name)
{
    // For "![Style](b.png)" middle is 7, giving "Style" and the 15 - 7 - 3 = 5 characters "b.png".
    // The tests come before the cuts and keep both lengths from going below zero.
    size_t middle = line.find("](");
    if (!line.starts_with("![") || middle == std::string::npos || !line.ends_with(")"))
        return false;
    caption = line.substr(2, middle - 2);
    name = line.substr(middle + 2, line.size() - middle - 3);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
    {
        std::cerr << "usage: make_help_pdf SOURCE.txt OUTPUT.pdf [PICTURES]\n";
        return 2;
    }
    const char* pictures = argc == 4 ? argv[3] : nullptr;
    std::ifstream source(argv[1]);
    if (!source)
    {
        std::cerr << "make_help_pdf: cannot read " << argv[1] << "\n";
        return 1;
    }
    // A failed open is not reported here: the error stays in the surface's status, read at the
    // end.
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Brindle folder listing");
    cairo_t* cr = cairo_create(surface);
    Writer writer{cr};
    std::string line;
    bool ok = true;
    // Each source line is a block of its own; empty lines add nothing.
    while (std::getline(source, line))
    {
        std::string caption, name;
        if (ParsePicture(line, caption, name))
        {
            // Without a picture folder the caption is dropped along with its picture.
            if (!pictures)
                continue;
            std::string path = std::string(pictures) + "/" + name;
            if (!writer.Picture(path))
            {
                // An unreadable picture does not stop the run: its caption is still written, and
                // the exit code becomes 1.
                std::cerr << "make_help_pdf: cannot read the picture " << path << "\n";
                ok = false;
            }
            writer.Paragraph(caption, "DejaVu Sans Oblique 9", 12);
        }
        else if (line.starts_with("# "))
            writer.Paragraph(line.substr(2), "DejaVu Sans Bold 20", 14);
        else if (line.starts_with("## "))
            writer.Paragraph(line.substr(3), "DejaVu Sans Bold 14", 8);
        else if (!line.empty())
            writer.Paragraph(line, "DejaVu Sans 10.5", 8);
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the document, so the status is read after it and before the
    // surface is released.
    cairo_surface_finish(surface);
    bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written)
        std::cerr << "make_help_pdf: cannot write " << argv[2] << "\n";
    return ok && written ? 0 : 1;
}
