/*
 * Creates a label as a child window with its text.
 */
#include "Static.h"

BOOL CStatic::Create(const WCHAR* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, text, style | WS_CHILD, rect, parent, id);
}
