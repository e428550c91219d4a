// The colour button: an owner-drawn push button that shows its colour as a swatch with a
// drop-down arrow, opens a CColorPopup under itself when clicked and passes the popup's
// messages on to its parent with its control id.
#pragma once

#include "platform/window/Button.h"
#include "platform/window/DataExchange.h"
#include "platform/window/VisualTheme.h"

class CColorPicker : public CButton
{
public:
    CColorPicker();
    ~CColorPicker() override { DestroyWindow(); }

    COLORREF GetColor() const { return m_clrColor; }
    void SetColor(COLORREF color);
    const RECT& GetArrowRect() const { return m_rcArrow; }
    BOOL IsPopupOpen() const { return m_bPopupOpen; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT code) override;

private:
    friend void DDX_ColorPicker(CDataExchange* pDX, int controlId, COLORREF& value);
    void SetWindowSize();
    BOOL OnClicked();
    void OnPopupClosed(UINT message, COLORREF color);
    void RedrawNow();

    CVisualTheme m_theme;
    BOOL m_bPopupOpen = FALSE;
    COLORREF m_clrColor;
    RECT m_rcArrow{};
    CString m_strCustomText = u"More Colors...";
};

// Controls to members: `value` takes the button's colour; members to controls: the button
// takes `value` and repaints at once.
void DDX_ColorPicker(CDataExchange* pDX, int controlId, COLORREF& value);
