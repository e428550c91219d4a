/*
 * Describes the two property pages as constant data: a template gives the page's id, caption, size
 * and font, then its items with control id, kind, style, rectangle, text and initial list entries.
 * The ids tie an item to the page class, whose DoDataExchange finds controls by the same
 * constants; labels and group boxes carry 0. Item order matters as well as position, because it
 * sets the tab order and decides which edit an up-down control pairs with.
 */
#include "DialogResources.h"

#include "ControlIds.h"

#include "platform/window/Messages.h"

namespace
{
using enum DialogItemKind;

// Both pages are built with this one style, so a change here affects General and Style alike.
constexpr DWORD kPageStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// ES_AUTOHSCROLL lets the text run past the visible width of the field. WS_TABSTOP is not
// included; the General page adds it to its own edits.
constexpr DWORD kEdit = WS_BORDER | ES_AUTOHSCROLL;
// The user can pick but not type. The list is not sorted, and the style and overflow choices are
// stored by position, so the order of their strings is part of the data: "bold" is 2 and "bold
// italic" is 3.
constexpr DWORD kList = CBS_DROPDOWNLIST;
// CBS_HASSTRINGS keeps the names in the control although it is owner-drawn, so the page can search
// by name and DrawItem can read the text back. CBS_OWNERDRAWVARIABLE makes the control ask
// MeasureItem for heights.
constexpr DWORD kIconList = CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
// UDS_AUTOBUDDY attaches the control to the item just before it, so an up-down control must
// directly follow its edit; a label put between them would be taken instead. UDS_SETBUDDYINT then
// writes the position into that edit as a number.
constexpr DWORD kSpin = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS;
} // namespace

// The link target uses CBS_DROPDOWN, so a target outside the four listed can be typed. Its height
// of 62 covers the opened list, not just the field. constinit has the compiler reject a template
// that would need code at start-up.
constinit const DLGTEMPLATE g_GeneralPageTemplate = {
    IDD_GENERAL_PAGE,
    u"General",
    340,
    79,
    u"MS Sans Serif",
    8,
    kPageStyle,
    {
        {0, GroupBox, BS_GROUPBOX, 6, 4, 327, 68, u"Folder", {}},
        {0, Label, 0, 12, 16, 49, 12, u"Folder to scan:", {}},
        {IDC_FOLDER, Edit, kEdit | WS_TABSTOP, 86, 16, 100, 12, u"", {}},
        {0, Label, 0, 12, 33, 69, 12, u"File types to display:", {}},
        {IDC_FILE_TYPES, Edit, kEdit | WS_TABSTOP, 86, 33, 100, 12, u"", {}},
        {0, Label, 0, 12, 50, 59, 12, u"Link target:", {}},
        {IDC_TARGET,
         ComboBox,
         CBS_DROPDOWN | WS_VSCROLL,
         86,
         50,
         100,
         62,
         u"",
         {u"_blank", u"_parent", u"_self", u"_top"}},
        {IDC_EXPAND_TREE, CheckBox, BS_AUTOCHECKBOX | WS_TABSTOP, 210, 16, 54, 10, u"Expand tree", {}},
    },
};

