// The text forms of setting values on the command line and in "show".
#pragma once

#include "extension/Settings.h"
#include "host/base/Utf8Text.h"
#include "platform/CString.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Text settings hold CString, flags, numbers and codes int, colours COLORREF (0x00BBGGRR).
using SettingValue = std::variant<CString, int, COLORREF>;

// nullopt when the text is not of the kind's form. Text takes the escapes EscapeControlCharacters
// writes.
std::optional<SettingValue> ParseSettingValue(SettingKind kind, std::string_view text);
// The form a kind accepts, for messages: "0 or 1", "#RRGGBB or none", ...
std::string_view DescribeSettingKind(SettingKind kind);
// Flags read 0 or 1, colours #RRGGBB with red first (none for CLR_NONE), text with its control
// characters escaped.
std::string FormatSettingValue(SettingKind kind, const SettingValue& value);

// UTF-8 text on one line: each control character (U+0000 to U+001F, U+007F to U+009F) as "\xHH",
// and a backslash that "x" follows as "\x5C", so the text reads back unchanged; any other
// backslash, as in "files\docs\", stays as it is.
std::string EscapeControlCharacters(std::string_view text);
// The text with each "\xHH" that names a control character or a backslash decoded (hexadecimal
// digits in either case); other text is kept.
std::string UnescapeControlCharacters(std::string_view text);
