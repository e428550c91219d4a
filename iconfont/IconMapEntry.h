// Reading the entries of an icon font map: "name|code", the code being one character or
// hexadecimal text.
#pragma once

#include "platform/CString.h"

// Field 0: the text before the first "|".
CString GetIconMapEntryName(const WCHAR* entry);
// Field 1: the text between the first and the second "|", or to the end.
CString GetIconMapEntryCode(const WCHAR* entry);
// The text a code field draws: a one-character field is the character itself; any other is
// read as hexadecimal and gives the character of its low 16 bits, or empty for 0.
CString GetIconMapCharacter(const CString& code);
