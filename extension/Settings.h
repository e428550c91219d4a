// Every stored setting of a listing in one table: its member, the name hosts use for it, its kind,
// its default and its place in the settings record. The defaults, the record's field order and the
// host's setting names all read this table, so a setting is added or changed in one row.
#pragma once

#include "BreakpointValue.h"
#include "TesseraExtension.h"

#include <array>
#include <climits>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

enum class SettingKind
{
    Text,   // free text
    Flag,   // 0 or 1
    Number, // a 32-bit signed whole number, within the row's range
    Code,   // 0, 1, 2 or 3, each with a name (the row's codeNames)
    Colour, // 0x00BBGGRR, or all ones for no colour
};

using SettingMember =
    std::variant<CString CTesseraExtension::*, int CTesseraExtension::*, COLORREF CTesseraExtension::*>;
// Text defaults are UTF-16 literals; the others hold the member's own type.
using SettingDefault = std::variant<std::u16string_view, int, COLORREF>;

// What a number or code setting takes: for a number the span its property sheet control allows,
// for a code the names of its values, the code being the name's index.
struct SettingDomain
{
    int lowest = INT_MIN;
    int highest = INT_MAX;
    std::span<const std::string_view> codeNames = {};
};

constexpr SettingDomain NumberRange(int lowest, int highest)
{
    return {lowest, highest, {}};
}
constexpr SettingDomain CodeNames(std::span<const std::string_view> names)
{
    return {0, int(names.size()) - 1, names};
}

// The names the property sheet's lists show for the font styles and the overflow, in code order.
inline constexpr std::string_view g_FontStyleNames[] = {"normal", "italic", "bold", "bold italic"};
inline constexpr std::string_view g_OverflowNames[] = {"visible", "hidden", "scroll", "auto"};

// The span the up-down controls of the property sheet allow, and that of its font size list.
inline constexpr SettingDomain kSpinRange = NumberRange(0, 99);
inline constexpr SettingDomain kFontSizeRange = NumberRange(6, 96);

struct SettingInfo
{
    SettingMember member;
    std::string_view hostName;
    SettingKind kind;
    SettingDefault defaultValue;
    int recordPosition;     // 0 is the field right after the record's version
    SettingDomain domain{}; // numbers without a control take any value
};

