// A label: its window text, shown left-aligned; it takes no input.
#pragma once

#include "Wnd.h"

class CStatic : public CWnd
{
public:
    BOOL Create(const WCHAR* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0);

protected:
    WindowKind GetWindowKind() const override { return WindowKind::Label; }
};
