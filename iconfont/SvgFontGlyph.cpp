// Glyphs read from the SVG fonts of Font Awesome and Material Icons, in the fonts' own units.
#include "IconTables.h"
#include "extension/TesseraExtension.h"
#include "parse/XmlDocument.h"
#include "platform/TextHelpers.h"

#include <string_view>

namespace
{
CXmlElement* FindChild(CXmlElement& parent, std::u16string_view name)
{
    for (CXmlElement* child : parent.m_listChildren)
        if (child->m_strName.View() == name)
            return child;
    return nullptr;
}

// Walks the glyphs of the document's font, taking the em size from its "font-face" on the way;
// the "d" of the first glyph that `matches` accepts, or empty. The outputs are written only when
// their elements are met.
template <typename Matches>
CString FindSvgGlyph(CXmlDocument& document, int& unitsPerEm, int& advance, Matches matches)
{
    CXmlElement* defs = FindChild(document.m_root, u"defs");
    CXmlElement* font = defs ? FindChild(*defs, u"font") : nullptr;
    if (!font)
        return {};
    advance = WideToInt(font->GetAttribute(u"horiz-adv-x"));
    for (CXmlElement* child : font->m_listChildren)
    {
        if (child->m_strName == u"font-face")
            unitsPerEm = WideToInt(child->GetAttribute(u"units-per-em"));
        else if (child->m_strName == u"glyph" && matches(*child))
            return child->GetAttribute(u"d");
    }
    return {};
}
} // namespace

CString CTesseraExtension::GetFontAwesomeSVG(const WCHAR* iconName, int& unitsPerEm, int& advance)
{
    CXmlDocument document;
    document.Load(m_strFontAwesomeFolder + u"fontawesome-webfont.svg");
    std::u16string_view name(iconName ? iconName : u"");
    CString path;
    for (const ICONENTRY& row : g_FontAwesomeIcons)
    {
        if (name != row.pszName)
            continue;
        CString key = u"&#x" + HexToString(row.nCode) + u";";
        path = FindSvgGlyph(document, unitsPerEm, advance,
                            [&](const CXmlElement& glyph) { return glyph.GetAttribute(u"unicode") == key; });
    }
    return path;
}

// The glyph is found by its ligature name, so "_" in it reads as a blank and case does not count;
// the name must still be a row of the table exactly.
CString CTesseraExtension::GetMaterialIconSVG(const WCHAR* iconName, int& unitsPerEm, int& advance)
{
    CXmlDocument document;
    document.Load(m_strFontLibraryFolder + u"Material Icons/MaterialIcons-Regular.svg");
    std::u16string_view name(iconName ? iconName : u"");
    CString path;
    for (const ICONENTRY& row : g_MaterialIcons)
    {
        if (name != row.pszName)
            continue;
        path = FindSvgGlyph(document, unitsPerEm, advance,
                            [&](const CXmlElement& glyph)
                            {
                                CString glyphName = glyph.GetAttribute(u"glyph-name");
                                glyphName.Replace(u'_', u' ');
                                return glyphName.CompareNoCase(iconName) == 0;
                            });
    }
    return path;
}
