/*
 * Shows a grid of named colours, with an optional custom cell below it, and reports the user's
 * choice to the picker by messages. The constructor creates the window, lays it out and takes
 * focus and capture, so keys and mouse both arrive in WindowProc. Mouse moves and arrow keys meet
 * in ChangeSelection, which moves the hot cell and announces its colour. EndSelection and Cancel
 * finish the exchange with an OK or cancel message. m_clrInitial keeps the opening colour for a
 * cancel, while m_clrSelected follows the hot cell.
 */
#include "ColorPopup.h"

#include "NamedColors.h"
#include "ScaleToDpi.h"

#include "platform/MulDiv.h"
#include "platform/window/ColorDialog.h"
#include "platform/window/SystemMetrics.h"

namespace
{
// The cell that Up and Left reach from the custom cell: 9 * 14 + 13 = 139, the last one in a grid
// of 140 colours. Both values have to be kept in step with the 14 columns and the colour table.
constexpr int kLastRow = 9;
constexpr int kLastColumn = 13;
} // namespace

CColorPopup::CColorPopup(POINT topLeft, COLORREF color, CWnd* pPicker, const WCHAR*, const WCHAR* customText)
    : m_strCustomText(customText), m_clrInitial(color), m_clrSelected(color), m_pPicker(pPicker),
      m_nDpi(GetScreenDpi())
{
    m_nCellSize = ScaleToDpi(18, m_nDpi);
    m_nMargin = ScaleToDpi(GetSystemMetrics(SM_CXEDGE), m_nDpi);
    int inner = ScaleToDpi(2, m_nDpi);
    int square = ScaleToDpi(5, m_nDpi);
    // Keeps room for a visible square inside margin and border. With a margin of 8, an inner gap
    // of 2 and a square of 5, a cell of 18 leaves 0, so it grows to 16 + 2 + 5 = 23.
    if (m_nCellSize - 2 * m_nMargin - inner < square)
        m_nCellSize = 2 * m_nMargin + inner + square;
    LOGFONT messageFont;
    // A negative height asks for the character height without internal leading: 9 points at 96 dpi
    // give -12.
    messageFont.lfHeight = -MulDiv(g_MessageFont.nPointSize, m_nDpi, 72);
    messageFont.lfFaceName = g_MessageFont.pszFaceName;
    m_font.CreateFontIndirect(&messageFont);

    // The size of 100 x 100 is provisional; SetWindowSize keeps the corner and works out the real
    // size.
    RECT rect{topLeft.x, topLeft.y, topLeft.x + 100, topLeft.y + 100};
    if (!CreateEx(0, u"", WS_POPUP | WS_VISIBLE, rect, pPicker, 0))
        return;
    // The layout has to come before the tool tips, whose cell rectangles need the column count set
    // there.
    SetWindowSize();
    CreateToolTips();
    FindCellFromColor(color);
    SetFocus();
    // With the capture, a button released outside the popup is reported here too and can close it.
    SetCapture();
}

CColorPopup::~CColorPopup()
{
    DestroyWindow();
}

void CColorPopup::SetWindowSize()
{
    int m = m_nMargin;
    int textW = 0;
    int textH = 0;
    if (!m_strCustomText.IsEmpty())
    {
        SIZE text = MeasureCustomText();
        textW = text.cx + 2 * m;
        textH = text.cy + 4 * m + ScaleToDpi(2, m_nDpi);
    }
    m_nColumns = 14;
    // Rounded up, so a last row that is partly filled counts: 30 colours give (30 + 13) / 14 = 3
    // rows.
    m_nRows = (m_nColorCount + m_nColumns - 1) / m_nColumns;

    RECT window;
    GetWindowRect(&window);
    int x = window.left;
    int y = window.top;
    // m_rcWindow is in screen coordinates, m_rcCustom below in client coordinates. With cells of
    // 18, a margin of 2 and 10 rows, the grid part is 256 x 184.
    m_rcWindow = {x, y, x + m_nColumns * m_nCellSize + 2 * m, y + m_nRows * m_nCellSize + 2 * m};
    if (!m_strCustomText.IsEmpty())
    {
        if (textW > RectWidth(m_rcWindow))
            m_rcWindow.right = x + textW;
        int height = RectHeight(m_rcWindow);
        int width = RectWidth(m_rcWindow);
        m_rcCustom = {m, height, width - m, height + m + textH};
        m_rcWindow.bottom += 2 * m + (m + textH);
    }

    // Only the primary screen counts.
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (m_rcWindow.right > screenWidth)
        OffsetRect(m_rcWindow, screenWidth - m_rcWindow.right, 0);
    // Checked after the right edge, so a popup wider than the screen starts at 0 and runs over on
    // the right.
    if (m_rcWindow.left < 0)
        OffsetRect(m_rcWindow, -m_rcWindow.left, 0);
    if (m_rcWindow.bottom > screenHeight)
    {
        RECT button{};
        if (m_pPicker)
            m_pPicker->GetWindowRect(&button);
        // Moves the popup from below the button to above it. For a button from 700 to 720 and a
        // popup 250 high, the top goes from 720 to 720 - 270 = 450 and the bottom meets the button
        // at 700.
        OffsetRect(m_rcWindow, 0, -(RectHeight(m_rcWindow) + RectHeight(button)));
    }
    MoveWindow(m_rcWindow);
}

