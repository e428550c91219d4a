// The text of a document file: read whole, cut at the first zero byte, converted from Windows-1252.
#pragma once

#include "platform/CString.h"

#include <string>
#include <string_view>

CString DocumentText(std::string_view bytes);
// The same text without its line feeds, carriage returns and tabs: removed rather than replaced by a
// space, so that path data split across lines joins up.
CString DocumentTextWithoutLineBreaks(std::string bytes);

// False when the file cannot be opened or read, is not a regular file, or is larger than the font
// library's documents (icon maps, SVG fonts) may be.
bool ReadDocumentText(const CString& strPath, CString& text);
bool ReadDocumentTextWithoutLineBreaks(const CString& strPath, CString& text);
