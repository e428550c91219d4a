// The module file's Draw and Properties: they forward to the views library beside it
// (ObjectViews.cpp), loaded on first use and kept. Without the library they do nothing.
#include "extension/TesseraExtension.h"

#include <dlfcn.h>

#include <string>

namespace
{
struct Views
{
    void (*draw)(CTesseraExtension&, HDC, const RECT*) = nullptr;
    void (*properties)(CTesseraExtension&, HWND) = nullptr;
};

const Views& LoadViews()
{
    static const Views views = []
    {
        Views found;
        Dl_info self{};
        if (!dladdr(reinterpret_cast<const void*>(&LoadViews), &self) || !self.dli_fname)
            return found;
        std::string path = self.dli_fname;
        path = path.substr(0, path.find_last_of('/') + 1) + BRINDLE_VIEWS_LIBRARY;
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
        {
            found.draw = reinterpret_cast<decltype(found.draw)>(dlsym(library, "BrindleDrawObject"));
            found.properties =
                reinterpret_cast<decltype(found.properties)>(dlsym(library, "BrindleShowProperties"));
        }
        return found;
    }();
    return views;
}
} // namespace

void CTesseraExtension::Draw(HDC dc, const RECT* bounds)
{
    if (const auto draw = LoadViews().draw)
        draw(*this, dc, bounds);
}

void CTesseraExtension::Properties(HWND parent)
{
    if (const auto properties = LoadViews().properties)
        properties(*this, parent);
}
