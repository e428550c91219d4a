// The published style sheets, byte for byte.
#include "extension/TesseraExtension.h"
#include "output/CssFontFamily.h"
#include "output/PixelSize.h"
#include "support/PrintCString.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
// The texts below are written with LF; the published ones end their lines in CR LF.
std::string Crlf(std::string_view text)
{
    // The input must hold bare LF only: "a\nb" becomes "a\r\nb", but a text that already had CR LF
    // would get a second CR.
    std::string crlf;
    for (char ch : text)
    {
        if (ch == '\n')
            crlf += '\r';
        crlf += ch;
    }
    return crlf;
}

// The default settings' style sheet; the icons' path data stand as FILE-ICON and FOLDER-ICON.
constexpr std::string_view kDefaultStyleSheet = R"(#tq_$ID$
{
   background-color: #FFFFFF;
   overflow: auto;
   text-align: left;
}
#$ID$
{
   margin: 0;
   padding: 10px;
}
#$ID$ ul
{
   margin-left: 10px;
   padding-left: 10px;
   border-left: 1px dashed #D3D3D3;
}
#$ID$ li
{
   list-style: none;
   color: #777777;
   font-family: Arial;
   font-size: 13px;
   font-weight: normal;
   font-style: normal;
   line-height: 24px;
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
   color: #888888;
   text-decoration: none;
   transition: all 0.2s ease;
}
#$ID$ .folder,
#$ID$ .folder > a
{
   color: #777777;
   font-weight: bold;
   font-style: normal;
}
#$ID$ li:before
{
   margin-right: 5px;
   content: "";
   height: 20px;
   vertical-align: middle;
   width: 20px;
   background-repeat: no-repeat;
   display: inline-block;
   background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'><path fill='%23D3D3D3' d='FILE-ICON' /></svg>");
   background-position: center center;
   background-size: 90% 90%;
}
#$ID$ li.folder:before
{
   background-image: url("data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'><path fill='%23F4D26E' d='FOLDER-ICON' /></svg>");
   background-position: center center;
   background-size: 100% 100%;
}
)";

// The searched text must occur exactly once, so that a change can't land in the wrong rule
// unnoticed. Both checks are non-fatal: with no match the text comes back unchanged, with several
// only the first is replaced. When nothing is found, at + 1 wraps to 0 and the second search also
// finds nothing, so just one failure is reported.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << "more than one " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// An object whose icons resolve in the pinned Font Awesome font.
class StyleSheet : public testing::Test
{
protected:
    // Runs before each test of the fixture. A test that assigns a new object to the member loses
    // this setting and has to make the call again.
    StyleSheet() { object.SetFontLibraryFolder(u"", CString::FromUtf8(BRINDLE_FONTAWESOME_FOLDER)); }

    // The default text with the object's own icons, then each replacement in turn.
    std::string Expected(std::initializer_list<std::pair<std::string_view, std::string_view>> changes)
    {
        // The line ends are converted before any replacement, so the searched texts need the same
        // conversion: a multi-line one with bare LF would never match.
        std::string text = Crlf(kDefaultStyleSheet);
        // The changes are applied while the icons are still short placeholders, so a searched text
        // can't match inside path data. Later changes see the result of earlier ones, and their
        // order can matter.
        for (const auto& [from, to] : changes)
            text = Replaced(text, Crlf(from), Crlf(to));
        // The icon names are read from the object at this moment, so Expected has to be called
        // after the test has changed its settings.
        text = Replaced(text, "FILE-ICON", object.GetIconSVG(object.m_strFileIcon).ToUtf8());
        return Replaced(text, "FOLDER-ICON", object.GetIconSVG(object.m_strFolderIcon).ToUtf8());
    }

    CTesseraExtension object;
};
} // namespace

TEST_F(StyleSheet, DefaultSettings)
{
    // Expected takes its path data from the same GetIconSVG that is used here. If the lookup
    // returned nothing, or one icon for every name, the comparison of the whole sheet could still
    // pass; these two checks rule that out.
    EXPECT_FALSE(object.GetIconSVG(u"file").IsEmpty());
    EXPECT_NE(object.GetIconSVG(u"file"), object.GetIconSVG(u"folder"));
    EXPECT_EQ(object.GetCSS().ToUtf8(), Expected({}));
}

