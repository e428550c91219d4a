// The stored settings of a listing under the names "show" and "set" give them. The host reaches
// the members directly: they are public data of the class, addressed by offset, so no symbol of the
// module is needed.
#pragma once

#include "SettingValues.h"

#include "extension/Settings.h"

#include <string>
#include <string_view>
#include <vector>

// Null for an unknown name.
const SettingInfo* FindSetting(std::string_view hostName);

struct SettingAssignment
{
    const SettingInfo* setting;
    SettingValue value;
};

// "NAME=VALUE"; throws HostError naming the fault: no "=", an unknown name, or a value not of
// the setting's form.
SettingAssignment ParseSettingAssignment(std::string_view text);

// The values of the setting that have names: its codes' names, or for a colour "none" and the CSS
// colour keywords; none for other kinds.
std::vector<std::string> NamedSettingValues(const SettingInfo& setting);

// Throws HostError naming the first character of the family that the style sheet would write as an
// escape (markup, PHP, the end of a declaration, a control character...), after `source` when given.
void RequirePlainFontFamily(const CString& family, const std::string& source);

SettingValue ReadSettingValue(const CTesseraExtension& object, const SettingInfo& setting);
// The value as "show" prints it.
std::string ReadSetting(const CTesseraExtension& object, const SettingInfo& setting,
                        CodeForm form = CodeForm::Names);

// Fields the object only stores and reports (reserved, display-mode): no sheet edits them and no
// published text depends on them, so "show" leaves them out.
bool IsInternalSetting(const SettingInfo& setting);

// The six sizes the object records per breakpoint of the page; every other setting belongs to the
// base layout.
bool IsKeptPerBreakpoint(const SettingInfo& setting);
// The setting's default as "show" prints it.
std::string FormatSettingDefault(const SettingInfo& setting);
void ApplySetting(CTesseraExtension& object, const SettingAssignment& assignment);
