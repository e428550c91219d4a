// Libraries shipped with the module and loaded only by the commands that need them: the studio's
// windows, and the drawing of previews and the property sheet, so that the other commands start
// without the window toolkit and the drawing libraries.
#pragma once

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
