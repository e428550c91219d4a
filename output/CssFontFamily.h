// The font family as the style sheet writes it.
#pragma once

#include "platform/CString.h"

#include <optional>

// The family as one CSS value of the "font-family" declaration: every character that could end the
// declaration, its rule or the page's style element, open markup or PHP, start a comment or a block
// that runs on, or open a string that is never closed, is written as a CSS hexadecimal escape
// ("<" as "\3C "). Names, blanks, hyphens, commas and quoted names stay as they are.
CString CssFontFamilyValue(const CString& family);

// The first character CssFontFamilyValue writes as an escape; none when it writes the family unchanged.
std::optional<WCHAR> FirstEscapedFontFamilyCharacter(const CString& family);