void CColorPopup::CreateToolTips()
{
    if (!m_toolTip.Create(this))
        return;
    for (int i = 0; i < m_nColorCount; ++i)
    {
        RECT cell;
        GetCellRect(i, &cell);
        m_toolTip.AddTool(this, g_NamedColors[i].pszColorName, cell, 1);
    }
}

// Returns FALSE and leaves `rect` untouched for an index that is neither a colour nor the custom
// cell.
BOOL CColorPopup::GetCellRect(int index, RECT* rect) const
{
    if (IsColorCell(index))
    {
        rect->left = (index % m_nColumns) * m_nCellSize + m_nMargin;
        rect->top = (index / m_nColumns) * m_nCellSize + m_nMargin;
        rect->right = rect->left + m_nCellSize;
        rect->bottom = rect->top + m_nCellSize;
        return TRUE;
    }
    if (index == CELL_CUSTOM)
    {
        *rect = m_rcCustom;
        return TRUE;
    }
    return FALSE;
}

int CColorPopup::GetCellIndex(int row, int column) const
{
    if ((row == CELL_CUSTOM || column == CELL_CUSTOM) && !m_strCustomText.IsEmpty())
        return CELL_CUSTOM;
    if (row < 0 || column < 0 || row >= m_nRows)
        return CELL_NONE;
    // The second test rejects the empty places of the last row: with 30 colours, row 2 and column
    // 2 would be index 30, which is no cell.
    if (column < m_nColumns && row * m_nColumns + column < m_nColorCount)
        return row * m_nColumns + column;
    return CELL_NONE;
}

// Marks the cell of the opening colour, which is kept apart from the hot cell. If two names share
// a value, the first one is marked; a colour outside the table marks the custom cell, if there is
// one.
void CColorPopup::FindCellFromColor(COLORREF color)
{
    for (int i = 0; i < m_nColorCount; ++i)
        if (g_NamedColors[i].clrValue == color)
        {
            m_nChosenCell = i;
            return;
        }
    m_nChosenCell = m_strCustomText.IsEmpty() ? CELL_NONE : CELL_CUSTOM;
}

void CColorPopup::RedrawCell(int index)
{
    RECT cell;
    if (GetCellRect(index, &cell))
        InvalidateRect(&cell, FALSE);
}

// Both the old and the new cell are invalidated, as the highlight leaves one and enters the other.
// The custom cell has no colour of its own yet, so the picker is shown the initial one.
void CColorPopup::ChangeSelection(int index)
{
    if (IsColorCell(m_nHotCell) || m_nHotCell == CELL_CUSTOM)
    {
        int previous = m_nHotCell;
        m_nHotCell = CELL_NONE;
        RedrawCell(previous);
    }
    m_nHotCell = index;
    RedrawCell(index);
    COLORREF reported;
    if (index == CELL_CUSTOM)
        reported = m_clrInitial;
    else if (IsColorCell(index))
        reported = m_clrSelected = g_NamedColors[index].clrValue;
    else
        return; // only a popup without custom cell moves to no cell
    m_pPicker->SendMessage(UWM_COLOR_CHANGE, reported, 0);
}

void CColorPopup::EndSelection(UINT message)
{
    // The capture is released first, so that the colour dialog can receive the mouse.
    ReleaseCapture();
    if (message == UWM_COLOR_OK && m_nHotCell == CELL_CUSTOM)
    {
        // While this is set, a Cancel() caused by the application losing activation reports to the
        // picker but leaves the window, which is the dialog's parent, in place.
        m_bDialogOpen = TRUE;
        CColorDialog dialog(m_clrInitial, CC_FULLOPEN | CC_ANYCOLOR, this);
        if (dialog.DoModal() == IDOK)
            m_clrSelected = dialog.GetColor();
        else
            message = UWM_COLOR_CANCEL;
        m_bDialogOpen = FALSE;
    }
    if (message == UWM_COLOR_CANCEL)
        m_clrSelected = m_clrInitial;
    // SendMessage returns after the picker has handled the message, so the picker has its final
    // colour before the window is destroyed.
    m_pPicker->SendMessage(message, m_clrSelected, 0);
    if (!m_bDialogOpen)
        DestroyWindow();
}

