// The design-view preview: a fixed sample of the listing in its own fonts, colours, spacing and
// icons, inside its border and background.
#include "PreviewLayout.h"

#include "extension/FontStyle.h"
#include "extension/TesseraExtension.h"
#include "iconfont/IconGlyph.h"
#include "platform/Saturated.h"
#include "platform/draw/DeviceContext.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
LOGFONT StyledFont(const LOGFONT& base, int style)
{
    LOGFONT font = base;
    font.lfWeight = IsBoldStyle(style) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = IsItalicStyle(style);
    return font;
}

// Draws `text` in `font`, then puts the font that was selected back.
void DrawInFont(CDC& dc, CFont& font, COLORREF color, const CString& text, const RECT& rect, UINT format)
{
    CFont* previous = dc.SelectObject(&font);
    dc.SetTextColor(color);
    dc.DrawText(text, rect, format);
    dc.SelectObject(previous);
}
// Marks 1 x 2 pixels every 4 pixels down the row. Only those that can show are added: a tall row
// reaches far beyond what can be drawn.
void AddGuideMarks(std::vector<RECT>& marks, const PreviewRow& row, const RECT& visible)
{
    if (row.nGuideX < visible.left || row.nGuideX >= visible.right)
        return;
    std::int64_t y = row.nGuideTop;
    if (y < visible.top - 1)
        y += (visible.top - 1 - y + 3) / 4 * 4;
    for (; y < std::min(row.nGuideBottom, visible.bottom); y += 4)
        marks.push_back({row.nGuideX, int(y), row.nGuideX + 1, int(y) + 2});
}
} // namespace

void CTesseraExtension::Draw(HDC dc, const RECT* bounds)
{
    if (!dc || !bounds)
        return;
    RECT rect = *bounds;
    const int dpi = dc->GetDeviceCaps(LOGPIXELSY);

    const RECT clip = dc->GetClipBox();
    const RECT region = {
        Saturated(std::int64_t{rect.left} - clip.left), Saturated(std::int64_t{rect.top} - clip.top),
        Saturated(std::int64_t{rect.right} - clip.left), Saturated(std::int64_t{rect.bottom} - clip.top)};
    dc->SelectClipRgn(&region);

    const int W = m_nBorderWidth;
    if (W > 0)
    {
        dc->FrameRect(rect, m_clrBorder, W);
        rect = {Saturated(std::int64_t{rect.left} + W), Saturated(std::int64_t{rect.top} + W),
                Saturated(std::int64_t{rect.right} - W), Saturated(std::int64_t{rect.bottom} - W)};
    }
    // A border as wide as half the listing leaves nothing inside it to draw.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
    {
        dc->SelectClipRgn(nullptr);
        return;
    }
    if (m_clrBackground != CLR_NONE)
        dc->FillSolidRect(rect, m_clrBackground);

    // The text fonts keep the default GUI font's other attributes.
    LOGFONT textFont = DefaultGuiFont(dpi);
    textFont.lfFaceName = m_strFontFamily;
    textFont.lfHeight = TextFontHeight(m_nFontSize, dpi);
    textFont.lfQuality = CLEARTYPE_NATURAL_QUALITY;
    CFont folderFont;
    CFont fileFont;
    const LOGFONT folderRequest = StyledFont(textFont, m_nFolderStyle);
    const LOGFONT fileRequest = StyledFont(textFont, m_nFileStyle);
    folderFont.CreateFontIndirect(&folderRequest);
    fileFont.CreateFontIndirect(&fileRequest);
    LOGFONT iconRequest;
    iconRequest.lfFaceName = GetFamilyName(m_strIconFont);
    iconRequest.lfWeight = FW_NORMAL;
    iconRequest.lfHeight = IconFontHeight(m_nIconSize, dpi);
    CFont iconFont;
    iconFont.CreateFontIndirect(&iconRequest);

    const COLORREF previousColor = dc->SetTextColor(m_clrFolder);
    const int previousMode = dc->SetBkMode(TRANSPARENT);

    // Measured in the caller's font: none of the fonts above is selected yet.
    const int textHeight = dc->GetTextExtent(u"XYxy").cy;

    const CString folderGlyph = GetIconGlyph(*this, m_strIconFont, m_strFolderIcon);
    const CString fileGlyph = GetIconGlyph(*this, m_strIconFont, m_strFileIcon);
    CFont* callerFont = dc->SelectObject(&iconFont);
    const int glyphHeight = dc->GetTextExtent(folderGlyph).cy;
    dc->SelectObject(callerFont);

    const PreviewSizes sizes = {m_nPadding, m_nLineHeight, m_nTextIndent, m_nSublevelIndent, m_nIconSize};
    const RECT visible = dc->GetClipBox();
    std::vector<RECT> marks;
    for (const PreviewRow& row : LayOutPreview(rect, sizes, textHeight, glyphHeight))
    {
        const bool folder = row.nFile == 0;
        if (!folder)
        {
            // A row's marks in one path: a fill for each mark cost more than the row's texts.
            marks.clear();
            AddGuideMarks(marks, row, visible);
            dc->FillSolidRects(marks, m_clrLine);
        }
        DrawInFont(*dc, iconFont, folder ? m_clrFolderIcon : m_clrFileIcon, folder ? folderGlyph : fileGlyph,
                   row.rcIcon, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        DrawInFont(*dc, folder ? folderFont : fileFont, folder ? m_clrFolder : m_clrFile,
                   PreviewRowName(row.nFile), row.rcName, DT_SINGLELINE | DT_TOP | DT_LEFT | DT_NOPREFIX);
    }

    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousColor);
    dc->SelectClipRgn(nullptr);
}
