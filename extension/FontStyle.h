// The font style codes of the folder-style and file-style settings: 0 normal, 1 italic, 2 bold,
// 3 bold italic. Read here only, for the style sheet, the preview and the host's picture alike.
#pragma once

inline bool IsBoldStyle(int style)
{
    return style >= 2;
}

inline bool IsItalicStyle(int style)
{
    return style == 1 || style == 3;
}
