#include "SettingRules.h"

#include "IconFontList.h"
#include "SettingNames.h"
#include "host/base/ClosestNames.h"
#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/PageDocument.h"

#include <algorithm>

namespace
{
using E = CTesseraExtension;

struct RuleInput
{
    CTesseraExtension& object;
    const ExportedMembers& members;
    const SettingsSnapshot* before;

    bool Changed(const SettingInfo& row) const
    {
        return !before || (*before)[size_t(&row - g_Settings)] != ReadSettingValue(object, row);
    }
    bool Changed(CString E::*member) const { return Changed(SettingRow(member)); }
};

// Each rule appends its messages; a new rule is one function and one entry of kRules.
using Rule = void (*)(const RuleInput& input, SettingFaults& faults);

std::string Shown(const CString& text)
{
    return FormatTextValue(text);
}

bool IsListedIconFont(const CTesseraExtension& object)
{
    CStringArray fonts = ListIconFonts(object.m_strFontLibraryFolder);
    return std::find(fonts.begin(), fonts.end(), object.m_strIconFont) != fonts.end();
}

// The published page draws its icons from a font of the font library alone; any other name gives
// empty icons.
void CheckIconFont(const RuleInput& input, SettingFaults& faults)
{
    const CString& font = input.object.m_strIconFont;
    if (!input.Changed(&E::m_strIconFont) || IsListedIconFont(input.object))
        return;
    std::vector<std::string> fonts = IconFontNames(input.object.m_strFontLibraryFolder);
    std::string hint = DidYouMean(font.ToUtf8(), fonts);
    std::string all;
    for (const std::string& name : fonts)
        all += (all.empty() ? "" : ", ") + name;
    faults.refused.push_back("icon-font: '" + Shown(font) + "' is not an icon font of the font library" +
                             (hint.empty() ? "; the fonts there are: " + all : hint));
}

// An icon is drawn when the icon font's map names it exactly, case counting, as the published
// style sheet looks it up. A change of font puts both icon names to the test, as the new font may
// lack them; a name kept from before is only warned about, so the font can be changed first and
// the icons chosen from its own list next.
void CheckIconNames(const RuleInput& input, SettingFaults& faults)
{
    CTesseraExtension& object = input.object;
    if (!IsListedIconFont(object))
        return;
    const bool fontChanged = input.Changed(&E::m_strIconFont);
    std::vector<std::string> icons;
    for (CString E::*member : {&E::m_strFolderIcon, &E::m_strFileIcon})
    {
        const bool nameChanged = input.Changed(member);
        if (!fontChanged && !nameChanged)
            continue;
        if (icons.empty())
        {
            CStringArray entries;
            (object.*input.members.GetIconFontMap)(object.m_strIconFont, entries);
            for (const CString& entry : entries)
                icons.push_back(SplitIconMapEntry(entry).first.ToUtf8());
        }
        const std::string name = (object.*member).ToUtf8();
        if (std::find(icons.begin(), icons.end(), name) != icons.end())
            continue;
        const std::string font = object.m_strIconFont.ToUtf8();
        std::string hint = DidYouMean(name, icons);
        (nameChanged ? faults.refused : faults.warned)
            .push_back(std::string(SettingRow(member).hostName) + ": '" + Shown(object.*member) +
                       "' is not an icon of " + font +
                       (hint.empty() ? "; 'brindle icons \"" + font + "\"' lists them" : hint));
    }
}

// Numbers and codes within what the property sheet's controls can give: a font size from its list,
// the other sizes from their up-down controls, a code one of its names. Outside, the published
// page shows what no one chose (a font size of -5 comes out as 8 px).
void CheckRangesOf(const RuleInput& input, SettingFaults& faults, bool sizesOnly)
{
    for (const SettingInfo& setting : g_Settings)
    {
        if ((setting.kind != SettingKind::Number && setting.kind != SettingKind::Code) ||
            (sizesOnly && !IsKeptPerBreakpoint(setting)) || !input.Changed(setting))
            continue;
        const int value = std::get<int>(ReadSettingValue(input.object, setting));
        if (value < setting.domain.lowest || value > setting.domain.highest)
            faults.refused.push_back(std::string(setting.hostName) + ": " + std::to_string(value) +
                                     " is out of range; it takes " + DescribeSettingForm(setting));
    }
}

void CheckRanges(const RuleInput& input, SettingFaults& faults)
{
    CheckRangesOf(input, faults, false);
}

constexpr Rule kRules[] = {CheckRanges, CheckIconFont, CheckIconNames};
} // namespace

SettingsSnapshot TakeSettingsSnapshot(const CTesseraExtension& object)
{
    SettingsSnapshot snapshot;
    for (const SettingInfo& setting : g_Settings)
        snapshot.push_back(ReadSettingValue(object, setting));
    return snapshot;
}

SettingFaults CheckSettings(CTesseraExtension& object, const ExportedMembers& members,
                            const SettingsSnapshot* before)
{
    SettingFaults faults;
    for (Rule rule : kRules)
        rule({object, members, before}, faults);
    return faults;
}

std::vector<std::string> RefuseFaultySettings(CTesseraExtension& object, const ExportedMembers& members,
                                              const SettingsSnapshot& before)
{
    SettingFaults faults = CheckSettings(object, members, &before);
    if (faults.refused.empty())
        return faults.warned;
    std::string message;
    for (const std::string& fault : faults.refused)
        message += (message.empty() ? "" : "\n") + fault;
    throw HostError(message);
}

namespace
{
// The range faults of the sizes of each breakpoint the listing recorded, each starting "breakpoint
// N: ". Only the six sizes differ at a breakpoint, so the ranges are the rule to apply there.
std::vector<std::string> FindBreakpointRangeFaults(CTesseraExtension& object, const ExportedMembers& members)
{
    std::vector<std::string> faults;
    const BreakpointSizes base = GetBreakpointSizes(object);
    const int layout = object.m_nBreakpoint;
    for (const auto& [key, stored] : object.m_mapBreakpoints)
    {
        std::optional<int> index = ParseInt32(key.ToUtf8());
        if (!index || *index == kBaseLayout)
            continue;
        SetBreakpointSizes(object, base);
        object.LoadBreakpointData(*index, 0);
        SettingFaults atBreakpoint;
        CheckRangesOf({object, members, nullptr}, atBreakpoint, true);
        for (const std::string& fault : atBreakpoint.refused)
            faults.push_back("breakpoint " + std::to_string(*index) + ": " + fault);
    }
    // As it was: loading the base layout's entry could change sizes a record holds apart from it.
    SetBreakpointSizes(object, base);
    object.m_nBreakpoint = layout;
    return faults;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
} // namespace

std::vector<std::string> FindHeldFaults(CTesseraExtension& object, const ExportedMembers& members)
{
    return Joined(CheckSettings(object, members, nullptr).refused,
                  FindBreakpointRangeFaults(object, members));
}

std::vector<std::string> FindRangeFaults(CTesseraExtension& object, const ExportedMembers& members)
{
    SettingFaults atBase;
    CheckRanges({object, members, nullptr}, atBase);
    return Joined(atBase.refused, FindBreakpointRangeFaults(object, members));
}
