#include "PreviewLayout.h"

#include "platform/MulDiv.h"
#include "platform/TextHelpers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <tuple>

int ScaleTo96(int n, int dpi)
{
    return dpi == 96 ? n : MulDiv(n, 96, dpi);
}

int TextFontHeight(int pointSize, int dpi)
{
    return ScaleTo96(-MulDiv(pointSize, dpi, 72), dpi);
}

int IconFontHeight(int iconSize, int dpi)
{
    // The product is taken in 64 bits so that no icon size overflows it.
    const std::int64_t points = std::int64_t(iconSize) * -72 / dpi;
    return -MulDiv(int(std::clamp<std::int64_t>(points, INT_MIN, INT_MAX)), dpi, 72);
}

namespace
{
// The layout's 32-bit sums and differences wrap around, as the design view's always have, where
// sizes far out of range overflow; in plain int arithmetic that overflow would be undefined.
int Add(int a, int b)
{
    return int(std::uint32_t(a) + std::uint32_t(b));
}
int Sub(int a, int b)
{
    return int(std::uint32_t(a) - std::uint32_t(b));
}
// A 64-bit length as the layout's 32-bit sums would have it.
int Wrapped(std::int64_t n)
{
    return int(std::uint32_t(n));
}

RECT Offset(RECT rect, int dx, int dy)
{
    return {Add(rect.left, dx), Add(rect.top, dy), Add(rect.right, dx), Add(rect.bottom, dy)};
}

// The icon box of a row: `box` pixels square, its top placed as the row's text is centred.
RECT IconBox(const RECT& row, int lineHeight, int textHeight, int box)
{
    const int top = Add(row.top, Sub(Sub(lineHeight, box) / 2, Sub(lineHeight, textHeight) / 2));
    return {row.left, top, Add(row.left, box), Add(top, box)};
}
} // namespace

PreviewRows LayOutPreview(const RECT& content, const PreviewSizes& sizes, int textHeight, int glyphHeight)
{
    const int L = sizes.nLineHeight;
    const int P = sizes.nPadding;
    const int G = glyphHeight;
    const int textDrop = Sub(L, textHeight) / 2;
    const int x0 = content.left;
    const PreviewIndents folder = RowIndents(sizes, G, false);
    const PreviewIndents file = RowIndents(sizes, G, true);

    PreviewRows rows{};
    size_t next = 0;
    int y = Add(content.top, P);
    int box = sizes.nIconSize; // the first folder's icon box is I square, every later one G square
    for (int pass = 0; pass < 2; ++pass)
    {
        const RECT folderRow = Offset({x0, y, content.right, Add(y, L)}, Wrapped(folder.icon), textDrop);
        rows[next++] = {0,
                        IconBox(folderRow, L, textHeight, box),
                        Offset(folderRow, Wrapped(folder.name - folder.icon), 0),
                        0,
                        0,
                        0};
        y = Add(y, L);
        if (pass == 0)
            for (int number = 1; number <= kSampleFiles; ++number)
            {
                const RECT fileRow =
                    Offset({Add(x0, Wrapped(file.icon)), y, content.right, Add(y, L)}, 0, textDrop);
                rows[next++] = {number,
                                IconBox(fileRow, L, textHeight, G),
                                Offset(fileRow, Wrapped(file.name - file.icon), 0),
                                Add(Add(x0, P), sizes.nIconSize / 2),
                                y,
                                Add(y, L)};
                y = Add(y, L);
            }
        box = G;
    }
    return rows;
}

CString PreviewRowName(int file)
{
    return file == 0 ? CString(u"Folder") : u"File " + IntToString(file);
}

PreviewIndents RowIndents(const PreviewSizes& sizes, int glyphHeight, bool fileRow)
{
    // The padding; a file row then the sub-level indent and a glyph's width for its guide; the icon,
    // a glyph wide, and the text indent before the name.
    const std::int64_t icon =
        std::int64_t{sizes.nPadding} + (fileRow ? std::int64_t{sizes.nSublevelIndent} + glyphHeight : 0);
    return {icon, icon + glyphHeight + sizes.nTextIndent};
}

PreviewExtent SampleExtent(const PreviewSizes& sizes, int glyphHeight, int folderNameWidth, int fileNameWidth)
{
    const std::int64_t folderEnd = RowIndents(sizes, glyphHeight, false).name + folderNameWidth;
    const std::int64_t fileEnd = RowIndents(sizes, glyphHeight, true).name + fileNameWidth;
    const std::int64_t rows = std::tuple_size_v<PreviewRows>;
    return {std::max(folderEnd, fileEnd) + sizes.nPadding,
            2 * std::int64_t{sizes.nPadding} + rows * sizes.nLineHeight};
}
