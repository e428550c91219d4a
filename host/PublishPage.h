// Publishing a page: its listings' texts composed into FOLDER/index.php, and the files they ask
// for, for publish, serve and the studio alike.
#pragma once

#include "PageDocument.h"
#include "PublishReport.h"

#include <string>
#include <vector>

class Host;

// Publishes the document read from path (its name titles the page) into folder, each listing
// opened from its record. The names written, the page first. Throws HostError, also for two
// listings whose identifiers differ only in case. Each listing's wrapper stands at its place in
// every layout, and the object is told its base place through Move.
std::vector<std::string> PublishPage(Host& host, const std::string& path, PageDocument& document,
                                     const std::string& folder,
                                     const PublishWarnings& warn = WarnOnStandardError);