void CColorPopup::Cancel()
{
    ReleaseCapture();
    m_clrSelected = m_clrInitial;
    m_pPicker->SendMessage(UWM_COLOR_CANCEL, m_clrSelected, 0);
    if (!m_bDialogOpen)
        DestroyWindow();
}

void CColorPopup::OnMouseMove(POINT point)
{
    POINT p{point.x - m_nMargin, point.y - m_nMargin};
    int cell;
    if (!m_strCustomText.IsEmpty() && PtInRect(m_rcCustom, p))
        cell = CELL_CUSTOM;
    else
    {
        // Removing the margin makes the division match GetCellRect: with a margin of 2 and cells
        // of 18, x = 20 gives 18 / 18 = column 1. A point over no cell keeps the previous
        // selection.
        cell = GetCellIndex(p.y / m_nCellSize, p.x / m_nCellSize);
        if (!IsColorCell(cell))
            return;
    }
    // Without this test, each move inside one cell would send the picker another change message.
    if (cell != m_nHotCell)
        ChangeSelection(cell);
}

void CColorPopup::OnLButtonUp()
{
    // The message's point and m_rcWindow are both in screen coordinates. A release inside before a
    // cell was chosen reports the opening colour, with which m_clrSelected starts.
    if (PtInRect(m_rcWindow, GetCurrentMessage()->pt))
        EndSelection(UWM_COLOR_OK);
    else
        Cancel();
}

// Works out a new row and column from the hot cell and hands them to ChangeSelection. Steps off
// the grid lead to the custom cell, and from there Down and Right go to the first cell, Up and
// Left to the last.
void CColorPopup::OnKeyDown(UINT key)
{
    int row = -1;
    int column = -1;
    if (IsColorCell(m_nHotCell))
    {
        row = m_nHotCell / m_nColumns;
        column = m_nHotCell % m_nColumns;
    }
    else if (m_nHotCell == CELL_CUSTOM)
        row = column = CELL_CUSTOM;
    bool onCustom = row == CELL_CUSTOM;
    auto toCustom = [&] { row = column = CELL_CUSTOM; };

    switch (key)
    {
    case VK_DOWN:
        if (onCustom)
            row = column = 0;
        else if (GetCellIndex(++row, column) == CELL_NONE)
            toCustom();
        break;
    case VK_UP:
        if (onCustom)
        {
            row = kLastRow;
            column = kLastColumn;
        }
        else if (row > 0)
            --row;
        else
            toCustom();
        break;
    case VK_RIGHT:
        if (onCustom)
            row = column = 0;
        else
        {
            // Past the last column the step goes on in the next row: from index 13 to row 1,
            // column 0, which is index 14.
            if (column < kLastColumn)
                ++column;
            else
            {
                column = 0;
                ++row;
            }
            if (GetCellIndex(row, column) == CELL_NONE)
                toCustom();
        }
        break;
    case VK_LEFT:
        if (onCustom)
        {
            row = kLastRow;
            column = kLastColumn;
        }
        else if (column > 0)
            --column;
        else if (row > 0)
        {
            --row;
            column = kLastColumn;
        }
        else
            toCustom();
        break;
    case VK_RETURN:
    case VK_SPACE:
        EndSelection(UWM_COLOR_OK);
        return;
    case VK_ESCAPE:
        Cancel();
        return;
    default:
        return;
    }
    // Without custom text GetCellIndex does not give the custom cell, so a step off the grid can
    // end on no cell.
    ChangeSelection(GetCellIndex(row, column));
}

LRESULT CColorPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp();
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_KILLFOCUS:
        // Gives the mouse up but leaves the popup open; PreTranslateMessage takes the capture
        // again with a later message.
        ReleaseCapture();
        return 0;
    case WM_ACTIVATEAPP:
        // A zero wParam means that the application is being deactivated.
        if (!wParam)
            Cancel();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

// Returns FALSE so that the message is still dispatched in the normal way.
BOOL CColorPopup::PreTranslateMessage(MSG*)
{
    if (GetCapture() != this)
        SetCapture();
    return FALSE;
}
