/*
 * Connects setting names to the members of the page object. A row of g_Settings carries a pointer
 * to its member, so reading, writing and comparing go through that pointer with no code per
 * setting. Text from the command line passes through ParseSettingAssignment, which looks up the
 * row and converts the value, and then through ApplySetting, which writes it. Parsing changes no
 * object, so a faulty assignment throws before anything is written.
 */
#include "SettingNames.h"

#include "CssColorNames.h"
#include "host/base/ClosestNames.h"
#include "host/base/HostError.h"

#include "output/CssFontFamily.h"

#include <algorithm>

namespace
{
using E = CTesseraExtension;
} // namespace

// The match is exact, case included. The result points at the table row itself, not a copy, and
// SettingRules relies on that when it works out a row's index by subtracting g_Settings.
const SettingInfo* FindSetting(std::string_view hostName)
{
    auto found = std::find_if(std::begin(g_Settings), std::end(g_Settings),
                              [&](const SettingInfo& setting) { return setting.hostName == hostName; });
    return found == std::end(g_Settings) ? nullptr : &*found;
}

std::vector<std::string> NamedSettingValues(const SettingInfo& setting)
{
    std::vector<std::string> names;
    if (setting.kind == SettingKind::Code)
        for (std::string_view name : setting.domain.codeNames)
            names.emplace_back(name);
    else if (setting.kind == SettingKind::Colour)
    {
        names.emplace_back("none");
        for (const CssColorName& colour : g_CssColorNames)
            names.emplace_back(colour.name);
    }
    return names;
}

SettingAssignment ParseSettingAssignment(std::string_view text)
{
    // Only the first "=" separates, so a value may contain more: "name=a=b" gives the value "a=b".
    // Nothing after the sign is an empty value, which a text setting accepts.
    size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        throw HostError("'" + std::string(text) + "' is not NAME=VALUE");
    std::string_view name = text.substr(0, equals);
    std::string_view value = text.substr(equals + 1);
    const SettingInfo* setting = FindSetting(name);
    if (!setting)
    {
        std::vector<std::string> names;
        for (const SettingInfo& each : g_Settings)
            names.emplace_back(each.hostName);
        std::string hint = DidYouMean(name, names);
        throw HostError("unknown setting '" + std::string(name) + "'" +
                        (hint.empty() ? "; 'brindle set --help' lists the settings" : hint));
    }
    std::optional<SettingValue> parsed = ParseSettingValue(*setting, value);
    // For number, text and flag settings the list of named values is empty, leaving DidYouMean no
    // candidates.
    if (!parsed)
        throw HostError(std::string(name) + ": '" + std::string(value) + "' is not " +
                        DescribeSettingForm(*setting) + DidYouMean(value, NamedSettingValues(*setting)));
    // The font family is valid as text but has a further rule, so it is checked once the value is
    // known to parse. The empty source leaves out the message's prefix.
    if (setting->member == SettingMember(&E::m_strFontFamily))
        RequirePlainFontFamily(std::get<CString>(*parsed), "");
    return {setting, *parsed};
}

void RequirePlainFontFamily(const CString& family, const std::string& source)
{
    std::optional<WCHAR> escaped = FirstEscapedFontFamilyCharacter(family);
    if (!escaped)
        return;
    // Both the character and the family are escaped, so a control character reaches the message as
    // visible text such as \x0A.
    std::string shown = EscapeControlCharacters(CString(*escaped).ToUtf8());
    throw HostError((source.empty() ? "" : source + ": ") + "font-family: '" +
                    EscapeControlCharacters(family.ToUtf8()) + "' holds '" + shown +
                    "', which a font family cannot hold (it would end the style sheet's value); use "
                    "names, or quoted names, separated by commas");
}

SettingValue ReadSettingValue(const CTesseraExtension& object, const SettingInfo& setting)
{
    // The visit supplies the member pointer with its real type, so the value holds the same
    // alternative as the member. Snapshots compare such values directly.
    return std::visit([&](auto member) { return SettingValue(object.*member); }, setting.member);
}

std::string ReadSetting(const CTesseraExtension& object, const SettingInfo& setting, CodeForm form)
{
    return FormatSettingValue(setting, ReadSettingValue(object, setting), form);
}

void ApplySetting(CTesseraExtension& object, const SettingAssignment& assignment)
{
    std::visit(
        [&](auto member)
        {
            using Value = std::remove_reference_t<decltype(object.*member)>;
            // The value must hold exactly the member's type, or std::get throws
            // std::bad_variant_access. Only the member changes here; recording a size under the
            // active breakpoint is the separate StoreBreakpointData step.
            object.*member = std::get<Value>(assignment.value);
        },
        assignment.setting->member);
}

bool IsInternalSetting(const SettingInfo& setting)
{
    // Members are compared, not names, so renaming a row does not affect this. Variant equality
    // also requires the same alternative, so a member of another type cannot match.
    return setting.member == SettingMember(&E::m_nReserved) ||
           setting.member == SettingMember(&E::m_nDisplayMode);
}

bool IsKeptPerBreakpoint(const SettingInfo& setting)
{
    return std::any_of(std::begin(g_BreakpointMembers), std::end(g_BreakpointMembers),
                       [&](int CTesseraExtension::*member)
                       { return setting.member == SettingMember(member); });
}

std::string FormatSettingDefault(const SettingInfo& setting)
{
    return std::visit(
        [&](auto value)
        {
            // Text defaults are stored as views, while a SettingValue holds a CString, hence the
            // conversion before formatting.
            if constexpr (std::is_same_v<decltype(value), std::u16string_view>)
                return FormatSettingValue(setting, CString(value));
            else
                return FormatSettingValue(setting, value);
        },
        setting.defaultValue);
}
