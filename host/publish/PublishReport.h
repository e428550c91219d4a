// What publish tells its user: what it wrote, and where the page would list nothing.
#pragma once

#include "host/base/Warnings.h"
#include "host/document/PageDocument.h"

#include <string>
#include <vector>

class CTesseraExtension;

// "Published FOLDER/index.php and N files it needs: A, B\n"; written[0] is the page.
std::string DescribePublished(const std::string& folder, const std::vector<std::string>& written);

// Warns when the listing's folder, which the page's PHP reads relative to the
// published folder, is not a folder there or lies outside the published folder: the page would
// list nothing, or links whose files the web server does not serve.
void WarnAboutListingFolder(const std::string& id, const std::string& listingFolder,
                            const std::string& publishFolder, const PublishWarnings& warn);

// Warns when the page document lies inside the published folder, or is reached through a link
// there: a web server serving the folder may hand the document out to visitors.
void WarnAboutDocumentInFolder(const std::string& documentPath, const std::string& publishFolder,
                               const PublishWarnings& warn);

// Warns about each of ReadabilityWarnings: colours too faint to read and link targets too small to
// hit, each with a value that would pass.
void WarnAboutReadability(const std::string& id, CTesseraExtension& object,
                          const std::vector<PageBreakpoint>& breakpoints, const PublishWarnings& warn);
