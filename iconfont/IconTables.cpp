/*
 * Looks icons up by name in the built-in tables, scanning from the first row. The two sets differ
 * on an unknown name: Font Awesome gives empty text, Material Icons the home icon, so an empty
 * result cannot be used to detect a missing Material icon.
 */
#include "IconTables.h"

#include <iterator>

namespace
{
constexpr std::uint32_t kHomeCode = 0xE88A;

// Takes the table by reference to keep its row count; a null name is searched for as an empty one.
template <size_t Count> const ICONENTRY* FindRow(const ICONENTRY (&table)[Count], const WCHAR* name)
{
    std::u16string_view wanted(name ? name : u"");
    for (const ICONENTRY& row : table)
        if (wanted == row.pszName)
            return &row;
    return nullptr;
}
} // namespace

int GetFontAwesomeIconCount()
{
    return static_cast<int>(std::size(g_FontAwesomeIcons));
}

CString GetFontAwesomeGlyph(const WCHAR* name)
{
    const ICONENTRY* row = FindRow(g_FontAwesomeIcons, name);
    return row ? CString(static_cast<WCHAR>(row->nCode)) : CString();
}

int GetMaterialIconCount()
{
    return static_cast<int>(std::size(g_MaterialIcons));
}

std::uint32_t GetMaterialIconCode(const WCHAR* name)
{
    const ICONENTRY* row = FindRow(g_MaterialIcons, name);
    return row ? row->nCode : kHomeCode;
}

CString GetMaterialIconGlyph(const WCHAR* name)
{
    return CString(static_cast<WCHAR>(GetMaterialIconCode(name)));
}
