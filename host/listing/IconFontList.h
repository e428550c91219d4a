// The icon fonts a page can choose from, as the listing's property sheet offers them, and the
// entries of their icon maps.
#pragma once

#include "ExportedMembers.h"
#include "host/base/Warnings.h"
#include "platform/CStringArray.h"

#include <string>
#include <utility>
#include <vector>

// "Font Awesome", then the fonts of the library as the property sheet lists them. An empty folder
// path offers "Font Awesome" alone.
CStringArray ListIconFonts(const CString& fontLibraryFolder);
// The same names in UTF-8, for messages and the shell's completion.
std::vector<std::string> IconFontNames(const CString& fontLibraryFolder);

// "cannot read PATH: REASON" for each file the module would read from the icon font's folder (its
// font files and icon maps) that is not a regular file or is larger than such a file may be: the
// module takes such a file as missing, as it would wait on a FIFO or never finish a device.
std::vector<std::string> FindUnreadableIconFontFiles(const CString& fontLibraryFolder, const CString& font);
// Throws HostError with the first of them.
void RequireReadableIconFontFiles(const CString& fontLibraryFolder, const CString& font);
// Warns about each of them (on standard error unless warn says otherwise), for Font Awesome about
// its font file, so that icons left out of the page or drawn in another font are explained. True
// when it warned.
bool WarnAboutUnreadableIconFontFiles(CTesseraExtension& object, const ExportedMembers& members,
                                      const CString& font, const PublishWarnings& warn = WarnOnStandardError);

// An icon map entry's name and code. The module joins them with "|"; a name may hold "|" itself
// and the code is one character (perhaps "|") or hexadecimal text, so the code is the last field,
// or "|" when the entry ends with "||": the keyboard fallback's "|||" is the icon "|" with code "|".
std::pair<CString, CString> SplitIconMapEntry(const CString& entry);
