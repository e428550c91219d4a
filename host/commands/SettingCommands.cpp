// brindle show and set: a listing's settings read and changed.
#include "Commands.h"

#include "host/base/Numbers.h"
#include "host/listing/HostedListing.h"
#include "host/listing/SettingNames.h"
#include "host/listing/SettingValues.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace
{
// The six sizes the object holds now as NAME=VALUE, each after `separator`.
std::string FormatBreakpointSizes(const CTesseraExtension& object, const std::string& separator)
{
    std::string text;
    // Each entry starts with the separator, the first one too, so the text is empty only if no
    // setting is kept per breakpoint.
    for (const SettingInfo& setting : g_Settings)
        if (IsKeptPerBreakpoint(setting))
            text += separator + std::string(setting.hostName) + "=" + ReadSetting(object, setting);
    return text;
}

// "breakpoint 0, max-width 768px: font-size=9 icon-size=18 ..." for each breakpoint the listing
// recorded sizes for, each as the object applies them over the base layout's.
void WriteRecordedBreakpoints(CTesseraExtension& object, const PageDocument& document)
{
    // Taken before the loop, because showing a breakpoint means loading it into the object itself.
    // The object must still hold the base layout's sizes when this function is called.
    const BreakpointSizes base = GetBreakpointSizes(object);
    for (const auto& [key, stored] : object.m_mapBreakpoints)
    {
        std::string label = "breakpoint " + EscapeControlCharacters(key.ToUtf8());
        // A key that is no number leaves the index empty. An empty index equals no page breakpoint
        // and not the base layout either, so such a key is labelled as not a breakpoint of the
        // page.
        std::optional<int> index = ParseInt32(key.ToUtf8());
        auto page = std::find_if(document.breakpoints.begin(), document.breakpoints.end(),
                                 [&](const PageBreakpoint& each) { return index == each.index; });
        if (index == kBaseLayout)
            label += ", the base layout";
        else if (page != document.breakpoints.end())
            label += ", max-width " + std::to_string(page->maxWidth) + "px";
        else
            label += ", not a breakpoint of the page";
        // Without a number there is nothing to load, so the stored text is shown as it stands,
        // with control characters escaped to keep them off the terminal.
        if (!index)
        {
            WriteOut(label + ": " + EscapeControlCharacters(stored.ToUtf8()) + "\n");
            continue;
        }
        // Back to the base sizes before each load. Otherwise a size this breakpoint does not
        // record would show the value left by the one before it.
        SetBreakpointSizes(object, base);
        object.LoadBreakpointData(*index, 0);
        WriteOut(label + ":" + FormatBreakpointSizes(object, " ") + "\n");
    }
    // The object goes back to the base layout, not left at the last breakpoint shown.
    SetBreakpointSizes(object, base);
    object.LoadBreakpointData(kBaseLayout, 0);
}
} // namespace

void RunShow(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    // Kept beside the parsed number because the option's presence picks the form of the output:
    // naming the base layout explicitly still prints the sizes alone.
    const std::optional<std::string> breakpointGiven = line.Value("breakpoint");
    const int breakpoint = ParseBreakpoint(line);
    OpenedPage page(HostOptionsOf(line), path, ChosenListing(line));
    auto& [host, document, listings] = page;
    RequireBreakpoint(document, path, breakpoint);
    CTesseraExtension& object = listings.front().second->Object();
    if (breakpointGiven)
    {
        object.LoadBreakpointData(breakpoint, 0);
        // With a newline as separator the text begins with an empty line, which substr(1) cuts
        // off. This needs at least one setting kept per breakpoint, as substr(1) throws on an
        // empty text.
        WriteOut(FormatBreakpointSizes(object, "\n").substr(1) + "\n");
        return;
    }
    const CodeForm form = line.Has("codes") ? CodeForm::Numbers : CodeForm::Names;
    for (const SettingInfo& setting : g_Settings)
        if (!IsInternalSetting(setting))
            WriteOut(std::string(setting.hostName) + "=" + ReadSetting(object, setting, form) + "\n");
    WriteRecordedBreakpoints(object, document);
    std::string widths;
    for (const PageBreakpoint& each : document.breakpoints)
    {
        // Two breakpoints of 1024 and 768 give "1024,768"; a page without breakpoints gives an
        // empty value, and the line is still printed.
        if (!widths.empty())
            widths += ',';
        widths += std::to_string(each.maxWidth);
    }
    WriteOut("page-breakpoints=" + widths + "\n");
    WriteOut("page-lang=" + document.language + "\n");
    WriteOut(kPageCacheSetting + "=" + (document.cache ? "on" : "off") + "\n");
}

void RunSet(const CommandLine& line)
{
    // All operands are parsed before EditListing is called, so a malformed one ends the command
    // before any setting is applied. Operand 0 is the document, hence the loop from 1.
    std::vector<SettingAssignment> assignments;
    std::optional<bool> cache;
    for (size_t i = 1; i < line.operands.size(); ++i)
    {
        const std::string& operand = line.operands[i];
        // This setting belongs to the page, not to the listing, so it is kept apart from the
        // assignments. The "=" is part of the match; if it is given more than once, the last value
        // counts.
        if (operand.starts_with(kPageCacheSetting + "="))
        {
            std::string value = operand.substr(kPageCacheSetting.size() + 1);
            if (value != "on" && value != "off")
                throw HostError(kPageCacheSetting + ": '" + value + "' is not on or off");
            cache = value == "on";
        }
        else
            assignments.push_back(ParseSettingAssignment(operand));
    }
    const int breakpoint = ParseBreakpoint(line);
    auto editPage = [&](PageDocument& document)
    {
        // Compared before the assignment below, which would make both sides equal. Giving "on" for
        // a page that already has it on counts as no change, as does not giving the setting.
        bool changed = cache && document.cache != *cache;
        if (cache)
            document.cache = *cache;
        return changed;
    };
    EditListing(
        line,
        [&](const Host&, HostedListing& listing)
        {
            for (const SettingAssignment& assignment : assignments)
            {
                ApplySetting(listing.Object(), assignment);
                // A setting shared by all layouts is still applied when a breakpoint was named;
                // the note goes to standard error and the command carries on.
                if (breakpoint != kBaseLayout && !IsKeptPerBreakpoint(*assignment.setting))
                    std::fprintf(stderr,
                                 "brindle: note: %.*s is not kept per breakpoint; it changed the base "
                                 "layout, for every breakpoint\n",
                                 static_cast<int>(assignment.setting->hostName.size()),
                                 assignment.setting->hostName.data());
            }
            // Once, after the loop, so that what is stored includes the sizes set by all the
            // assignments.
            listing.StoreBreakpointData();
        },
        editPage);
}
