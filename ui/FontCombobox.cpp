/*
 * Fills the family list while the control is being attached, handing the list's own pointer
 * through the enumeration to the callback.
 */
#include "FontCombobox.h"

#include "platform/window/FontFamilies.h"

namespace
{
int EnumFontProc(const FONTFACE& face, LPARAM lParam)
{
    if (face.nCharSet != SYMBOL_CHARSET && !(face.strFaceName.GetLength() > 0 && face.strFaceName[0] == u'@'))
        reinterpret_cast<CFontCombobox*>(lParam)->AddString(face.strFaceName);
    // A non-zero result keeps the enumeration going, also after a skipped font.
    return 1;
}
} // namespace

void CFontCombobox::PreSubclassWindow()
{
    EnumFonts(EnumFontProc, reinterpret_cast<LPARAM>(this));
    CComboBox::PreSubclassWindow();
}
