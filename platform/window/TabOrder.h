// Keyboard navigation between a dialog's controls: Tab and Shift+Tab go through the controls
// that take input, in the order of the dialog's template.
#pragma once

#include "Wnd.h"

#include <vector>

// A shown, enabled edit, list, tab row or button; labels, group boxes and up-down controls take
// no focus from the keyboard.
bool IsTabStop(const CWnd& window);
// The tab stops among the window's children in template order; a shown child that holds
// controls of its own (a page) adds its tab stops where it stands.
std::vector<CWnd*> ListTabStops(const CWnd& window);
// The stop after `current`, or before it when `backward`, wrapping round; the first (or, going
// backward, the last) when `current` is not among them. Null when there are none.
CWnd* NextTabStop(const std::vector<CWnd*>& stops, const CWnd* current, bool backward);
