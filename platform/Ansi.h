// The 8-bit code page of stored text and files read from disk: Windows-1252.
#pragma once

#include "CString.h"

#include <string_view>

// Every byte maps to one UTF-16 unit; ASCII maps to itself.
CString AnsiToWide(std::string_view bytes);
