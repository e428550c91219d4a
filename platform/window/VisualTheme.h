// The toolkit's own look for native parts, where a toolkit with a theme shows the windows; the
// classic frame controls otherwise.
#pragma once

#include "WindowTypes.h"

class CDC;

constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;

class CVisualTheme
{
public:
    // True when the window backend draws with a theme.
    BOOL IsThemed() const;
    // The drop-down button of a combo box, normal or pressed, clipped to `rect`.
    void DrawComboButton(CDC& dc, const RECT& rect, bool pressed);
};

// The classic scroll arrow button (DFC_SCROLL with DFCS_SCROLLDOWN, DFCS_PUSHED, DFCS_INACTIVE).
void DrawFrameControl(CDC& dc, const RECT& rect, UINT type, UINT state);
