// Published texts are written in the source as raw-string templates, so they read as the text the
// page gets: each "{{name}}" is replaced by its value and each line end becomes CR LF.
#pragma once

#include "platform/CString.h"

#include <initializer_list>
#include <string_view>

struct TemplateValue
{
    std::u16string_view name;
    CString value;
};

// A placeholder whose name has no value is a fault in the template and stops the program, so a
// typo cannot reach a published page.
CString FillTemplate(std::u16string_view text, std::initializer_list<TemplateValue> values);
