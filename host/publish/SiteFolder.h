// The site folder: the folder a page document's page is published into, remembered in the
// document (`new --site`, `publish --out`, the studio's Publish); by default the document's own
// folder.
#pragma once

#include "host/document/PageDocument.h"

#include <optional>
#include <string>

// The site folder to use: the stored path taken relative to the document's folder unless it is
// absolute, or the document's folder itself.
std::string SiteFolderOf(const std::string& documentPath, const PageDocument& document);

// How folder (relative to the working folder, as the command line and the studio give it) is
// stored in the document at documentPath: empty for the document's own folder; relative to the
// document's folder when it is given relative or lies inside that folder, so that the two can be
// moved together; else absolute. Throws HostError for a path with a line break, which the
// document's lines cannot hold.
std::string StoredSiteFolder(const std::string& documentPath, const std::string& folder);

// Why folder is no place to publish or serve into on a document's word alone, as "the root
// folder", "your home folder", "the system folder /etc" or "inside the hidden folder /home/u/.ssh";
// empty when it is an ordinary folder. Judged by the folder's real path, links resolved, so a
// document from elsewhere cannot aim publish at the user's secrets or the system's files.
std::string SiteFolderRefusal(const std::string& folder);

// The document's site folder (SiteFolderOf) when it is one to use on the document's word; else
// throws HostError naming the folder, why, and how to use it deliberately: deliberately is the
// rest of the sentence "To VERB there deliberately, ...", such as "give it yourself: brindle
// publish DOC --out DIR". A folder the user gives (--out, the studio's folder chooser) needs no
// such check.
std::string TrustedSiteFolderOf(const std::string& documentPath, const PageDocument& document,
                                const std::string& verb, const std::string& deliberately);

// Whether folder is the document's site folder already, however it is written (relative or
// absolute, through a link): such a folder leaves the stored one as it is.
bool IsSiteFolder(const std::string& documentPath, const PageDocument& document, const std::string& folder);

// Stores folder as the document's site folder and page as its page file name, each when given and
// another one; the rest of the document stays as it is on disk. True when it stored a new site
// folder. A failure is a warning: the page was published all the same.
bool RememberPublishTarget(const std::string& documentPath, const std::optional<std::string>& folder,
                           const std::optional<std::string>& page);

// What the commands and the studio say when they recorded a new site folder.
std::string DescribeNewSiteFolder(const std::string& documentPath, const std::string& folder);
