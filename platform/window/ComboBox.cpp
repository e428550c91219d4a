/*
 * Keeps the items, their heights and the selection in the control itself and asks the peer to
 * refresh after a change, so the list also works without a peer. Additions go through
 * InsertString, searches through FindFrom, and a selection made by code or by the user through
 * SetCurSel. The version counter moves on changes that a plain append does not cover, including
 * new item heights.
 */
#include "ComboBox.h"

#include "platform/draw/DeviceContext.h"

#include <algorithm>

namespace
{
WCHAR FoldCase(WCHAR ch)
{
    return ch >= u'A' && ch <= u'Z' ? static_cast<WCHAR>(ch + (u'a' - u'A')) : ch;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](WCHAR a, WCHAR b) { return FoldCase(a) == FoldCase(b); });
}
} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, u"", style | WS_CHILD, rect, parent, id);
}

int CComboBox::AddString(const WCHAR* text)
{
    int index = GetCount();
    if (GetStyle() & CBS_SORT)
    {
        // The search needs a list that is already in order. A new text goes after its equals:
        // adding "b" to "A", "B", "C" gives index 2.
        auto at =
            std::upper_bound(m_items.begin(), m_items.end(), CString(text),
                             [](const CString& a, const Item& b) { return b.text.CompareNoCase(a) > 0; });
        index = static_cast<int>(at - m_items.begin());
    }
    return InsertString(index, text);
}

int CComboBox::InsertString(int index, const WCHAR* text)
{
    if (index < 0 || index > GetCount())
        index = GetCount();
    // Taken before the insert, while the count is still the old one.
    bool atEnd = index == GetCount();
    m_items.insert(m_items.begin() + index, Item{text, kDefaultItemHeight});
    // The selection follows its item: with item 2 selected, an insert at 1 makes it 3. CB_ERR is
    // below every index and stays.
    if (m_nCurSel >= index)
        ++m_nCurSel;
    // Measured only once the item is in the list, so that a MeasureItem override can read its text
    // by index.
    m_items[static_cast<size_t>(index)].height = MeasureNewItem(index);
    if (!atEnd)
        ++m_nItemsVersion;
    ItemsChanged();
    return index;
}

int CComboBox::MeasureNewItem(int index)
{
    if (!IsOwnerDrawn())
        return kDefaultItemHeight;
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX,
                              static_cast<UINT>(GetDlgCtrlID()),
                              static_cast<UINT>(index),
                              0,
                              static_cast<UINT>(kDefaultItemHeight),
                              0};
    // The record arrives with the default height, which stands when an override leaves itemHeight
    // alone.
    MeasureItem(&measure);
    return static_cast<int>(measure.itemHeight);
}

void CComboBox::ResetContent()
{
    m_items.clear();
    m_nCurSel = CB_ERR;
    ++m_nItemsVersion;
    ItemsChanged();
}

CString CComboBox::GetLBText(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    return m_items[static_cast<size_t>(index)].text;
}

int CComboBox::SetCurSel(int index)
{
    m_nCurSel = index >= 0 && index < GetCount() ? index : CB_ERR;
    // A refused index has become CB_ERR by now, for which GetLBText is empty, so the edit field is
    // cleared.
    if (HasEditField())
        SetWindowText(GetLBText(m_nCurSel));
    ItemsChanged();
    return m_nCurSel;
}

