#include "PreviewLayout.h"

#include "platform/MulDiv.h"

#include <algorithm>
#include <climits>
#include <cstdint>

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

    PreviewRows rows{};
    size_t next = 0;
    int y = Add(content.top, P);
    int box = sizes.nIconSize; // the first folder's icon box is I square, every later one G square
    for (int pass = 0; pass < 2; ++pass)
    {
        const RECT folderRow = Offset({x0, y, content.right, Add(y, L)}, P, textDrop);
        rows[next++] = {
            0, IconBox(folderRow, L, textHeight, box), Offset(folderRow, Add(G, sizes.nTextIndent), 0), 0, 0,
            0};
        y = Add(y, L);
        if (pass == 0)
            for (int file = 1; file <= 4; ++file)
            {
                const RECT fileRow =
                    Offset({Add(Add(Add(x0, P), sizes.nSublevelIndent), G), y, content.right, Add(y, L)}, 0,
                           textDrop);
                rows[next++] = {file,
                                IconBox(fileRow, L, textHeight, G),
                                Offset(fileRow, Add(G, sizes.nTextIndent), 0),
                                Add(Add(x0, P), sizes.nIconSize / 2),
                                y,
                                Add(y, L)};
                y = Add(y, L);
            }
        box = G;
    }
    return rows;
}
