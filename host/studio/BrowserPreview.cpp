#include "BrowserPreview.h"

#include "host/document/DocumentFile.h"

namespace
{
constexpr char kFramePageName[] = "brindle-at-width.html";

// The page in a frame of the width shown: the frame is the page's window, so its layout is the
// one that applies at that width.
std::string FramePage(int width)
{
    const std::string px = std::to_string(width) + "px";
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>The page at " + px +
           "</title>\n<style>html, body { margin: 0; height: 100%; background: #dcdcdc; } iframe { display: "
           "block; width: " +
           px +
           "; height: 100%; border: 0; background: #fff; }</style>\n</head>\n<body><iframe src=\"./\" "
           "title=\"The page at " +
           px + "\"></iframe></body>\n</html>\n";
}
} // namespace

bool OpensInFrame(const StudioPage& page)
{
    return page.ChosenWidth() || page.Breakpoint() != kBaseLayout;
}

ServedSite& BrowserPreview::Served(StudioPage& page)
{
    const std::string site = page.TrustedSiteFolder();
    // The page is published under the document's page file name, which the router answers at "/".
    const std::string pageName = PageFileNameOf(page.Document());
    if (!m_served || m_served->Server().Ended() || m_served->Site() != AbsoluteSiteFolder(site) ||
        m_served->Page() != pageName || m_served->Document() != page.Path())
    {
        m_served.reset();
        // Diagnostics show in the page: this server is the page's author's, not the public's.
        ServedSite::Options options;
        options.site = site;
        options.privatePage = true;
        options.phpSettings = {"display_errors=1", "error_reporting=-1"};
        options.page = pageName;
        options.document = page.Path();
        m_served = std::make_unique<ServedSite>(options);
    }
    return *m_served;
}

LivePageAddress BrowserPreview::PublishQuietly(StudioPage& page)
{
    ServedSite& served = Served(page);
    page.Publish(served.PageFolder(), served.Site(), [](const std::string&) {});
    return {served.Address(), served.Server().Address()};
}

std::string BrowserPreview::Show(StudioPage& page)
{
    ServedSite& served = Served(page);
    page.Publish(served.PageFolder(), served.Site());
    std::string file;
    if (OpensInFrame(page))
    {
        file = kFramePageName;
        WriteFileAtomically(served.PageFolder() + "/" + file, FramePage(page.PageWidth()));
    }
    // The browser is given a file that leads it to the address with the key, never the key itself:
    // a program's arguments are open to every user of the machine.
    std::string address = served.Server().Address() + file;
    m_openers.push_back({address, std::make_unique<SpawnedProgram>(
                                      std::vector<std::string>{"xdg-open", served.OpenerFile(file)})});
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
