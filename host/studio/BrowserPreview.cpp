#include "BrowserPreview.h"

ServedSite& BrowserPreview::Served(StudioPage& page)
{
    const std::string site = page.SiteFolder();
    if (!m_served || m_served->Server().Ended() || m_served->Site() != AbsoluteSiteFolder(site))
    {
        m_served.reset();
        // Diagnostics show in the page: this server is the page's author's, not the public's.
        ServedSite::Options options;
        options.site = site;
        options.privatePage = true;
        options.phpSettings = {"display_errors=1", "error_reporting=-1"};
        m_served = std::make_unique<ServedSite>(options);
    }
    return *m_served;
}

std::string BrowserPreview::PublishQuietly(StudioPage& page)
{
    ServedSite& served = Served(page);
    page.Publish(served.PageFolder(), served.Site(), [](const std::string&) {});
    return served.Server().Address();
}

std::string BrowserPreview::Show(StudioPage& page)
{
    ServedSite& served = Served(page);
    page.Publish(served.PageFolder(), served.Site());
    std::string address = served.Server().Address();
    // Openers that have finished are reaped here; xdg-open hands the address on and ends.
    std::erase_if(m_openers,
                  [](const std::unique_ptr<SpawnedProgram>& opener) { return !opener->Running(); });
    m_openers.push_back(std::make_unique<SpawnedProgram>(std::vector<std::string>{"xdg-open", address}));
    return address;
}
