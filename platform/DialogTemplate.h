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
    UINT id = 0; // 0 for labels and group boxes
    DialogItemKind kind{};
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    const WCHAR* text = nullptr;
    std::initializer_list<const WCHAR*> items;
};

struct DLGTEMPLATE
{
    UINT id = 0;
    const WCHAR* caption = nullptr;
    int cx = 0, cy = 0;
    const WCHAR* fontName = nullptr;
    int pointSize = 0;
    std::uint32_t style = 0;
    std::initializer_list<DLGITEMTEMPLATE> items;
};
