/*
 * Finds the windows that can take the keyboard focus and steps between them. ListTabStops walks
 * the child tree depth first, with IsTabStop deciding on each window, and NextTabStop picks the
 * neighbour in the resulting list.
 */
#include "TabOrder.h"

#include "Button.h"
#include "ComboBox.h"
#include "Edit.h"
#include "TabCtrl.h"

#include <algorithm>

namespace
{
bool TakesInput(const CWnd& window)
{
    // Group boxes are CButton objects too, told apart only by their style bits.
    if (auto* button = dynamic_cast<const CButton*>(&window))
        return (button->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX;
    return dynamic_cast<const CEdit*>(&window) || dynamic_cast<const CComboBox*>(&window) ||
           dynamic_cast<const CTabCtrl*>(&window);
}

void AddTabStops(const CWnd& window, std::vector<CWnd*>& stops)
{
    for (CWnd* child : window.GetChildren())
    {
        // A tab stop's own children are not searched, and a hidden or disabled child drops out
        // with everything below it.
        if (IsTabStop(*child))
            stops.push_back(child);
        else if (child->IsWindowVisible() && child->IsWindowEnabled())
            AddTabStops(*child, stops);
    }
}
} // namespace

bool IsTabStop(const CWnd& window)
{
    return window.IsWindowVisible() && window.IsWindowEnabled() && TakesInput(window);
}

std::vector<CWnd*> ListTabStops(const CWnd& window)
{
    std::vector<CWnd*> stops;
    AddTabStops(window, stops);
    return stops;
}

CWnd* NextTabStop(const std::vector<CWnd*>& stops, const CWnd* current, bool backward)
{
    if (stops.empty())
        return nullptr;
    auto found = std::find(stops.begin(), stops.end(), current);
    if (found == stops.end())
        return backward ? stops.back() : stops.front();
    auto index = static_cast<size_t>(found - stops.begin());
    size_t count = stops.size();
    // Adding count first keeps the unsigned index from wrapping below zero: backward from 0 of 4
    // gives (0 + 4 - 1) % 4 = 3.
    return stops[backward ? (index + count - 1) % count : (index + 1) % count];
}
