// Open in browser: the page as it is now (saved or not) served over its site folder on 127.0.0.1
// and opened with xdg-open, whose end the window watches for (ReapOpeners) to say whether the
// browser started; the server lets in only the browser it opened (see ServedSite.h). The page runs
// from a private folder with the site as its working folder, so its listings read the site's real
// files while nothing is written into the site. The server runs until the preview goes (when the
// studio window closes), or until the site folder changes.
#pragma once

#include "SpawnedProgram.h"
#include "StudioPage.h"

#include "host/serve/ServedSite.h"

#include <memory>

// True when Open in browser frames the page at the width shown: at a breakpoint or a width chosen.
bool OpensInFrame(const StudioPage& page);

// The private page's addresses: the owner's, with the key, which lets a browser in once and leads
// it on to the page's own.
struct LivePageAddress
{
    std::string keyed;
    std::string page;
};

class BrowserPreview
{
public:
    BrowserPreview() = default;
    BrowserPreview(const BrowserPreview&) = delete;
    BrowserPreview& operator=(const BrowserPreview&) = delete;

    // Publishes the page privately and returns its addresses, for the live view: it publishes after
    // every edit, so its warnings are not reported (Show and Publish report them). Throws HostError.
    LivePageAddress PublishQuietly(StudioPage& page);
    // Publishes the page privately and opens it; a server started before serves the new version.
    // Shown at a width or breakpoint, the browser opens a page beside it that frames the page at
    // that width, since a browser cannot be told its window's width and the layout follows it.
    // Returns the address without its key, to show. Throws HostError.
    std::string Show(StudioPage& page);

    // An opener that has ended: the address it was given and its exit status (0: the browser has
    // the page).
    struct OpenerEnd
    {
        std::string address;
        int exitStatus;
    };
    // Reaps the openers that have ended, so none is left a zombie, and says how each ended.
    std::vector<OpenerEnd> ReapOpeners();
    bool OpenersRunning() const { return !m_openers.empty(); }

private:
    // The server of the page's site folder, started anew when the folder changed or it ended.
    ServedSite& Served(StudioPage& page);

    struct Opener
    {
        std::string address;
        std::unique_ptr<SpawnedProgram> program;
    };
    std::unique_ptr<ServedSite> m_served;
    std::vector<Opener> m_openers;
};

// What the status line says of an opener's end: the page opened, or the browser that failed to
// start with its exit status and the address to open by hand.
std::string DescribeOpenerEnd(const BrowserPreview::OpenerEnd& end);
