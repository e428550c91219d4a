// System colours and metrics. The toolkit's theme does not reach these: every value but the
// screen's size is fixed here, the classic desktop's, so layouts are the same on every machine.
#pragma once

#include "WindowTypes.h"

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// Edges 2, scroll bars and thumbs 17; the screen's size is that of the primary monitor.
int GetSystemMetrics(int index);
// White window, black text, blue (#0078D7) highlight with white text, #F0F0F0 button face,
// #A0A0A0 shadow, #6D6D6D grey text, white button highlight; black for any other index.
COLORREF GetSysColor(int index);
// Horizontal (and vertical) dots per inch of the screen.
int GetScreenDpi();

// The system's message font, as the non-client metrics give it.
struct MESSAGEFONT
{
    const WCHAR* pszFaceName;
    int nPointSize;
};
constexpr MESSAGEFONT g_MessageFont = {u"DejaVu Sans", 9};
