// Libraries shipped with the module and loaded only by the commands that need them: the studio's
// windows, and the drawing of previews and the property sheet, so that the other commands start
// without the window toolkit and the drawing libraries. The drawing library's side is
// host/drawing/DrawingLibrary.cpp: the same functions as PreviewImage.h and IconFontFiles.h, which
// the command defines here by calling into it, and the window toolkit.
#pragma once

#include "host/drawing/IconFontFiles.h"
#include "host/drawing/PreviewImage.h"

#include "platform/window/WindowBackend.h"

#include <memory>

inline constexpr const char* kStudioLibrary = "brindle-studio.so";
inline constexpr const char* kDrawingLibrary = "brindle-drawing.so";

// The function `entry` of the library `library` in the module's folder (ModuleFolder), loaded on
// first use and kept (the window toolkit cannot be unloaded). Throws HostError when either cannot be
// found.
void* CommandLibraryEntry(const char* library, const char* entry);

template <class Function> Function* CommandLibraryFunction(const char* library, const char* entry)
{
    return reinterpret_cast<Function*>(CommandLibraryEntry(library, entry));
}

// The toolkit's backend, installed for as long as it lives, for the module's property sheet; null
// when no display can be opened. The window layer is one library for the command and the module.
std::unique_ptr<CWindowBackend> OpenToolkitBackend();
