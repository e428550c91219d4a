// Whole-file reading for documents loaded from disk.
#pragma once

#include "CString.h"

#include <string>

// Reads every byte of the file at path into bytes. False when the file cannot be opened or read;
// bytes is then left unchanged.
bool ReadWholeFile(const CString& path, std::string& bytes);
