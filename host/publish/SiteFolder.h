// The site folder: the folder a page document's page is published into, remembered in the
// document (`new --site`, `publish --out`, the studio's Publish); by default the document's own
// folder.
#pragma once

#include "host/document/PageDocument.h"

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

// Stores folder as the document's site folder when it is another one; the rest of the document
// stays as it is on disk. A failure is a warning: the page was published all the same.
void RememberSiteFolder(const std::string& documentPath, const std::string& folder);
