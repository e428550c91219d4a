// brindle-views.so: the page object's views, Draw and Properties, which draw and open windows. The
// module file loads this library beside itself the first time a listing draws or shows its sheet
// (ViewsBesideModule.cpp), so that a host that only reads, writes and publishes listings loads
// neither the drawing libraries nor the window layer.
#include "extension/TesseraExtension.h"

// The qualified calls run this library's own Draw and Properties, not the module's, which forward here.
extern "C" BRINDLE_EXPORT void BrindleDrawObject(CTesseraExtension& object, HDC dc, const RECT* bounds)
{
    object.CTesseraExtension::Draw(dc, bounds);
}

extern "C" BRINDLE_EXPORT void BrindleShowProperties(CTesseraExtension& object, HWND parent)
{
    object.CTesseraExtension::Properties(parent);
}
