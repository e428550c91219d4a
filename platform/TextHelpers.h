// Number and colour texts, and field extraction, as the framework and C library give them.
#pragma once

#include "CString.h"

// "%d" of value.
CString IntToString(int value);
// "#RRGGBB" from a 0x00BBGGRR colour.
CString ColorToHtml(COLORREF color);
// "%04x" of value: at least four lower-case hexadecimal digits.
CString HexToString(unsigned value);

// As _wtoi: leading white space, an optional sign, decimal digits up to the first other
// character; no digits give 0, values beyond the int range give the nearest limit.
int WideToInt(const WCHAR* text);
// As wcstol with base 16: leading white space, an optional sign and "0x" prefix, hexadecimal
// digits up to the first other character; no digits give 0, overflow gives the nearest limit.
long HexToLong(const WCHAR* text);

// Field `index` of `text` split at `separator`: the text between the index-th and the
// (index+1)-th separator. False (and an empty field) when the text has fewer fields.
bool AfxExtractSubString(CString& field, const WCHAR* text, int index, WCHAR separator);
