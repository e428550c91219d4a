// An up-down control: steps a position within its range and writes it into its buddy, an edit,
// as a decimal integer without thousands separators.
#pragma once

#include "Wnd.h"

class CSpinButtonCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Sits on the buddy's right edge: the buddy gives up the control's width.
    void SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return m_pBuddy; }
    void SetRange(int lower, int upper);
    int GetPos() const { return m_nPos; }
    void SetPos(int pos);
    // An arrow (or arrow key): steps from the buddy's present number, kept within the range.
    void Step(int delta);

protected:
    WindowKind GetWindowKind() const override { return WindowKind::UpDown; }
    void TakeOverContent(CWnd& placeholder) override;

private:
    CWnd* m_pBuddy = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};
