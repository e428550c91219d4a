// The font families of the system, one font of each, from fontconfig.
#pragma once

#include "WindowTypes.h"

#include "platform/CString.h"

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE SYMBOL_CHARSET = 2;

struct FONTFACE
{
    CString strFaceName;
    BYTE nCharSet = ANSI_CHARSET; // SYMBOL_CHARSET when no font of the family covers a Latin letter
};

// Calls `proc` for each family until it returns 0.
using FONTENUMPROC = int (*)(const FONTFACE& face, LPARAM lParam);
void EnumFonts(FONTENUMPROC proc, LPARAM lParam);
