#include "IconTables.h"
#include "extension/TesseraExtension.h"
#include "parse/XmlDocument.h"
#include "platform/CFileFind.h"
#include "platform/TextHelpers.h"

#include <string_view>

namespace
{
// Offered when a font has no usable icon map: every icon font can at least show its glyphs on
// the keys of the keyboard.
constexpr std::u16string_view kKeyboardCharacters = u"abcdefghijklmnopqrstuvwxyz"
                                                    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                    u"1234567890"
                                                    u"`-=[]\\;',./~!@#$%^&*()_+{}|:\"<>?";

void AppendTable(const ICONENTRY* rows, int count, CStringArray& entries)
{
    for (int i = 0; i < count; ++i)
        entries.Add(CString(rows[i].pszName) + u"|" + HexToString(rows[i].nCode));
}

// The first file of the font's folder named *.json, or *.ijmap when no entry at all (not even
// a folder) matches *.json; empty when there is none.
CString FindIconMapFile(const CString& fontFolder)
{
    CFileFind finder;
    BOOL more = finder.FindFile(fontFolder + u"/*.json");
    if (!more)
        more = finder.FindFile(fontFolder + u"/*.ijmap");
    while (more)
    {
        more = finder.FindNextFile();
        if (!finder.IsDirectory())
            return finder.GetFilePath();
    }
    return {};
}

// Every member "icons" of the top-level object holds one object per icon, keyed by its code;
// each scalar member of an icon names it.
void AppendIconMap(const CString& file, CStringArray& entries)
{
    CXmlDocument document;
    if (document.LoadJson(file) != 0)
        return;
    CXmlElement* root = &document.m_root;
    for (CXmlElement* member = document.GetFirstChild(root); member; member = document.GetNextChild(root))
    {
        if (member->m_strName.CompareNoCase(u"icons") != 0)
            continue;
        for (CXmlElement* icon = document.GetFirstChild(member); icon; icon = document.GetNextChild(member))
            for (CXmlElement* name = document.GetFirstChild(icon); name; name = document.GetNextChild(icon))
                entries.Add(name->GetValue() + u"|" + icon->m_strName);
    }
}
} // namespace

void CTesseraExtension::GetIconFontMap(const WCHAR* iconFont, CStringArray& entries)
{
    CString name(iconFont);
    if (name == u"Font Awesome")
        AppendTable(g_FontAwesomeIcons, GetFontAwesomeIconCount(), entries);
    else if (name == u"Material Icons")
        AppendTable(g_MaterialIcons, GetMaterialIconCount(), entries);
    else if (name.CompareNoCase(u"glyphicons halflings") == 0)
        for (std::uint16_t code : g_GlyphiconsCodes)
            entries.Add(HexToString(code) + u"|" + HexToString(code));
    else if (CString file = FindIconMapFile(m_strFontLibraryFolder + name); !file.IsEmpty())
        AppendIconMap(file, entries);

    if (entries.IsEmpty())
        for (WCHAR ch : kKeyboardCharacters)
            entries.Add(CString(ch) + u"|" + CString(ch));
}