TEST_F(StyleSheet, SettingsInTheirLines)
{
    struct Case
    {
        const char* what;
        std::function<void(CTesseraExtension&)> change;
        // Pairs of default text and changed text for Expected; an empty list means the default
        // sheet. The list doesn't own its elements: they live as long as the cases array because
        // the array is brace-initialised in place. A constructor in Case, or a copy that outlives
        // the array, would leave it dangling.
        std::initializer_list<std::pair<std::string_view, std::string_view>> lines;
    };
    // Where a line such as "font-style: normal" occurs in several rules, the searched text takes
    // in a neighbouring line or brace to make it unique. Derived values have to be changed along
    // with their source: the list's left margin is half the icon size, cut toward zero, so 25
    // gives 12px and -3 gives -1px. Font sizes go through the point table, where 7 gives 9.3px and
    // 100 falls past the last row to 12px.
    const Case cases[] = {
        {"no background",
         [](auto& o) { o.m_clrBackground = 0xFFFFFFFF; },
         {{"   background-color: #FFFFFF;\n", ""}}},
        {"no background, overflow visible",
         [](auto& o)
         {
             // This value means no colour, and the whole background-color line is dropped.
             o.m_clrBackground = 0xFFFFFFFF;
             // Overflow 0 writes no line either. With both lines gone, text-align follows the
             // opening brace directly, so the two are removed by one replacement.
             o.m_nOverflow = 0;
         },
         {{"{\n   background-color: #FFFFFF;\n   overflow: auto;\n   text-align", "{\n   text-align"}}},
        {"a border after the background",
         [](auto& o)
         {
             o.m_nBorderWidth = 2;
             // Colours are stored with red in the lowest byte and written red first: 0x0000FF
             // becomes #FF0000, and 0x563412 below becomes #123456.
             o.m_clrBorder = 0x0000FF;
             o.m_clrBackground = 0x563412;
         },
         {{"   background-color: #FFFFFF;\n",
           "   background-color: #123456;\n   border: 2px #FF0000 solid;\n"}}},
        {"a negative border width is none", [](auto& o) { o.m_nBorderWidth = -2; }, {}},
        {"overflow hidden",
         [](auto& o) { o.m_nOverflow = 1; },
         {{"overflow: auto;\n   text", "overflow: hidden;\n   text"}}},
        {"overflow scroll",
         [](auto& o) { o.m_nOverflow = 2; },
         {{"overflow: auto;\n   text", "overflow: scroll;\n   text"}}},
        {"an unknown overflow writes none",
         [](auto& o) { o.m_nOverflow = 7; },
         {{"   overflow: auto;\n", ""}}},
        {"folder style bold italic",
         [](auto& o) { o.m_nFolderStyle = 3; },
         {{"   font-weight: bold;\n   font-style: normal;\n",
           "   font-weight: bold;\n   font-style: italic;\n"}}},
        {"folder style italic",
         [](auto& o) { o.m_nFolderStyle = 1; },
         {{"   font-weight: bold;\n   font-style: normal;\n",
           "   font-weight: normal;\n   font-style: italic;\n"}}},
        {"file style bold, folder style normal",
         [](auto& o)
         {
             // Style bit 1 is italic and bit 2 is bold, so 3 is both and 0 neither. After the
             // first replacement the bold and normal pair stands in two rules; the closing brace
             // in the second searched text picks the folder rule.
             o.m_nFileStyle = 2;
             o.m_nFolderStyle = 0;
         },
         {{"   font-weight: normal;\n   font-style: normal;\n   line-height",
           "   font-weight: bold;\n   font-style: normal;\n   line-height"},
          {"   font-weight: bold;\n   font-style: normal;\n}",
           "   font-weight: normal;\n   font-style: normal;\n}"}}},
        {"font size 7", [](auto& o) { o.m_nFontSize = 7; }, {{"font-size: 13px", "font-size: 9.3px"}}},
        {"font size 100", [](auto& o) { o.m_nFontSize = 100; }, {{"font-size: 13px", "font-size: 12px"}}},
        {"odd icon size",
         [](auto& o) { o.m_nIconSize = 25; },
         {{"margin-left: 10px", "margin-left: 12px"},
          {"height: 20px", "height: 25px"},
          {"width: 20px", "width: 25px"}}},
        {"negative icon size",
         [](auto& o) { o.m_nIconSize = -3; },
         {{"margin-left: 10px", "margin-left: -1px"},
          {"height: 20px", "height: -3px"},
          {"width: 20px", "width: -3px"}}},
        {"sizes and colours",
         [](auto& o)
         {
             // Negative and zero sizes are written as they are, neither clamped nor left out.
             o.m_nPadding = -4;
             o.m_nSublevelIndent = 0;
             o.m_nLineHeight = 31;
             o.m_nTextIndent = 12;
             o.m_clrLine = 0x010203;
             // The folder colour goes to two rules, li and .folder, which start out with the same
             // #777777. The line before each one tells them apart. The file colour goes to the
             // links.
             o.m_clrFolder = 0xABCDEF;
             o.m_clrFile = 0x000000;
             // Icon colours sit inside a data URL, where a plain # would start a fragment, so it
             // is written as %23. The byte order is the same as for the other colours: 0xFF0000
             // becomes %230000FF.
             o.m_clrFileIcon = 0xFF0000;
             o.m_clrFolderIcon = 0x00FF00;
         },
         {{"padding: 10px", "padding: -4px"},
          {"padding-left: 10px", "padding-left: 0px"},
          {"line-height: 24px", "line-height: 31px"},
          {"margin-right: 5px", "margin-right: 12px"},
          {"dashed #D3D3D3", "dashed #030201"},
          {"list-style: none;\n   color: #777777", "list-style: none;\n   color: #EFCDAB"},
          {"{\n   color: #777777", "{\n   color: #EFCDAB"},
          {"color: #888888", "color: #000000"},
          {"%23D3D3D3", "%230000FF"},
          {"%23F4D26E", "%2300FF00"}}},
        {"the font family as stored",
         [](auto& o) { o.m_strFontFamily = u"\"Times New Roman\", serif"; },
         {{"font-family: Arial;", "font-family: \"Times New Roman\", serif;"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh object keeps one case's settings out of the next. It also replaces the one
        // prepared by the fixture, so the font folder has to be set again before the icons can be
        // found.
        object = CTesseraExtension();
        object.SetFontLibraryFolder(u"", CString::FromUtf8(BRINDLE_FONTAWESOME_FOLDER));
        c.change(object);
        EXPECT_EQ(object.GetCSS().ToUtf8(), Expected(c.lines));
    }
}

TEST_F(StyleSheet, IconsTheFontLacksLeaveAnEmptyPath)
{
    object.m_strFileIcon = u"no-such-icon";
    // The capital letter alone makes the lookup miss, as icon names are matched by case.
    object.m_strFolderIcon = u"Folder";
    std::string css = object.GetCSS().ToUtf8();
    // Expected isn't used here, because it would fill in whatever GetIconSVG returns and so agree
    // with any result. The empty paths are spelled out instead.
    EXPECT_EQ(css, Replaced(Replaced(Crlf(kDefaultStyleSheet), "FILE-ICON", ""), "FOLDER-ICON", ""));
}

TEST(FontFamilyValue, SyntaxMarkupAndControlsAreEscapedAndNamesKept)
{
    // An escape is a backslash, the code in upper-case hexadecimal without leading zeros, and a
    // blank: ";" becomes "\3B ". Letters beyond ASCII are kept, but the control 0x85 is escaped.
    // Quoting doesn't exempt markup: "<" and ";" are escaped inside a kept pair of quotes too. The
    // entry with a null character gives its length, 5, since the view would otherwise end at that
    // null.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"Arial", u"Arial"},
        {u"Times New Roman, Liberation Serif-Bold, serif", u"Times New Roman, Liberation Serif-Bold, serif"},
        {u"\"Times New Roman\", 'Noto Sans', sans-serif", u"\"Times New Roman\", 'Noto Sans', sans-serif"},
        {u"Größe 日本", u"Größe 日本"},
        {u"", u""},
        {u"Arial;}</style><?php echo 1;?><script>alert(1)</script><style>{",
         uR"(Arial\3B \7D \3C \2F style\3E \3C \3F php echo 1\3B \3F \3E \3C script\3E alert\28 1\29 \3C \2F script\3E \3C style\3E \7B )"},
        // The blank after each escape keeps a hexadecimal digit after it a character of its own.
        {u"a<b", uR"(a\3C b)"},
        {u"Open\nSans\r\t", uR"(Open\A Sans\D \9 )"},
        {std::u16string_view(u"N\0L\x7F\x85", 5), uR"(N\0 L\7F \85 )"},
        {u"back\\slash !important", uR"(back\5C slash \21 important)"},
        {u"url(x) [y] /*z*/", uR"(url\28 x\29  \5B y\5D  \2F *z*\2F )"},
        // A quote is kept when its closing quote follows; one that would open a string running on is escaped.
        {u"O'Neil Sans", uR"(O\27 Neil Sans)"},
        {u"\"Segoe UI\", \"Open", uR"("Segoe UI", \22 Open)"},
        {u"\"it's\", 'say \"hi\"'", u"\"it's\", 'say \"hi\"'"},
        {u"\"a;b<c\"", uR"("a\3B b\3C c")"},
    };
    for (const auto& [family, written] : cases)
    {
        SCOPED_TRACE(CString(family).ToUtf8());
        EXPECT_EQ(CssFontFamilyValue(CString(family)), CString(written));
        // The two functions have to agree: a character is reported exactly when the written text
        // differs from the family.
        EXPECT_EQ(FirstEscapedFontFamilyCharacter(CString(family)).has_value(), family != written);
    }
    // The paired quotes and the comma are passed over, and "<" is reported rather than the ";"
    // that comes after it.
    EXPECT_EQ(FirstEscapedFontFamilyCharacter(u"\"Segoe UI\", a<b;"), u'<');
}

TEST(PointSizeToPixels, TableRowsAndTheirBounds)
{
    // Sizes 6 to 28 are listed one by one; above that, the first and last size of each row.
    // Everything up to 6 gives 8, and everything from 97 on gives 12, so the result drops from 128
    // to 12 between 96 and 97. A row's bounds can't move by one without a failure here.
    const std::pair<int, const char16_t*> cases[] = {
        {INT32_MIN, u"8"}, {-5, u"8"},   {0, u"8"},   {6, u"8"},    {7, u"9.3"},        {8, u"11"},
        {9, u"12"},        {10, u"13"},  {11, u"15"}, {12, u"16"},  {13, u"17"},        {14, u"19"},
        {15, u"20"},       {16, u"21"},  {17, u"24"}, {18, u"24"},  {19, u"27"},        {20, u"27"},
        {21, u"29"},       {22, u"29"},  {23, u"32"}, {24, u"32"},  {25, u"35"},        {26, u"35"},
        {27, u"37"},       {28, u"37"},  {29, u"43"}, {32, u"43"},  {33, u"48"},        {36, u"48"},
        {37, u"53"},       {40, u"53"},  {41, u"64"}, {48, u"64"},  {49, u"75"},        {56, u"75"},
        {57, u"85"},       {64, u"85"},  {65, u"96"}, {72, u"96"},  {73, u"107"},       {80, u"107"},
        {81, u"128"},      {96, u"128"}, {97, u"12"}, {100, u"12"}, {INT32_MAX, u"12"},
    };
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(PointSizeToPixels(points), pixels) << points;
}

namespace
{
// Only the rules and lines that carry sizes appear, with the same defaults as the full sheet. The
// li rule stands after li:before here, and the comparison is exact, so the order counts.
constexpr std::string_view kDefaultBreakpointStyleSheet = R"(#$ID$
{
   padding: 10px;
}
#$ID$ ul
{
   margin-left: 10px;
   padding-left: 10px;
}
#$ID$ li:before
{
   margin-right: 5px;
   height: 20px;
   width: 20px;
}
#$ID$ li
{
   font-size: 13px;
   line-height: 24px;
}
)";

// No object is needed, as this sheet has no icons; the case table can therefore build its texts
// before any object exists.
std::string BreakpointText(std::initializer_list<std::pair<std::string_view, std::string_view>> changes)
{
    std::string text = Crlf(kDefaultBreakpointStyleSheet);
    for (const auto& [from, to] : changes)
        text = Replaced(text, Crlf(from), Crlf(to));
    return text;
}
} // namespace

TEST(BreakpointStyleSheet, EntriesOfTheAskedBreakpoint)
{
    struct Case
    {
        const char* what;
        // The fields are font size, icon size, line height, sublevel indent, padding and text
        // indent, separated by bars. Null leaves the key out of the map, which is a different case
        // from an entry with empty fields.
        const char16_t* entry; // the value stored under "2", or null for none
        std::string expected;
    };
    // In the full entry, font size 12 gives 16px through the point table, and icon size 30 gives
    // both the 30px box and the 15px left margin. In the partial one, "x" reads as 0 while the
    // missing fields keep the current sizes. In the last one, the blank before 7 is skipped and
    // the seventh field, 99, is ignored.
    const Case cases[] = {
        {"no entry: the current sizes", nullptr, BreakpointText({})},
        {"a full entry", u"12|30|28|15|5|8",
         BreakpointText({{"padding: 10px", "padding: 5px"},
                         {"margin-left: 10px", "margin-left: 15px"},
                         {"padding-left: 10px", "padding-left: 15px"},
                         {"margin-right: 5px", "margin-right: 8px"},
                         {"height: 20px", "height: 30px"},
                         {"width: 20px", "width: 30px"},
                         {"font-size: 13px", "font-size: 16px"},
                         {"line-height: 24px", "line-height: 28px"}})},
        {"empty fields keep the current sizes", u"|||||", BreakpointText({})},
        {"a partial entry, non-numeric text reads 0", u"9|x",
         BreakpointText({{"margin-left: 10px", "margin-left: 0px"},
                         {"height: 20px", "height: 0px"},
                         {"width: 20px", "width: 0px"},
                         {"font-size: 13px", "font-size: 12px"}})},
        {"an odd negative icon size, extra fields", u"|-3||| 7|2|99",
         BreakpointText({{"margin-left: 10px", "margin-left: -1px"},
                         {"height: 20px", "height: -3px"},
                         {"width: 20px", "width: -3px"},
                         {"padding: 10px", "padding: 7px"},
                         {"margin-right: 5px", "margin-right: 2px"}})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTesseraExtension object;
        if (c.entry)
            object.m_mapBreakpoints.SetAt(u"2", c.entry);
        // If the wrong entry were picked, 40px sizes would show up in the sheet.
        object.m_mapBreakpoints.SetAt(u"1", u"40|40|40|40|40|40"); // another breakpoint's entry
        EXPECT_EQ(object.GetBreakPointCSS(0, 0, 2, 0).ToUtf8(), c.expected);
        // Only the third argument selects the entry; the others differ from the call above and the
        // text must not.
        EXPECT_EQ(object.GetBreakPointCSS(-9, 1, 2, 77).ToUtf8(), c.expected) << "unused arguments";
        // An entry's sizes apply to the returned text alone. If they were stored in the members,
        // later sheets from the same object would change: the full entry has 30 and 12 where 20
        // and 10 must remain.
        EXPECT_EQ(object.m_nIconSize, 20) << "the members keep their values";
        EXPECT_EQ(object.m_nFontSize, 10);
    }
}

TEST(BreakpointStyleSheet, CurrentSizesAreTheMembers)
{
    CTesseraExtension object;
    // Changing the members doesn't touch the map, so breakpoint 5, which has no entry, shows the
    // new sizes while breakpoint -1 doesn't.
    object.m_nFontSize = 7;
    object.m_nLineHeight = 30;
    EXPECT_EQ(object.GetBreakPointCSS(0, 0, 5, 0).ToUtf8(),
              BreakpointText(
                  {{"font-size: 13px", "font-size: 9.3px"}, {"line-height: 24px", "line-height: 30px"}}));
    // The stored entry of breakpoint -1 still holds the defaults.
    EXPECT_EQ(object.GetBreakPointCSS(0, 0, -1, 0).ToUtf8(), BreakpointText({}));
}
