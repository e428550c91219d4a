// The live view's rules apart from the toolkit: when the studio can show the page itself (as the
// private server serves it, drawn by a web engine under the design view's marks), and the scripts
// it runs in that page.
#pragma once

#include "StudioPage.h"

#include <optional>
#include <string>

// Why the page cannot be shown live: a site folder Open in browser would not serve on the
// document's word, or the first listing whose folder is not a folder in the site folder (a site
// kept only on the server, say), which the page would list as empty; nullopt when every
// listing's folder is there.
std::optional<std::string> WhyNotLive(StudioPage& page);

// True when the two documents differ in their listings' places only (or not at all): the live
// page then follows by script, without loading again.
bool DifferInPlacesOnly(const PageDocument& a, const PageDocument& b);

// Shows the listing's wrapper at a place of the page area (page pixels) until the page loads again.
std::string PlaceWrapperScript(const std::string& id, const RECT& place);
// A click at a page point: opens or closes the folder whose row is there, and does nothing
// elsewhere, so the view never follows a file's link away from the page.
std::string ClickFolderScript(POINT point);
// Which folders of each listing are open, as the script's result (a text for RestoreFoldersScript):
// a load of the page anew opens them as it did before.
extern const char kFolderStatesScript[];
std::string RestoreFoldersScript(const std::string& states);
// True when the wheel over the listing scrolls its tree in the page (overflow scroll or auto), as in
// a browser; elsewhere it scrolls the design view.
bool ScrollsInPage(const CTesseraExtension& object);
// Scrolls the box under a page point by (dx, dy) pixels, as the wheel does in a browser.
std::string ScrollBoxScript(POINT point, int dx, int dy);
// The page's whole height in pixels, as the script's result.
constexpr char kPageHeightScript[] = "document.documentElement.scrollHeight";