// The Style page's texts and order are the module's own and stay as they are, though some read like
// slips; each is marked where it stands.
constinit const DLGTEMPLATE g_StylePageTemplate = {
    IDD_STYLE_PAGE,
    u"Style",
    340,
    270,
    u"MS Sans Serif",
    8,
    kPageStyle,
    {
        {0, GroupBox, BS_GROUPBOX, 6, 4, 327, 134, u"General", {}},
        {0, Label, 0, 12, 16, 61, 12, u"Font family:", {}},
        {IDC_FONT_FAMILY, ComboBox, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, 78, 16, 85, 99, u"", {}},
        {0, Label, 0, 189, 16, 40, 12, u"Font size:", {}},
        {IDC_FONT_SIZE, ComboBox, CBS_DROPDOWNLIST | WS_VSCROLL, 238, 16, 40, 99, u"", {}},
        {0, Label, 0, 12, 33, 61, 12, u"Background:", {}},
        {IDC_BACKGROUND_COLOR, PushButton, BS_PUSHBUTTON, 78, 33, 85, 12, u"Background", {}},
        {0, Label, 0, 12, 50, 61, 12, u"Border:", {}},
        {IDC_BORDER_COLOR, PushButton, BS_PUSHBUTTON, 78, 50, 85, 12, u"Border", {}},
        {0, Label, 0, 189, 50, 45, 12, u"Border width:", {}},
        {IDC_BORDER_WIDTH, Edit, kEdit, 238, 50, 40, 12, u"", {}},
        {IDC_BORDER_WIDTH_SPIN, UpDown, kSpin, 238, 49, 11, 14, u"Spin1", {}}, // the only "Spin1"; the others
                                                                               // are "Spin2"
        {0, Label, 0, 12, 67, 61, 12, u"Folder color:", {}},
        {IDC_FOLDER_COLOR, PushButton, BS_PUSHBUTTON, 78, 67, 85, 12, u"Folder", {}},
        {0, Label, 0, 189, 67, 42, 12, u"Folder style:", {}},
        {IDC_FOLDER_STYLE,
         ComboBox,
         kList,
         238,
         67,
         85,
         51,
         u"",
         {u"normal", u"italic", u"bold", u"bold italic"}},
        {0, Label, 0, 12, 84, 61, 12, u"File color:", {}},
        {IDC_FILE_COLOR, PushButton, BS_PUSHBUTTON, 78, 84, 85, 12, u"File", {}},
        {0, Label, 0, 189, 84, 36, 12, u"File style:", {}},
        {IDC_FILE_STYLE,
         ComboBox,
         kList,
         238,
         84,
         85,
         51,
         u"",
         {u"normal", u"italic", u"bold", u"bold italic"}},
        {0, Label, 0, 12, 101, 44, 12, u"Line:", {}},
        {IDC_LINE_COLOR, PushButton, BS_PUSHBUTTON, 78, 101, 85, 12, u"Line", {}},
        {0, Label, 0, 12, 118, 38, 12, u"Overflow:", {}},
        {IDC_OVERFLOW, ComboBox, kList, 78, 118, 85, 63, u"", {u"visible", u"hidden", u"scroll", u"auto"}},
        {0, GroupBox, BS_GROUPBOX, 6, 142, 327, 50, u"Padding", {}}, // holds all four spacings
        {0, Label, 0, 12, 155, 45, 12, u"Line-height:", {}},
        {IDC_LINE_HEIGHT, Edit, kEdit, 78, 155, 40, 12, u"", {}},
        {IDC_LINE_HEIGHT_SPIN, UpDown, kSpin, 110, 156, 11, 14, u"Spin2", {}},
        {0, Label, 0, 189, 155, 45, 12, u"&Text indent:", {}}, // one of only two labels with a mnemonic
        {IDC_TEXT_INDENT, Edit, kEdit, 238, 155, 40, 12, u"", {}},
        {IDC_TEXT_INDENT_SPIN, UpDown, kSpin, 270, 156, 11, 14, u"Spin2", {}},
        {0, Label, 0, 12, 173, 51, 12, u"Sublevel indent:", {}},
        {IDC_SUBLEVEL_INDENT, Edit, kEdit, 78, 173, 40, 12, u"", {}},
        {IDC_SUBLEVEL_INDENT_SPIN, UpDown, kSpin, 114, 173, 11, 14, u"Spin2", {}},
        {0, Label, 0, 189, 173, 43, 12, u"&Padding:", {}}, // the other one
        {IDC_PADDING, Edit, kEdit, 238, 173, 40, 12, u"", {}},
        {IDC_PADDING_SPIN, UpDown, kSpin, 271, 173, 11, 14, u"Spin2", {}},
        // The file icon's row comes before the folder icon's, so it is first in the tab order too.
        {0, Label, 0, 12, 243, 40, 12, u"File icon:", {}},
        {IDC_FILE_ICON, ComboBox, kIconList, 78, 243, 85, 100, u"", {}},
        {0, Label, 0, 12, 226, 55, 12, u"Folder icon:", {}},
        {IDC_FOLDER_ICON, ComboBox, kIconList, 78, 226, 85, 100, u"", {}},
        {0, GroupBox, BS_GROUPBOX, 6, 197, 327, 68, u"Icons", {}},
        // The icon colours are labelled as the text colours are, and both their buttons are "Icon".
        {0, Label, 0, 189, 226, 43, 12, u"Folder color:", {}},
        {IDC_FOLDER_ICON_COLOR, PushButton, BS_PUSHBUTTON, 238, 226, 85, 12, u"Icon", {}},
        {0, Label, 0, 12, 209, 37, 12, u"Icon Font:", {}}, // the one label in title case
        {IDC_ICON_FONT, ComboBox, kList, 78, 209, 85, 49, u"", {u"Font Awesome"}},
        {0, Label, 0, 189, 243, 43, 12, u"File color:", {}},
        {IDC_FILE_ICON_COLOR, PushButton, BS_PUSHBUTTON, 238, 243, 85, 12, u"Icon", {}},
        {0, Label, 0, 189, 209, 43, 12, u"Icon size:", {}},
        {IDC_ICON_SIZE, Edit, kEdit, 238, 209, 40, 12, u"", {}},
        {IDC_ICON_SIZE_SPIN, UpDown, kSpin, 272, 209, 11, 14, u"Spin2", {}},
    },
};

// General comes first, then Style. The length 2 is repeated in the header's declaration, so adding
// a page means changing both. Positions are unrelated to the ids: entry 0 has 32704 and entry 1
// has 31602.
const DLGTEMPLATE* const g_DialogResources[2] = {&g_GeneralPageTemplate, &g_StylePageTemplate};
