#include "IconComboBox.h"

#include "platform/gtk/SystemMetrics.h"

CIconComboBox::CIconComboBox() : m_nDpi(GetScreenDpi()) {}

void CIconComboBox::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    item->itemHeight = static_cast<UINT>(GetIconItemHeight(m_nDpi));
}