namespace SettingsTable
{
using E = CTesseraExtension;
using enum SettingKind;

// In the order hosts list them.
inline constexpr SettingInfo g_Settings[] = {
    {&E::m_strFolder, "folder", Text, u"./files/", 0},
    {&E::m_strFileTypes, "file-types", Text, u"jpg,mp3,pdf", 1},
    {&E::m_strTarget, "target", Text, u"_blank", 2},
    {&E::m_bExpandTree, "expand-tree", Flag, TRUE, 3},
    {&E::m_strFontFamily, "font-family", Text, u"Arial", 4},
    {&E::m_nFontSize, "font-size", Number, 10, 5, kFontSizeRange},
    {&E::m_clrFolder, "folder-color", Colour, COLORREF(0x777777), 6},
    {&E::m_clrBackground, "background-color", Colour, COLORREF(0xFFFFFF), 7},
    {&E::m_clrFile, "file-color", Colour, COLORREF(0x888888), 8},
    {&E::m_clrFolderIcon, "folder-icon-color", Colour, COLORREF(0x6ED2F4), 9},
    {&E::m_clrFileIcon, "file-icon-color", Colour, COLORREF(0xD3D3D3), 10},
    {&E::m_clrLine, "line-color", Colour, COLORREF(0xD3D3D3), 11},
    {&E::m_clrBorder, "border-color", Colour, COLORREF(0xD3D3D3), 16},
    {&E::m_nBorderWidth, "border-width", Number, 0, 17, kSpinRange},
    {&E::m_nFolderStyle, "folder-style", Code, 2, 12, CodeNames(g_FontStyleNames)},
    {&E::m_nFileStyle, "file-style", Code, 0, 13, CodeNames(g_FontStyleNames)},
    {&E::m_nOverflow, "overflow", Code, 3, 15, CodeNames(g_OverflowNames)},
    {&E::m_nReserved, "reserved", Number, 2, 14},
    {&E::m_strFolderIcon, "folder-icon", Text, u"folder", 18},
    {&E::m_strFileIcon, "file-icon", Text, u"file", 19},
    {&E::m_nIconSize, "icon-size", Number, 20, 20, kSpinRange},
    {&E::m_nDisplayMode, "display-mode", Number, 1, 21},
    {&E::m_nLineHeight, "line-height", Number, 24, 22, kSpinRange},
    {&E::m_nSublevelIndent, "sublevel-indent", Number, 10, 23, kSpinRange},
    {&E::m_nPadding, "padding", Number, 10, 24, kSpinRange},
    {&E::m_nTextIndent, "text-indent", Number, 5, 25, kSpinRange},
    {&E::m_strIconFont, "icon-font", Text, u"Font Awesome", 26},
    {&E::m_bSkipFontLibrary, "skip-font-library", Flag, FALSE, 27},
};

inline constexpr std::size_t kCount = std::size(g_Settings);

// The rows in record order. Built at compile time, which also checks that each position is held
// once and that each row's kind and default fit its member.
inline constexpr std::array<const SettingInfo*, kCount> g_RecordOrder = []
{
    std::array<const SettingInfo*, kCount> order{};
    for (const SettingInfo& setting : g_Settings)
    {
        if (setting.recordPosition < 0 || setting.recordPosition >= int(kCount) ||
            order[std::size_t(setting.recordPosition)])
            throw "record positions must number the settings from 0 without gaps";
        if (setting.member.index() != setting.defaultValue.index() ||
            (setting.kind == Text) != (setting.member.index() == 0) ||
            (setting.kind == Colour) != (setting.member.index() == 2))
            throw "a setting's kind and default must fit its member";
        if ((setting.kind == Code) != !setting.domain.codeNames.empty() ||
            (setting.kind != Number && setting.kind != Code &&
             (setting.domain.lowest != INT_MIN || setting.domain.highest != INT_MAX)))
            throw "codes need names, and only numbers and codes have a range";
        // By index rather than get_if: the sanitized build cannot compare its pointer at compile time.
        if (setting.defaultValue.index() == 1 && (std::get<1>(setting.defaultValue) < setting.domain.lowest ||
                                                  std::get<1>(setting.defaultValue) > setting.domain.highest))
            throw "a setting's default must lie in its range";
        order[std::size_t(setting.recordPosition)] = &setting;
    }
    return order;
}();

// The six sizes kept per breakpoint, in the order of the breakpoint value text.
inline constexpr int CTesseraExtension::*g_BreakpointMembers[] = {
    &E::m_nFontSize,       &E::m_nIconSize, &E::m_nLineHeight,
    &E::m_nSublevelIndent, &E::m_nPadding,  &E::m_nTextIndent,
};
} // namespace SettingsTable

// The row of a member; the table holds a row for every member it is asked about.
constexpr const SettingInfo& SettingRow(SettingMember member)
{
    for (const SettingInfo& setting : SettingsTable::g_Settings)
        if (setting.member == member)
            return setting;
    throw "not a setting of the table";
}

using SettingsTable::g_BreakpointMembers;
using SettingsTable::g_RecordOrder;
using SettingsTable::g_Settings;

// The object's current six breakpoint sizes, and setting them.
inline BreakpointSizes GetBreakpointSizes(const CTesseraExtension& object)
{
    BreakpointSizes sizes;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = object.*g_BreakpointMembers[i];
    return sizes;
}
inline void SetBreakpointSizes(CTesseraExtension& object, const BreakpointSizes& sizes)
{
    for (std::size_t i = 0; i < sizes.size(); ++i)
        object.*g_BreakpointMembers[i] = sizes[i];
}