int CComboBox::FindFrom(int start, const WCHAR* text, bool prefix) const
{
    std::u16string_view wanted = text ? text : u"";
    int count = GetCount();
    // With 5 items and start 3 the order is 4, 0, 1, 2, 3, so the start item itself is tried last.
    int first = start >= 0 && start < count ? start + 1 : 0;
    for (int step = 0; step < count; ++step)
    {
        int index = (first + step) % count;
        std::u16string_view item = m_items[static_cast<size_t>(index)].text.View();
        // With equal lengths the prefix test becomes a test for equality.
        if (prefix ? StartsWithNoCase(item, wanted)
                   : item.size() == wanted.size() && StartsWithNoCase(item, wanted))
            return index;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int start, const WCHAR* prefix)
{
    int found = FindFrom(start, prefix, true);
    if (found != CB_ERR)
        SetCurSel(found);
    return found;
}

int CComboBox::FindStringExact(int start, const WCHAR* text) const
{
    return FindFrom(start, text, false);
}

int CComboBox::GetItemHeight(int index) const
{
    if (index == -1)
        return m_nFieldHeight;
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    return m_items[static_cast<size_t>(index)].height;
}

int CComboBox::SetItemHeight(int index, int height)
{
    if (index == -1)
        m_nFieldHeight = height;
    else if (index >= 0 && index < GetCount())
        m_items[static_cast<size_t>(index)].height = height;
    else
        return CB_ERR;
    ++m_nItemsVersion;
    ItemsChanged();
    return 0;
}

// Turning redraw back on refreshes the peer at once, which shows the changes held back meanwhile.
void CComboBox::SetRedraw(BOOL redraw)
{
    m_bRedraw = redraw;
    ItemsChanged();
}

void CComboBox::ItemsChanged()
{
    if (m_bRedraw && GetPeer())
        GetPeer()->Refresh();
}

void CComboBox::OnUserEdit(const WCHAR* text)
{
    // Cleared directly, because SetCurSel would replace the text of the field with an empty one.
    m_nCurSel = CB_ERR;
    SetWindowText(text);
}

void CComboBox::TakeOverContent(CWnd& placeholder)
{
    if (auto* combo = dynamic_cast<CComboBox*>(&placeholder))
    {
        // The items come with the heights they have; MeasureItem is not called for them again.
        m_items = combo->m_items;
        m_nCurSel = combo->m_nCurSel;
        m_nFieldHeight = combo->m_nFieldHeight;
    }
}

void CComboBox::OnUserSelect(int index)
{
    SetCurSel(index);
    NotifyParent(CBN_SELCHANGE);
}

int CComboBox::FindTypedItem(int current, WCHAR typed, unsigned time)
{
    // The unsigned difference stays right when the millisecond counter wraps. A gap of exactly
    // kTypingPause starts a new text.
    bool extends = !m_strTyped.IsEmpty() && time - m_nTypedTime < kTypingPause;
    m_nTypedTime = time;
    // With item 4 current, a first "b" searches from item 5. An "e" soon after makes it "be" and
    // searches from item 4, so a current item that still matches is kept.
    if (!extends)
        m_strTyped.Empty();
    m_strTyped += typed;
    // FindFrom starts after the index it is given, and from the top for one below 0.
    return FindFrom(m_strTyped.GetLength() == 1 ? current : current - 1, m_strTyped, true);
}

void CComboBox::SetCueBanner(const WCHAR* text)
{
    m_strCueBanner = text;
    ItemsChanged();
}

int CComboBox::GetDroppedHeight(int fieldHeight) const
{
    RECT rect;
    GetClientRect(&rect);
    // The first item's height is the minimum, so a rectangle no taller than the field still leaves
    // room for one row.
    int item = GetCount() > 0 ? GetItemHeight(0) : kDefaultItemHeight;
    return std::max(item, RectHeight(rect) - fieldHeight);
}

int CComboBox::MeasureItemWidth(CDC& dc, int index)
{
    return dc.GetTextExtent(GetLBText(index)).cx;
}

RECT PlaceDroppedList(const RECT& field, int width, int height, SIZE screen)
{
    int below = screen.cy - field.bottom;
    int above = field.top;
    // For a field from 700 to 720 on a screen 768 high, 48 pixels are below and 700 above: a list
    // of 40 opens downward, one of 300 upward with its top at 400. When neither side fits, the
    // larger one is used and the height is cut to it.
    bool down = height <= below || below >= above;
    height = std::min(height, down ? below : above);
    // The outer max wins, so a list wider than the screen starts at 0 and runs past the right
    // edge.
    int left = std::max(0, std::min(field.left, screen.cx - width));
    int top = down ? field.bottom : field.top - height;
    return {left, top, left + width, top + height};
}
