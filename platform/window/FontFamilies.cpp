/*
 * Lists the installed font families through fontconfig. The fonts of a family are merged in a map
 * before the first callback runs, so the names come in sorted order, each with its final character
 * set.
 */
#include "FontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>

namespace
{
bool CoversLatinLetter(FcCharSet* charset)
{
    // The range from 'A' to 'z' also holds characters such as '[' and '_', which must not count as
    // letters.
    for (FcChar32 ch = 'A'; ch <= 'z'; ++ch)
        if ((ch <= 'Z' || ch >= 'a') && FcCharSetHasChar(charset, ch))
            return true;
    return false;
}
} // namespace

void EnumFonts(FONTENUMPROC proc, LPARAM lParam)
{
    // An empty pattern matches every font.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!fonts)
        return;

    // A family is listed once; it is Latin when any of its fonts covers a Latin letter.
    std::map<std::string, bool> families;
    for (int i = 0; i < fonts->nfont; ++i)
    {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        FcCharSet* charset = nullptr;
        bool latin = FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
                     CoversLatinLetter(charset);
        // A new family starts as false, and once one font has made it true, later fonts cannot
        // undo that.
        families[reinterpret_cast<const char*>(family)] |= latin;
    }
    for (const auto& [name, latin] : families)
        if (!proc({CString::FromUtf8(name), latin ? ANSI_CHARSET : SYMBOL_CHARSET}, lParam))
            return;
}
