// A drop-down list: items with texts and heights, one selection, prefix and exact search. A
// drop-down combo box (CBS_DROPDOWN) also has an editable field, its window text.
// Owner-drawn lists (CBS_OWNERDRAWVARIABLE) measure each item as it is added and paint items
// through DrawItem.
#pragma once

#include "Wnd.h"

class CDC;

#include <vector>

class CComboBox : public CWnd
{
public:
    // Height of the selection field and of the items of a list that is not owner-drawn:
    // the dialog font's line of 13 pixels and a pixel above and below.
    static constexpr int kDefaultItemHeight = 15;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Sorted lists insert in order of the texts ignoring case; the index of the new item.
    int AddString(const WCHAR* text);
    int InsertString(int index, const WCHAR* text);
    void ResetContent();
    CString GetLBText(int index) const;
    int GetCurSel() const { return m_nCurSel; }
    // -1 or an index past the last item selects nothing; returns CB_ERR then.
    int SetCurSel(int index);
    // Searches for the first item, after `start` and then from the top (the whole list from the
    // top when `start` is -1), that begins with `prefix`, ignoring case, and selects it.
    // CB_ERR, with the selection unchanged, when none does.
    int SelectString(int start, const WCHAR* prefix);
    // The same search order for an item equal to `text`, ignoring case; the selection stays.
    int FindStringExact(int start, const WCHAR* text) const;
    // Index -1 is the selection field.
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, int height);
    // While redrawing is off the shown list is not updated.
    void SetRedraw(BOOL redraw);
    BOOL IsRedrawOn() const { return m_bRedraw; }
    // Changes when items are removed or inserted anywhere but at the end.
    unsigned GetItemsVersion() const { return m_nItemsVersion; }

    // A character the user typed into the list at `time` (milliseconds): the item whose text
    // begins with what was typed, or CB_ERR. A character within kTypingPause of the one before
    // extends the text; a first character searches from the item after `current`, so that
    // typing it again goes on to the next such item, a longer text from `current` on.
    static constexpr unsigned kTypingPause = 1000;
    int FindTypedItem(int current, WCHAR typed, unsigned time);
    // The text shown in the field while no item is selected (CB_SETCUEBANNER).
    void SetCueBanner(const WCHAR* text);
    CString GetCueBanner() const { return m_strCueBanner; }
    // Height in pixels of the open list: what the control's rectangle has below a field
    // `fieldHeight` pixels tall, at least one item; the list scrolls through the rest.
    int GetDroppedHeight(int fieldHeight) const;
    // Width in pixels an owner-drawn item needs in the open list, drawn on `dc`.
    virtual int MeasureItemWidth(CDC& dc, int index);

    // The user picked an item: selects it and notifies the parent (CBN_SELCHANGE).
    void OnUserSelect(int index);
    // The user typed into the editable field: the text stands, no item is selected.
    void OnUserEdit(const WCHAR* text);
    BOOL HasEditField() const { return (GetStyle() & 0x3) == CBS_DROPDOWN; }

    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
    BOOL IsOwnerDrawn() const { return (GetStyle() & CBS_OWNERDRAWVARIABLE) != 0; }

protected:
    WindowKind GetWindowKind() const override { return WindowKind::ComboBox; }
    void TakeOverContent(CWnd& placeholder) override;

private:
    struct Item
    {
        CString text;
        int height = 0;
    };
    int FindFrom(int start, const WCHAR* text, bool prefix) const;
    int MeasureNewItem(int index);
    void ItemsChanged();

    std::vector<Item> m_items;
    int m_nCurSel = CB_ERR;
    int m_nFieldHeight = kDefaultItemHeight;
    BOOL m_bRedraw = TRUE;
    unsigned m_nItemsVersion = 0;
    CString m_strCueBanner;
    CString m_strTyped;
    unsigned m_nTypedTime = 0;
};

// Where an open list `width` x `height` pixels goes on a screen of `screen` for a field at
// `field` (screen coordinates): below the field, or above it when only there it fits; beside
// the screen's right edge when it would go past it; no taller than the room it is given.
RECT PlaceDroppedList(const RECT& field, int width, int height, SIZE screen);
