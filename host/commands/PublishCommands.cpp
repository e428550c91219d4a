// brindle output and publish: a listing's published texts, and the page published into a folder.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/DocumentFile.h"
#include "host/listing/HostedListing.h"
#include "host/listing/IconFontList.h"
#include "host/publish/PublishPage.h"
#include "host/publish/PublishReport.h"
#include "host/publish/SiteFolder.h"

#include <unistd.h>

namespace
{
void WriteLines(const CStringArray& lines)
{
    for (const CString& entry : lines)
        WriteOut(entry.ToUtf8() + "\n");
}
} // namespace

void RunOutput(const CommandLine& line)
{
    const std::string& kind = line.operands[1];
    const bool needsIndex = kind == "breakpoint";
    int breakpoint = 0;
    if (kind != "html" && kind != "css" && kind != "head" && kind != "breakpoint" && kind != "resources" &&
        kind != "fonts" && kind != "record")
        throw UsageError("unknown output kind '" + kind +
                         "' (html, css, head, breakpoint N, resources, fonts, record)");
    if (needsIndex && line.operands.size() < 3)
        throw UsageError("'output DOC breakpoint' needs the breakpoint index N");
    if (!needsIndex && line.operands.size() > 2)
        throw UsageError("unexpected operand '" + line.operands[2] + "'");
    if (needsIndex)
    {
        std::optional<int> index = ParseInt32(line.operands[2]);
        if (!index)
            throw UsageError("'" + line.operands[2] + "' is not a breakpoint index");
        breakpoint = *index;
    }

    const std::string& path = line.operands[0];
    OpenedPage page(HostOptionsOf(line), path, ChosenListing(line));
    auto& [host, document, listings] = page;
    if (needsIndex)
        RequireBreakpoint(document, path, breakpoint);
    // Raw bytes would garble a terminal.
    if (kind == "record" && isatty(STDOUT_FILENO))
        throw HostError("the record is raw bytes, not for a terminal; write it to a file: brindle output " +
                        path + " record > FILE");
    HostedListing& listing = *listings.front().second;
    CTesseraExtension& object = listing.Object();
    if (kind == "html")
        WriteOut(object.GetHtml(u"").ToUtf8());
    else if (kind == "css")
    {
        WarnAboutUnreadableIconFontFiles(object, host.Members(), object.m_strIconFont);
        WriteOut(object.GetCSS().ToUtf8());
    }
    else if (kind == "head")
        WriteOut(object.GetHeaderHtml().ToUtf8());
    else if (kind == "breakpoint")
        WriteOut(object.GetBreakPointCSS(0, 0, breakpoint, 0).ToUtf8());
    else if (kind == "resources" || kind == "fonts")
    {
        CStringArray entries;
        if (kind == "resources")
            object.IncludeResource(entries);
        else
            object.IncludeFonts(entries);
        WriteLines(entries);
    }
    else
    {
        std::vector<BYTE> record = listing.Store();
        WriteOut({reinterpret_cast<const char*>(record.data()), record.size()});
    }
}

std::optional<std::string> PageOption(const CommandLine& line)
{
    std::optional<std::string> page = line.Value("page");
    if (page)
        if (std::string fault = PageFileNameFault(*page); !fault.empty())
            throw UsageError("--page: " + fault);
    return page;
}

PageDocument LoadPublishedDocument(const CommandLine& line)
{
    PageDocument document = LoadPageDocument(line.operands[0]);
    if (std::optional<std::string> page = PageOption(line))
        document.page = *page == kDefaultPageFileName ? std::string() : *page;
    return document;
}

std::vector<std::string> PublishDocument(const CommandLine& line, const std::string& folder)
{
    const std::string& path = line.operands[0];
    Host host(HostOptionsOf(line));
    PageDocument document = LoadPublishedDocument(line);
    return PublishPage(host, path, document, folder);
}

void RunPublish(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::optional<std::string> folder = line.Value("out");
    PageOption(line);
    if (!folder)
    {
        PageDocument document = LoadPageDocument(path);
        folder = TrustedSiteFolderOf(path, document, "publish",
                                     "give the folder yourself: brindle publish " + path + " --out " +
                                         SiteFolderOf(path, document));
    }
    std::vector<std::string> written = PublishDocument(line, *folder);
    WarnAboutDocumentInFolder(line.operands[0], *folder, WarnOnStandardError);
    RememberPublishTarget(path, line.Value("out"), line.Value("page"));
    WriteOut(DescribePublished(*folder, written));
    const std::string at = written.front() == kDefaultPageFileName ? "" : ", at /" + written.front();
    WriteOut("To serve it: brindle serve " + line.operands[0] + " --out " + *folder +
             " (or any web server that runs PHP, such as php -S 127.0.0.1:8080 -t " + *folder + at + ")\n");
}
