// Message numbers, styles and notification codes of the window layer, with the numbers the
// toolkits' own programs know them by, and the colour button's messages.
#pragma once

#include "WindowTypes.h"

constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
constexpr UINT WM_PALETTECHANGED = 0x0311;
constexpr UINT WM_USER = 0x0400;

// The colour button's protocol: wParam a COLORREF, lParam 0 from the popup, the control id from the button.
constexpr UINT UWM_COLOR_CHANGE = WM_USER + 1001;
constexpr UINT UWM_COLOR_DROPDOWN = WM_USER + 1002;
constexpr UINT UWM_COLOR_CLOSEUP = WM_USER + 1003;
constexpr UINT UWM_COLOR_OK = WM_USER + 1004;
constexpr UINT UWM_COLOR_CANCEL = WM_USER + 1005;

// Virtual keys.
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21; // Page Up
constexpr UINT VK_NEXT = 0x22;  // Page Down
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;

// Window styles.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001; // the button that Return presses
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;

// Notifications in the high word of WM_COMMAND's wParam.
constexpr UINT BN_CLICKED = 0;
constexpr UINT CBN_SELCHANGE = 1;

// WM_NOTIFY: lParam points to the record; codes of the tab control and of property pages.
struct NMHDR
{
    HWND hwndFrom;
    std::uintptr_t idFrom;
    int code;
};
constexpr int TCN_SELCHANGE = -551;
constexpr int PSN_HELP = -205;

// Owner drawing.
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

constexpr int CB_ERR = -1;
constexpr INT_PTR IDOK = 1;
constexpr INT_PTR IDCANCEL = 2;
constexpr INT_PTR IDHELP = 9;
constexpr UINT ID_APPLY_NOW = 0x3021;

struct DRAWITEMSTRUCT
{
    UINT CtlType{};
    UINT CtlID{};
    UINT itemID{}; // -1 as unsigned: no item
    UINT itemAction{};
    UINT itemState{};
    HWND hwndItem{};
    HDC hDC{};
    RECT rcItem{};
    std::uintptr_t itemData{};
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

struct MEASUREITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    std::uintptr_t itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// A queued input message, as PreTranslateMessage sees it before its window does.
struct MSG
{
    HWND hwnd{};
    UINT message{};
    WPARAM wParam{};
    LPARAM lParam{};
    POINT pt{};        // cursor position on the screen when the message was made
    UINT keyState = 0; // KEYSTATE_* of the modifier keys held when the message was made
};

constexpr UINT KEYSTATE_SHIFT = 0x1;
constexpr UINT KEYSTATE_CONTROL = 0x2;
