// Escaping of setting values for the places they take in the published PHP and HTML.
#pragma once

#include "platform/CString.h"

// Content of a single-quoted PHP literal: backslash and quote escaped.
CString EscapePhpSingleQuoted(const CString& text);
// Content of a double-quoted PHP literal: backslash, quote and dollar escaped, so nothing
// is interpolated.
CString EscapePhpDoubleQuoted(const CString& text);
// Text safe inside an HTML attribute value, as PHP's htmlspecialchars writes it.
CString EscapeHtml(const CString& text);
