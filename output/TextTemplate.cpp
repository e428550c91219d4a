/*
 * Copies a template in one pass from left to right and appends values without scanning them again,
 * so a "{{" or line feed inside a value comes out unchanged.
 */
#include "TextTemplate.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// The first entry wins when a name occurs twice; the result points into the caller's list.
const CString* FindValue(std::u16string_view name, std::initializer_list<TemplateValue> values)
{
    for (const TemplateValue& value : values)
    {
        if (value.name == name)
            return &value.value;
    }
    return nullptr;
}
} // namespace

CString FillTemplate(std::u16string_view text, std::initializer_list<TemplateValue> values)
{
    CString filled;
    size_t at = 0;
    while (at < text.size())
    {
        if (text[at] == u'\n')
        {
            filled += u"\r\n";
            ++at;
            continue;
        }
        if (text.substr(at, 2) == u"{{")
        {
            size_t end = text.find(u"}}", at + 2);
            // Without closing braces the name is empty and no lookup happens, so this ends in the
            // same abort.
            std::u16string_view name = text.substr(at + 2, end == text.npos ? 0 : end - at - 2);
            const CString* value = end == text.npos ? nullptr : FindValue(name, values);
            if (!value)
            {
                std::fprintf(stderr, "template placeholder {{%s}} has no value\n",
                             CString(name).ToUtf8().c_str());
                std::abort();
            }
            filled += *value;
            at = end + 2;
            continue;
        }
        filled += text[at];
        ++at;
    }
    return filled;
}
