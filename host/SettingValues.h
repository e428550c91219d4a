// The text forms of setting values on the command line and in "show".
#pragma once

#include "extension/Settings.h"
#include "platform/CString.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Text settings hold CString, flags, numbers and codes int, colours COLORREF (0x00BBGGRR).
using SettingValue = std::variant<CString, int, COLORREF>;

constexpr COLORREF kNoColour = 0xFFFFFFFF;

// nullopt when the text is not of the kind's form.
std::optional<SettingValue> ParseSettingValue(SettingKind kind, std::string_view text);
// The form a kind accepts, for messages: "0 or 1", "#RRGGBB or none", ...
std::string_view DescribeSettingKind(SettingKind kind);
// Flags read 0 or 1, colours #RRGGBB with red first (none for kNoColour).
std::string FormatSettingValue(SettingKind kind, const SettingValue& value);

bool IsValidUtf8(std::string_view text);
