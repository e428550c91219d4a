// Publishing a page: its listings' texts composed into FOLDER/PAGE (index.php unless the document
// names another file), and the files they ask for, for publish, serve and the studio alike.
#pragma once

#include "PublishReport.h"
#include "host/document/PageDocument.h"

#include <string>
#include <vector>

class Host;

// Publishes the document read from path (its name titles the page when the document gives no
// title) into folder, each listing
// opened from its record. The names written, the page first. Throws HostError, also for two
// listings whose identifiers differ only in case. Each listing's wrapper stands at its place in
// every layout, and the object is told its base place through Move. servedFrom is the folder the
// page will run in when that is not folder (a page served over its site from a private folder):
// the listings' folders are checked there. An existing page file or resource file is replaced
// only when publish wrote it (see OwnFiles.h); anything else there, the document itself included,
// is a HostError that says what is there and how to go on, and nothing is written.
std::vector<std::string> PublishPage(Host& host, const std::string& path, PageDocument& document,
                                     const std::string& folder,
                                     const PublishWarnings& warn = WarnOnStandardError,
                                     const std::string& servedFrom = {});
