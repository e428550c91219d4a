// The ids of the property sheet's controls, named once for the dialog resources, the pages, the
// tests and the benchmarks. The numbers are part of the resources' format and do not change.
#pragma once

// The General page.
constexpr int IDC_FOLDER = 5006;
constexpr int IDC_FILE_TYPES = 5011;
constexpr int IDC_TARGET = 5018;
constexpr int IDC_EXPAND_TREE = 5062;

// The Style page: fonts, colours and styles.
constexpr int IDC_FONT_FAMILY = 5043;
constexpr int IDC_FONT_SIZE = 5042;
constexpr int IDC_BACKGROUND_COLOR = 153;
constexpr int IDC_BORDER_COLOR = 154;
constexpr int IDC_BORDER_WIDTH = 5060;
constexpr int IDC_BORDER_WIDTH_SPIN = 5061;
constexpr int IDC_FOLDER_COLOR = 149;
constexpr int IDC_FOLDER_STYLE = 276;
constexpr int IDC_FILE_COLOR = 151;
constexpr int IDC_FILE_STYLE = 278;
constexpr int IDC_LINE_COLOR = 155;
constexpr int IDC_OVERFLOW = 858;

// The Style page: spacing, each edit with its up-down control.
constexpr int IDC_LINE_HEIGHT = 721;
constexpr int IDC_LINE_HEIGHT_SPIN = 718;
constexpr int IDC_TEXT_INDENT = 169;
constexpr int IDC_TEXT_INDENT_SPIN = 723;
constexpr int IDC_SUBLEVEL_INDENT = 162;
constexpr int IDC_SUBLEVEL_INDENT_SPIN = 724;
constexpr int IDC_PADDING = 720;
constexpr int IDC_PADDING_SPIN = 719;

// The Style page: icons.
constexpr int IDC_ICON_FONT = 277;
constexpr int IDC_ICON_SIZE = 722;
constexpr int IDC_ICON_SIZE_SPIN = 725;
constexpr int IDC_FOLDER_ICON = 5064;
constexpr int IDC_FILE_ICON = 5063;
constexpr int IDC_FOLDER_ICON_COLOR = 152;
constexpr int IDC_FILE_ICON_COLOR = 158;
