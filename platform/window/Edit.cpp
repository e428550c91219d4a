/*
 * Passes arrow keys on to the up-down control among the edit's siblings that has it as buddy.
 */
#include "Edit.h"

#include "SpinButtonCtrl.h"

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, u"", style | WS_CHILD, rect, parent, id);
}

BOOL CEdit::OnArrowKey(int delta)
{
    if (!GetParent())
        return FALSE;
    // The first match takes the key, so a second up-down control would not step.
    for (CWnd* sibling : GetParent()->GetChildren())
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(sibling);
            spin && spin->GetBuddy() == this && spin->GetStyle() & UDS_ARROWKEYS)
        {
            spin->Step(delta);
            return TRUE;
        }
    return FALSE;
}
