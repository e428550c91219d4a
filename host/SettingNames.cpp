/*
 * Ties each setting's name and kind to a member of the page object in one table, which lookup,
 * reading and assignment go through. A text is first parsed into a table entry and a value;
 * ApplySetting then stores that value in an object. The table is static, so the entry pointers
 * stay valid for the whole run.
 */
#include "SettingNames.h"

#include "HostError.h"

#include <algorithm>

namespace
{
using E = CTesseraExtension;
using enum SettingKind;

// Kind and member type must agree: Text with CString, Colour with COLORREF, the other kinds with
// int. The compiler does not check this; a mismatched entry would surface in ApplySetting.
const SettingName kSettingNames[] = {
    {"folder", Text, &E::m_strFolder},
    {"file-types", Text, &E::m_strFileTypes},
    {"target", Text, &E::m_strTarget},
    {"expand-tree", Flag, &E::m_bExpandTree},
    {"font-family", Text, &E::m_strFontFamily},
    {"font-size", Number, &E::m_nFontSize},
    {"folder-color", Colour, &E::m_clrFolder},
    {"background-color", Colour, &E::m_clrBackground},
    {"file-color", Colour, &E::m_clrFile},
    {"folder-icon-color", Colour, &E::m_clrFolderIcon},
    {"file-icon-color", Colour, &E::m_clrFileIcon},
    {"line-color", Colour, &E::m_clrLine},
    {"border-color", Colour, &E::m_clrBorder},
    {"border-width", Number, &E::m_nBorderWidth},
    {"folder-style", Code, &E::m_nFolderStyle},
    {"file-style", Code, &E::m_nFileStyle},
    {"overflow", Code, &E::m_nOverflow},
    {"reserved", Number, &E::m_nReserved},
    {"folder-icon", Text, &E::m_strFolderIcon},
    {"file-icon", Text, &E::m_strFileIcon},
    {"icon-size", Number, &E::m_nIconSize},
    {"display-mode", Number, &E::m_nDisplayMode},
    {"line-height", Number, &E::m_nLineHeight},
    {"sublevel-indent", Number, &E::m_nSublevelIndent},
    {"padding", Number, &E::m_nPadding},
    {"text-indent", Number, &E::m_nTextIndent},
    {"icon-font", Text, &E::m_strIconFont},
    {"skip-font-library", Flag, &E::m_bSkipFontLibrary},
};
} // namespace

std::span<const SettingName> SettingNames()
{
    return kSettingNames;
}

const SettingName* FindSettingName(std::string_view name)
{
    auto found = std::find_if(std::begin(kSettingNames), std::end(kSettingNames),
                              [&](const SettingName& setting) { return setting.name == name; });
    return found == std::end(kSettingNames) ? nullptr : &*found;
}

SettingAssignment ParseSettingAssignment(std::string_view text)
{
    // The first "=" splits, so a value may hold more of them: "target=a=b" sets "target" to "a=b".
    size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        throw HostError("'" + std::string(text) + "' is not NAME=VALUE");
    std::string_view name = text.substr(0, equals);
    std::string_view value = text.substr(equals + 1);
    const SettingName* setting = FindSettingName(name);
    if (!setting)
        throw HostError("unknown setting '" + std::string(name) + "'");
    // The setting's kind decides which form the value must have, so the name is looked up first.
    std::optional<SettingValue> parsed = ParseSettingValue(setting->kind, value);
    if (!parsed)
        throw HostError(std::string(name) + ": '" + std::string(value) + "' is not " +
                        std::string(DescribeSettingKind(setting->kind)));
    return {setting, *parsed};
}

std::string ReadSetting(const CTesseraExtension& object, const SettingName& setting)
{
    // The visit picks the member's type, but an int may be a Flag, a Number or a Code, so the kind
    // is passed on for the formatting.
    return std::visit([&](auto member)
                      { return FormatSettingValue(setting.kind, SettingValue(object.*member)); },
                      setting.member);
}

void ApplySetting(CTesseraExtension& object, const SettingAssignment& assignment)
{
    std::visit(
        [&](auto member)
        {
            using Value = std::remove_reference_t<decltype(object.*member)>;
            // Value is the member's plain type, without the reference. std::get throws
            // std::bad_variant_access when the assignment holds another type, so nothing is
            // converted silently.
            object.*member = std::get<Value>(assignment.value);
        },
        assignment.setting->member);
}
