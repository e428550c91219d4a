// The names under which "show" and "set" name the stored settings of a listing, each tied to
// its member of the page object. The host reaches the members directly: they are public data
// of the class, addressed by offset, so no symbol of the module is needed.
#pragma once

#include "SettingValues.h"

#include "extension/TesseraExtension.h"

#include <span>
#include <string_view>

struct SettingName
{
    std::string_view name;
    SettingKind kind;
    std::variant<CString CTesseraExtension::*, int CTesseraExtension::*, COLORREF CTesseraExtension::*>
        member;
};

// Every stored setting, in the order "show" prints them.
std::span<const SettingName> SettingNames();
// Null for an unknown name.
const SettingName* FindSettingName(std::string_view name);

struct SettingAssignment
{
    const SettingName* setting;
    SettingValue value;
};

// "NAME=VALUE"; throws HostError naming the fault: no "=", an unknown name, or a value not of
// the setting's form.
SettingAssignment ParseSettingAssignment(std::string_view text);

std::string ReadSetting(const CTesseraExtension& object, const SettingName& setting);
void ApplySetting(CTesseraExtension& object, const SettingAssignment& assignment);
