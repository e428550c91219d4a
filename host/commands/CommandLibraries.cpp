/*
 * Forwards drawing, measuring, icon font and window toolkit calls to a library loaded at run time.
 * Each wrapper looks its entry up by name through CommandLibraryEntry on every call, so a missing
 * library or entry surfaces as a HostError from the wrapper itself.
 */
#include "CommandLibraries.h"

#include "host/base/HostError.h"
#include "host/base/InstallFolders.h"

#include <dlfcn.h>

#include <string>

void* CommandLibraryEntry(const char* library, const char* entry)
{
    const std::string path = ModuleFolder() + "/" + library;
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // and not a later call. Loading again yields the same handle, and nothing closes it.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw HostError(std::string("cannot load ") + library + ": " + dlerror());
    void* function = dlsym(handle, entry);
    if (!function)
        throw HostError(std::string("cannot load ") + library + ": " + dlerror());
    return function;
}

// The command's drawing, done by the drawing library.
std::string DrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi)
{
    using Draw = void(CTesseraExtension&, const RECT&, int, std::string&);
    std::string png;
    // The cast to Draw is unchecked: its signature must match the library's function exactly. The
    // result comes back through the reference png.
    CommandLibraryFunction<Draw>(kDrawingLibrary, "BrindleDrawPreviewPng")(object, rect, dpi, png);
    return png;
}

SIZE SampleCanvasSize(CTesseraExtension& object, int dpi, int largest)
{
    using Measure = void(CTesseraExtension&, int, int, SIZE&);
    SIZE size{};
    CommandLibraryFunction<Measure>(kDrawingLibrary, "BrindleSampleCanvasSize")(object, dpi, largest, size);
    return size;
}

void AddIconFontFiles(CTesseraExtension& object, const ExportedMembers& members)
{
    using Add = void(CTesseraExtension&, const ExportedMembers&);
    CommandLibraryFunction<Add>(kDrawingLibrary, "BrindleAddIconFontFiles")(object, members);
}

std::unique_ptr<CWindowBackend> OpenToolkitBackend()
{
    using Open = CWindowBackend*();
    // The caller takes ownership of the raw pointer the library returns; a null one gives an empty
    // unique_ptr.
    return std::unique_ptr<CWindowBackend>(
        CommandLibraryFunction<Open>(kDrawingLibrary, "BrindleOpenToolkit")());
}
