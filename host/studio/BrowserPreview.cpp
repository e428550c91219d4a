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
    // The browser is given a file that leads it to the address with the key, never the key itself:
    // a program's arguments are open to every user of the machine.
    std::string address = m_served->Server().Address();
    m_openers.push_back({address, std::make_unique<SpawnedProgram>(
                                      std::vector<std::string>{"xdg-open", m_served->OpenerFile()})});
    return address;
}

std::vector<BrowserPreview::OpenerEnd> BrowserPreview::ReapOpeners()
{
    std::vector<OpenerEnd> ended;
    std::erase_if(m_openers,
                  [&](Opener& opener)
                  {
                      if (opener.program->Running())
                          return false;
                      ended.push_back({opener.address, opener.program->ExitStatus().value_or(-1)});
                      return true;
                  });
    return ended;
}

std::string DescribeOpenerEnd(const BrowserPreview::OpenerEnd& end)
{
    if (end.exitStatus == 0)
        return "Serving the page at " + end.address + ", opened in the web browser";
    return "The web browser did not start: xdg-open ended with exit status " +
           std::to_string(end.exitStatus) + ". The page is served at " + end.address +
           ": open that address in a browser by hand";
}
