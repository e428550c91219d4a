// The page member that carries each setting of the settings table on the property sheet.
// Properties copies the settings into the pages along these rows and back on OK, so a setting the
// sheet edits is its row in the settings table, its row here, its page member and its control.
#pragma once

#include "PropertiesDlg.h"
#include "StylePage.h"

#include "extension/Settings.h"

#include <variant>

template <class Page, class Value> struct CarriedBy
{
    Value CTesseraExtension::*setting;
    Value Page::*member;
};

using SheetField =
    std::variant<CarriedBy<CPropertiesDlg, CString>, CarriedBy<CPropertiesDlg, int>,
                 CarriedBy<CStylePage, CString>, CarriedBy<CStylePage, int>, CarriedBy<CStylePage, COLORREF>>;

template <class Page, class Value>
constexpr SheetField Carry(Value CTesseraExtension::*setting, Value Page::*member)
{
    return CarriedBy<Page, Value>{setting, member};
}

namespace SheetSettings
{
using E = CTesseraExtension;
using G = CPropertiesDlg;
using S = CStylePage;

inline constexpr SheetField g_SheetFields[] = {
    Carry(&E::m_strFolder, &G::m_strFolder),
    Carry(&E::m_strFileTypes, &G::m_strFileTypes),
    Carry(&E::m_strTarget, &G::m_strTarget),
    Carry(&E::m_bExpandTree, &G::m_bExpandTree),
    Carry(&E::m_strIconFont, &S::m_strIconFont),
    Carry(&E::m_nIconSize, &S::m_nIconSize),
    Carry(&E::m_strFontFamily, &S::m_strFontFamily),
    Carry(&E::m_nFontSize, &S::m_nFontSize),
    Carry(&E::m_clrFolder, &S::m_clrFolder),
    Carry(&E::m_clrBackground, &S::m_clrBackground),
    Carry(&E::m_clrFile, &S::m_clrFile),
    Carry(&E::m_clrFolderIcon, &S::m_clrFolderIcon),
    Carry(&E::m_clrFileIcon, &S::m_clrFileIcon),
    Carry(&E::m_clrBorder, &S::m_clrBorder),
    Carry(&E::m_nBorderWidth, &S::m_nBorderWidth),
    Carry(&E::m_clrLine, &S::m_clrLine),
    Carry(&E::m_nFolderStyle, &S::m_nFolderStyle),
    Carry(&E::m_nFileStyle, &S::m_nFileStyle),
    Carry(&E::m_nOverflow, &S::m_nOverflow),
    Carry(&E::m_strFileIcon, &S::m_strFileIcon),
    Carry(&E::m_strFolderIcon, &S::m_strFolderIcon),
    Carry(&E::m_nLineHeight, &S::m_nLineHeight),
    Carry(&E::m_nSublevelIndent, &S::m_nSublevelIndent),
    Carry(&E::m_nPadding, &S::m_nPadding),
    Carry(&E::m_nTextIndent, &S::m_nTextIndent),
};

// The settings the sheet neither shows nor changes.
inline constexpr SettingMember g_SettingsOffSheet[] = {&E::m_nReserved, &E::m_nDisplayMode,
                                                       &E::m_bSkipFontLibrary};

constexpr SettingMember SettingOf(const SheetField& field)
{
    return std::visit([](auto carried) { return SettingMember(carried.setting); }, field);
}

// Each setting of the table is carried by one page member or left off the sheet, never both.
constexpr bool EverySettingPlacedOnce()
{
    for (const SettingInfo& setting : g_Settings)
    {
        int places = 0;
        for (const SheetField& field : g_SheetFields)
            places += SettingOf(field) == setting.member;
        for (const SettingMember& off : g_SettingsOffSheet)
            places += off == setting.member;
        if (places != 1)
            return false;
    }
    return std::size(g_SheetFields) + std::size(g_SettingsOffSheet) == std::size(g_Settings);
}
static_assert(EverySettingPlacedOnce(), "each setting needs a page member or a place in g_SettingsOffSheet");
} // namespace SheetSettings

using SheetSettings::g_SheetFields;
