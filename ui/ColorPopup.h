// The popup of a colour button: 140 named colours in a 14-column grid and a "More Colors..." cell
// that opens the colour dialog. It reports to its button by synchronous messages (UWM_COLOR_*),
// tracks the mouse (captured) and the arrow keys, and deletes itself when its window goes.
#pragma once

#include "platform/draw/DeviceContext.h"
#include "platform/window/ToolTipCtrl.h"
#include "platform/window/Wnd.h"

constexpr int CELL_NONE = -1;
constexpr int CELL_CUSTOM = -2;

class CColorPopup : public CWnd
{
public:
    // Created with new; never deleted by its creator.
    CColorPopup(POINT topLeft, COLORREF color, CWnd* pPicker, const WCHAR* defaultText,
                const WCHAR* customText);
    ~CColorPopup() override;

    BOOL GetCellRect(int index, RECT* rect) const;
    int GetCellIndex(int row, int column) const;

    int GetHotCell() const { return m_nHotCell; }
    int GetChosenCell() const { return m_nChosenCell; }
    int GetCellSize() const { return m_nCellSize; }
    int GetMargin() const { return m_nMargin; }
    const RECT& GetCustomRect() const { return m_rcCustom; }
    const RECT& GetWindowRectOnScreen() const { return m_rcWindow; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void PostNcDestroy() override { delete this; }

private:
    void SetWindowSize();
    SIZE MeasureCustomText();
    void CreateToolTips();
    void FindCellFromColor(COLORREF color);
    void ChangeSelection(int index);
    void EndSelection(UINT message);
    void Cancel();
    void RedrawCell(int index);
    void OnPaint();
    void DrawCell(CDC& dc, int index);
    void OnMouseMove(POINT point);
    void OnLButtonUp();
    void OnKeyDown(UINT key);
    bool IsColorCell(int index) const { return index >= 0 && index < m_nColorCount; }

    int m_nColorCount = 140;
    int m_nColumns = 14;
    int m_nRows = 10;
    int m_nCellSize;
    int m_nMargin;
    int m_nHotCell = CELL_NONE;
    int m_nChosenCell = CELL_NONE;
    CString m_strCustomText;
    RECT m_rcCustom{};
    RECT m_rcWindow{};
    CFont m_font;
    COLORREF m_clrInitial;
    COLORREF m_clrSelected;
    CToolTipCtrl m_toolTip;
    CWnd* m_pPicker;
    BOOL m_bDialogOpen = FALSE;
    int m_nDpi;
};
