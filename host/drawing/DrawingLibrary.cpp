// brindle-drawing.so: the drawing the commands load only when they draw (host/commands/CommandLibraries.h).
#include "host/drawing/IconFontFiles.h"
#include "host/drawing/PreviewImage.h"
#include "host/drawing/SessionSettings.h"

#include "platform/window/WindowBackend.h"

#define BRINDLE_ENTRY extern "C" __attribute__((visibility("default")))

BRINDLE_ENTRY void BrindleDrawPreviewPng(CTesseraExtension& object, const RECT& rect, int dpi,
                                         std::string& png)
{
    png = DrawPreviewPng(object, rect, dpi);
}

BRINDLE_ENTRY void BrindleSampleCanvasSize(CTesseraExtension& object, int dpi, int largest, SIZE& size)
{
    size = SampleCanvasSize(object, dpi, largest);
}

BRINDLE_ENTRY void BrindleAddIconFontFiles(CTesseraExtension& object, const ExportedMembers& members)
{
    AddIconFontFiles(object, members);
}

BRINDLE_ENTRY CWindowBackend* BrindleOpenToolkit()
{
    // The file and colour choosers keep their settings in GTK's settings store.
    KeepSettingsInMemoryWithoutSessionBus();
    return OpenToolkitBackendIfNone().release();
}
