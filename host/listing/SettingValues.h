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

// nullopt when the text is not of the setting's form. Text takes the escapes
// EscapeControlCharacters writes; a code its name, ignoring case, or its number, as documents
// written before the names have it; a colour #RRGGBB, #RGB, a CSS colour name (ignoring case and
// blanks, so the property sheet's "Midnight Blue" too) or none. A number's range is the setting
// rules' to check.
std::optional<SettingValue> ParseSettingValue(const SettingInfo& setting, std::string_view text);
// The form the setting takes, for messages and help: "0 or 1", "a whole number from 0 to 99", ...
std::string DescribeSettingForm(const SettingInfo& setting);

enum class CodeForm
{
    Names,   // as people read them: overflow=auto
    Numbers, // as the record stores them: overflow=3
};
// Flags read 0 or 1, codes their name (a number without a name as the number), colours #RRGGBB
// with red first (none for CLR_NONE), text with its control characters escaped.
std::string FormatSettingValue(const SettingInfo& setting, const SettingValue& value,
                               CodeForm form = CodeForm::Names);
// A text value as "show" prints it.
std::string FormatTextValue(const CString& text);

// UTF-8 text on one line: each control character (U+0000 to U+001F, U+007F to U+009F) as "\xHH",
// and a backslash that "x" follows as "\x5C", so the text reads back unchanged; any other
// backslash, as in "files\docs\", stays as it is.
std::string EscapeControlCharacters(std::string_view text);
// The text with each "\xHH" that names a control character or a backslash decoded (hexadecimal
// digits in either case); other text is kept.
std::string UnescapeControlCharacters(std::string_view text);
