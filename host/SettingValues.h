// The text forms of setting values on the command line and in "show".
#pragma once

#include "platform/CString.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

enum class SettingKind
{
    Text,   // UTF-8 text
    Flag,   // 0 or 1
    Number, // any 32-bit signed whole number
    Code,   // 0, 1, 2 or 3 (font style, overflow)
    Colour, // #RRGGBB, or none for the all-ones "no colour" value
};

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
