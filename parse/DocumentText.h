// The text of a document file: read whole, cut at the first zero byte, converted from Windows-1252.
#pragma once

#include "platform/CString.h"

#include <string>

// False when the file cannot be opened or read.
bool ReadDocumentText(const CString& strPath, std::u16string& text);
