// A headless window backend that runs a test's script inside a sheet's modal loop, as a user
// would act in the shown sheet, and records the messages the sheet shows. The property sheet's
// dialog templates are on the resource chain while it lives.
#pragma once

#include "platform/StandInBackend.h"

#include "platform/Resources.h"
#include "platform/window/PropertySheet.h"
#include "ui/DialogResources.h"

#include <functional>
#include <iterator>

class SheetBackend : public StandInBackend
{
public:
    SheetBackend() : m_resources(m_module) {}

    void RunModalLoop(CWnd& window, const std::function<bool()>&) override
    {
        if (script)
            script(dynamic_cast<CPropertySheet&>(window));
    }
    void MessageBox(CWnd*, const CString& text) override { messages.push_back(text); }

    std::function<void(CPropertySheet&)> script; // none: the sheet is never closed
    std::vector<CString> messages;

private:
    AFX_EXTENSION_MODULE m_module{
        true, nullptr, nullptr, nullptr, 0, g_DialogResources, std::size(g_DialogResources)};
    CDynLinkLibrary m_resources;
};
