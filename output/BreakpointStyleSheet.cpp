// The rules of the style sheet that use the six sizes, with a breakpoint's own sizes.
#include "PixelSize.h"
#include "TextTemplate.h"

#include "extension/BreakpointValue.h"
#include "extension/Settings.h"
#include "extension/TesseraExtension.h"
#include "platform/TextHelpers.h"

namespace
{
constexpr std::u16string_view kBreakpointStyleSheet = uR"(#$ID$
{
   padding: {{padding}}px;
}
#$ID$ ul
{
   margin-left: {{halfIconSize}}px;
   padding-left: {{sublevelIndent}}px;
}
#$ID$ li:before
{
   margin-right: {{textIndent}}px;
   height: {{iconSize}}px;
   width: {{iconSize}}px;
}
#$ID$ li
{
   font-size: {{fontSize}}px;
   line-height: {{lineHeight}}px;
}
)";
} // namespace

// Sizes the breakpoint's entry leaves empty, and all six without an entry, are the current ones;
// the members are not changed.
CString CTesseraExtension::GetBreakPointCSS(int, int, int breakpoint, int)
{
    BreakpointSizes sizes = GetBreakpointSizes(*this);
    CString value;
    if (m_mapBreakpoints.Lookup(IntToString(breakpoint), value))
        ParseBreakpointValue(value, sizes);
    const auto [fontSize, iconSize, lineHeight, sublevelIndent, padding, textIndent] = sizes;
    return FillTemplate(kBreakpointStyleSheet, {
                                                   {u"padding", IntToString(padding)},
                                                   {u"halfIconSize", IntToString(iconSize / 2)},
                                                   {u"sublevelIndent", IntToString(sublevelIndent)},
                                                   {u"textIndent", IntToString(textIndent)},
                                                   {u"iconSize", IntToString(iconSize)},
                                                   {u"fontSize", PointSizeToPixels(fontSize)},
                                                   {u"lineHeight", IntToString(lineHeight)},
                                               });
}
