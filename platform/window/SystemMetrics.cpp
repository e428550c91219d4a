/*
 * Answers metric, colour and DPI queries. Screen size and DPI are asked from the current window
 * backend on each call; the others are constants, with 0 for an index not listed.
 */
#include "SystemMetrics.h"

#include "WindowBackend.h"

int GetSystemMetrics(int index)
{
    switch (index)
    {
    case SM_CXSCREEN:
        return GetWindowBackend().GetScreenSize().cx;
    case SM_CYSCREEN:
        return GetWindowBackend().GetScreenSize().cy;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CXHTHUMB:
    case SM_CYVTHUMB:
        return 17;
    default:
        return 0;
    }
}

COLORREF GetSysColor(int index)
{
    switch (index)
    {
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT:
        return 0x00FFFFFF;
    case COLOR_HIGHLIGHT:
        // COLORREF is laid out as 0x00BBGGRR, so this is red 0x00, green 0x78, blue 0xD7.
        return 0x00D77800;
    case COLOR_BTNFACE:
        return 0x00F0F0F0;
    case COLOR_BTNSHADOW:
        return 0x00A0A0A0;
    case COLOR_GRAYTEXT:
        return 0x006D6D6D;
    default:
        return 0x00000000;
    }
}

int GetScreenDpi()
{
    return GetWindowBackend().GetScreenDpi();
}
