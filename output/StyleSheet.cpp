// The listing's style sheet: its box, the guide lines of sub-lists, the entries' fonts and colours,
// collapsed sub-lists, and the folder and file icons as SVG data URLs.
#include "CssFontFamily.h"
#include "PixelSize.h"
#include "TextTemplate.h"

#include "extension/FontStyle.h"
#include "extension/TesseraExtension.h"
#include "platform/TextHelpers.h"

namespace
{
// "$ID$" stays for the host to replace; "#tq_$ID$" is the host's wrapper around the listing.
// Deliberately so, though it reads like a slip: the entry rule "#$ID$ li" takes the folder colour
// with the file style's weight and slant (files get their colour from "#$ID$ a", folders their
// style from ".folder"), and the family name is written without quotes.
constexpr std::u16string_view kStyleSheet = uR"(#tq_$ID$
{
{{boxLines}}   text-align: left;
}
#$ID$
{
   margin: 0;
   padding: {{padding}}px;
}
#$ID$ ul
{
   margin-left: {{halfIconSize}}px;
   padding-left: {{sublevelIndent}}px;
   border-left: 1px dashed {{lineColour}};
}
#$ID$ li
{
   list-style: none;
   color: {{folderColour}};
   font-family: {{fontFamily}};
   font-size: {{fontSize}}px;
   font-weight: {{fileWeight}};
   font-style: {{fileStyle}};
   line-height: {{lineHeight}}px;
}
#$ID$ li ul
{
   height: 0;
   overflow: hidden;
}
#$ID$ li ul.open
{
   height: auto;
}
#$ID$ a
{
   color: {{fileColour}};
   text-decoration: none;
   transition: all 0.2s ease;
}
#$ID$ .folder,
#$ID$ .folder > a
{
   color: {{folderColour}};
   font-weight: {{folderWeight}};
   font-style: {{folderStyle}};
}
#$ID$ li:before
{
   margin-right: {{textIndent}}px;
   content: "";
   height: {{iconSize}}px;
   vertical-align: middle;
   width: {{iconSize}}px;
   background-repeat: no-repeat;
   display: inline-block;
   background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'><path fill='%23{{fileIconColour}}' d='{{fileIcon}}' /></svg>");
   background-position: center center;
   background-size: 90% 90%;
}
#$ID$ li.folder:before
{
   background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'><path fill='%23{{folderIconColour}}' d='{{folderIcon}}' /></svg>");
   background-position: center center;
   background-size: 100% 100%;
}
)";

CString FontWeight(int style)
{
    return IsBoldStyle(style) ? u"bold" : u"normal";
}

CString FontStyle(int style)
{
    return IsItalicStyle(style) ? u"italic" : u"normal";
}

// The colour's six hexadecimal digits: in a data URL the "#" is written as "%23".
CString ColorDigits(COLORREF color)
{
    CString html = ColorToHtml(color);
    html.Replace(u"#", u"");
    return html;
}

// The lines of the wrapper's box that depend on the settings; overflow 0 (visible) writes none.
CString BoxLines(const CTesseraExtension& object)
{
    CString lines;
    if (object.m_clrBackground != CLR_NONE)
        lines += u"   background-color: " + ColorToHtml(object.m_clrBackground) + u";\r\n";
    if (object.m_nBorderWidth > 0)
        lines += u"   border: " + IntToString(object.m_nBorderWidth) + u"px " +
                 ColorToHtml(object.m_clrBorder) + u" solid;\r\n";
    switch (object.m_nOverflow)
    {
    case 1:
        lines += u"   overflow: hidden;\r\n";
        break;
    case 2:
        lines += u"   overflow: scroll;\r\n";
        break;
    case 3:
        lines += u"   overflow: auto;\r\n";
        break;
    }
    return lines;
}
} // namespace

CString CTesseraExtension::GetCSS()
{
    // The file icon is asked for first.
    CString fileIcon = GetIconSVG(m_strFileIcon);
    CString folderIcon = GetIconSVG(m_strFolderIcon);
    return FillTemplate(kStyleSheet, {
                                         {u"boxLines", BoxLines(*this)},
                                         {u"padding", IntToString(m_nPadding)},
                                         {u"halfIconSize", IntToString(m_nIconSize / 2)},
                                         {u"sublevelIndent", IntToString(m_nSublevelIndent)},
                                         {u"lineColour", ColorToHtml(m_clrLine)},
                                         {u"folderColour", ColorToHtml(m_clrFolder)},
                                         {u"fontFamily", CssFontFamilyValue(m_strFontFamily)},
                                         {u"fontSize", PointSizeToPixels(m_nFontSize)},
                                         {u"fileWeight", FontWeight(m_nFileStyle)},
                                         {u"fileStyle", FontStyle(m_nFileStyle)},
                                         {u"lineHeight", IntToString(m_nLineHeight)},
                                         {u"fileColour", ColorToHtml(m_clrFile)},
                                         {u"folderWeight", FontWeight(m_nFolderStyle)},
                                         {u"folderStyle", FontStyle(m_nFolderStyle)},
                                         {u"textIndent", IntToString(m_nTextIndent)},
                                         {u"iconSize", IntToString(m_nIconSize)},
                                         {u"fileIconColour", ColorDigits(m_clrFileIcon)},
                                         {u"fileIcon", fileIcon},
                                         {u"folderIconColour", ColorDigits(m_clrFolderIcon)},
                                         {u"folderIcon", folderIcon},
                                     });
}
