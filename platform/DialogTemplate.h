// A dialog template as a resource holds it: the dialog's caption, size and font, and its
// controls in tab order, each with its kind, style, rectangle in dialog units, text and the
// items a list starts with.
#pragma once

#include "Types.h"

#include <cstdint>
#include <initializer_list>

enum class DialogItemKind
{
    GroupBox,
    Label,
    Edit,
    ComboBox,
    CheckBox,
    PushButton,
    UpDown,
};

struct DLGITEMTEMPLATE
{
    UINT id; // 0 for labels and group boxes
    DialogItemKind kind;
    std::uint32_t style;
    int x, y, cx, cy;
    const WCHAR* text;
    std::initializer_list<const WCHAR*> items;
};

struct DLGTEMPLATE
{
    UINT id;
    const WCHAR* caption;
    int cx, cy;
    const WCHAR* fontName;
    int pointSize;
    std::uint32_t style;
    std::initializer_list<DLGITEMTEMPLATE> items;
};
