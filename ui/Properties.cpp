// The object's property sheet: the pages work on copies of the settings, which go back into
// the object only when the user confirms with OK.
#include "PropertiesDlg.h"
#include "SheetSettings.h"
#include "StylePage.h"

#include "extension/TesseraExtension.h"
#include "platform/window/PropertySheet.h"
#include "platform/window/WindowBackend.h"

namespace
{
struct SheetPages
{
    CPropertiesDlg& general;
    CStylePage& style;

    CPropertiesDlg& Of(CPropertiesDlg*) { return general; }
    CStylePage& Of(CStylePage*) { return style; }
};

template <class Page, class Value> Page* PageType(CarriedBy<Page, Value>)
{
    return nullptr;
}

void CopyIntoPages(CTesseraExtension& object, SheetPages pages)
{
    for (const SheetField& field : g_SheetFields)
        std::visit([&](auto carried)
                   { pages.Of(PageType(carried)).*carried.member = object.*carried.setting; },
                   field);
    // The library's folder lists the icon fonts; the sheet does not edit it.
    pages.style.m_strFontLibraryFolder = object.m_strFontLibraryFolder;
}

void CopyFromPages(CTesseraExtension& object, SheetPages pages)
{
    for (const SheetField& field : g_SheetFields)
        std::visit([&](auto carried)
                   { object.*carried.setting = pages.Of(PageType(carried)).*carried.member; },
                   field);
}
} // namespace

void CTesseraExtension::Properties(HWND parent)
{
    // Inside a host that has not opened the toolkit, the sheet opens it for itself.
    std::unique_ptr<CWindowBackend> toolkit = OpenToolkitBackendIfNone();

    CPropertySheet sheet(u"Brindle", CWnd::FromHandle(parent), 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    CPropertiesDlg general;
    CStylePage style;
    general.m_psp.dwFlags |= PSP_HASHELP;
    style.m_psp.dwFlags |= PSP_HASHELP;
    sheet.AddPage(&general);
    sheet.AddPage(&style);

    CopyIntoPages(*this, {general, style});
    if (sheet.DoModal() != IDOK)
        return;
    CopyFromPages(*this, {general, style});
    StoreBreakpointData();
}
