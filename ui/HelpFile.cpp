#include "HelpFile.h"

#include "DialogResources.h"

#include "platform/Resources.h"
#include "platform/window/Messages.h"

#include <dlfcn.h>
#include <glib.h>

CString HelpFilePathFor(const CString& modulePath)
{
    CString path = modulePath;
    path.Replace(u".tqx64", u".pdf");
    path.Replace(u".tqx", u".pdf");
    path.Replace(u".utqx", u".pdf");
    return path;
}

void OpenWithSystemViewer(const CString& path)
{
    std::string file = path.ToUtf8();
    char program[] = "xdg-open";
    char* arguments[] = {program, file.data(), nullptr};
    // GLib reaps the viewer through an intermediate child, so none is left behind as a zombie.
    g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr);
}

void OpenHelpFile()
{
    // The module file holds the sheet's dialog resources; the pages may run from a library beside it.
    Dl_info info{};
    const void* resources = FindDialogResource(IDD_GENERAL_PAGE);
    if (!resources || !dladdr(resources, &info) || !info.dli_fname)
        return;
    OpenWithSystemViewer(HelpFilePathFor(CString::FromUtf8(info.dli_fname)));
}

void OpenHelpFileOnRequest(LPARAM notification)
{
    if (notification && reinterpret_cast<const NMHDR*>(notification)->code == PSN_HELP)
        OpenHelpFile();
}
