// Public members of the page object's class that the module file exports by name. The host
// reaches everything else through the virtual operations; these serve the commands that
// record breakpoint sizes and list icon fonts.
#pragma once

#include "extension/TesseraExtension.h"

struct ExportedMembers
{
    void (CTesseraExtension::*StoreBreakpointData)() = nullptr;
    CString (CTesseraExtension::*GetFamilyName)(const WCHAR*) = nullptr;
    CString (CTesseraExtension::*GetFontAwesomeFileName)() = nullptr;
    CString (CTesseraExtension::*GetIconFontFileName)(const WCHAR*) = nullptr;
    void (CTesseraExtension::*GetIconFontMap)(const WCHAR*, CStringArray&) = nullptr;
};

// Finds each member in the loaded module; the names of those it lacks are appended to
// `missing`, separated by ", ".
ExportedMembers ResolveExportedMembers(void* module, std::string& missing);
