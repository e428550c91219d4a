// The command's drawing, done by the drawing library beside it: the preview's picture, the icon fonts
// made drawable, and the window toolkit for the property sheet.
#include "DrawingCommands.h"

#include "CommandLibraries.h"

std::string DrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi)
{
    using Draw = void(CTesseraExtension&, const RECT&, int, std::string&);
    std::string png;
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
    return std::unique_ptr<CWindowBackend>(
        CommandLibraryFunction<Open>(kDrawingLibrary, "BrindleOpenToolkit")());
}
