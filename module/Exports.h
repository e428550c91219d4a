// The five functions the host finds in the module file by name.
#pragma once

#include "extension/TesseraExtension.h"
#include "platform/Bitmap.h"

#define BRINDLE_EXPORTS(X)                                                                                   \
    X(CreateExtensionObject, CTesseraExtension*, ())                                                         \
    X(DeleteExtensionObject, void, (CTesseraExtension * object))                                             \
    X(GetDescription, int, (WCHAR * buffer, UINT capacity))                                                  \
    X(GetToolbarText, int, (WCHAR * buffer, UINT capacity))                                                  \
    X(GetToolbarBitmap, HBITMAP, ())

extern "C"
{
#define BRINDLE_DECLARE_EXPORT(name, result, parameters) BRINDLE_EXPORT result name parameters;
    BRINDLE_EXPORTS(BRINDLE_DECLARE_EXPORT)
#undef BRINDLE_DECLARE_EXPORT
}

// Identifier of the toolbar bitmap among the module's resources.
constexpr UINT IDB_TOOLBAR = 32707;

// The module's own load handle.
HINSTANCE GetExtensionModuleHandle();
