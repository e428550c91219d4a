#include "BrowserPreview.h"

std::string BrowserPreview::Show(StudioPage& page)
{
    const std::string site = page.TrustedSiteFolder();
    if (!m_served || m_served->Server().Ended() || m_served->Site() != AbsoluteSiteFolder(site))
    {
        m_served.reset();
        // Diagnostics show in the page: this server is the page's author's, not the public's.
        ServedSite::Options options;
        options.site = site;
        options.privatePage = true;
        options.phpSettings = {"display_errors=1", "error_reporting=-1"};
        options.document = page.Path();
        m_served = std::make_unique<ServedSite>(options);
    }
    page.Publish(m_served->PageFolder(), m_served->Site());
    // Openers that have finished are reaped here; xdg-open hands the file on and ends. The
    // browser is given a file that leads it to the address with the key, never the key itself:
    // a program's arguments are open to every user of the machine.
    std::erase_if(m_openers,
                  [](const std::unique_ptr<SpawnedProgram>& opener) { return !opener->Running(); });
    m_openers.push_back(
        std::make_unique<SpawnedProgram>(std::vector<std::string>{"xdg-open", m_served->OpenerFile()}));
    return m_served->Server().Address();
}
