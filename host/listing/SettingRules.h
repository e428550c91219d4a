// Rules for setting values the published page cannot show as meant, such as an icon font the font
// library lacks. Where the host takes new values (set, the property sheet of `properties` and the
// studio) it refuses those the rules reject; values a document already holds stay as they are, the
// object has its own fallbacks for them, and publish warns about them.
#pragma once

#include "ExportedMembers.h"
#include "SettingValues.h"

#include <string>
#include <vector>

// A listing's settings at one moment, one value per row of g_Settings.
using SettingsSnapshot = std::vector<SettingValue>;
SettingsSnapshot TakeSettingsSnapshot(const CTesseraExtension& object);

// One message per fault, each starting with the setting's name.
struct SettingFaults
{
    std::vector<std::string> refused; // values that changed and cannot be taken
    std::vector<std::string> warned;  // values that stayed, but that a changed one makes faulty
};

// With `before`, values that differ from it are refused when faulty, and values a changed one
// decides about (the icon names after a change of icon font) are warned about. Without it, every
// faulty value counts as refused.
SettingFaults CheckSettings(CTesseraExtension& object, const ExportedMembers& members,
                            const SettingsSnapshot* before);

// Throws HostError with every refusal CheckSettings finds against `before`, one a line; returns
// its warnings.
std::vector<std::string> RefuseFaultySettings(CTesseraExtension& object, const ExportedMembers& members,
                                              const SettingsSnapshot& before);

// Every value the rules reject that the object holds: at the base layout, then the sizes of each
// breakpoint it recorded, those starting "breakpoint N: ". The object is left as it was.
std::vector<std::string> FindHeldFaults(CTesseraExtension& object, const ExportedMembers& members);
// The same for the ranges alone: faults that no font library can mend.
std::vector<std::string> FindRangeFaults(CTesseraExtension& object, const ExportedMembers& members);
