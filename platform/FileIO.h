// Whole-file reading for documents loaded from disk.
#pragma once

#include "CString.h"

#include <cstddef>
#include <string>

// The largest files of the font library that are read: a TrueType font, and an icon map or SVG font.
// Anything larger, like anything but a regular file (a FIFO would block, a device never end), counts
// as missing.
inline constexpr std::size_t kFontFileSizeCap = 64u << 20;
inline constexpr std::size_t kFontDocumentSizeCap = 16u << 20;

// True when path, its links followed, is a regular file of at most sizeCap bytes.
bool IsRegularFileWithin(const CString& path, std::size_t sizeCap);

// Reads every byte of the regular file at path into bytes, refusing it when it holds more than
// sizeCap bytes, also when it grows past that while it is read. False when the file cannot be opened
// or read or is refused; bytes is then left unchanged.
bool ReadWholeFile(const CString& path, std::size_t sizeCap, std::string& bytes);
