/*
 * Packs the sizes into text and reads them back by position, so a field's place decides which size
 * it sets.
 */
#include "BreakpointValue.h"

#include "platform/TextHelpers.h"

CString FormatBreakpointValue(const BreakpointSizes& sizes)
{
    CString value;
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        if (i > 0)
            value += u'|';
        value += IntToString(sizes[i]);
    }
    return value;
}

void ParseBreakpointValue(const CString& value, BreakpointSizes& sizes)
{
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        CString field;
        // A skipped field keeps the caller's size: "12||30" changes only the first and third.
        if (AfxExtractSubString(field, value, static_cast<int>(i), u'|') && !field.IsEmpty())
            sizes[i] = WideToInt(field);
    }
}
