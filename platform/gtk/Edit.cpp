/*
 * Creates edit controls through CreateEx, always as children of another window.
 */
#include "Edit.h"

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, u"", style | WS_CHILD, rect, parent, id);
}
