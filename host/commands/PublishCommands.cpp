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

#include <algorithm>
#include <string_view>
#include <unistd.h>

namespace
{
// Writes each entry as UTF-8 on a line of its own; an empty array writes nothing.
void WriteLines(const CStringArray& lines)
{
    for (const CString& entry : lines)
        WriteOut(entry.ToUtf8() + "\n");
}

// What a kind of output is written from.
struct OutputSource
{
    // The references are borrowed from the page RunOutput has open, so they hold only during the
    // call of write.
    Host& host;
    HostedListing& listing;
    // Stays 0 for kinds without an operand, which do not read it.
    int breakpoint;
};

// The texts 'brindle output' writes: the help, the check of KIND and the dispatch all read this.
struct OutputKind
{
    std::string_view name;
    std::string_view operand; // "N" when the kind takes a breakpoint index
    std::string_view meaning;
    // A plain function pointer, so the lambdas in the table can capture nothing and take all they
    // need from source.
    void (*write)(const OutputSource& source);
};

// The order here is the order in the help and in the message about an unknown kind. The name
// "record" is also compared in RunOutput, so renaming that row means changing it there too.
constexpr OutputKind kOutputKinds[] = {
    {"html", "", "the listing markup",
     [](const OutputSource& source) { WriteOut(source.listing.Object().GetHtml(u"").ToUtf8()); }},
    {"css", "", "the style sheet",
     [](const OutputSource& source)
     {
         CTesseraExtension& object = source.listing.Object();
         // The font files are checked before the style sheet is written; the other kinds make no
         // such check.
         WarnAboutUnreadableIconFontFiles(object, source.host.Members(), object.m_strIconFont);
         WriteOut(object.GetCSS().ToUtf8());
     }},
    {"head", "", "the text for the page head",
     [](const OutputSource& source) { WriteOut(source.listing.Object().GetHeaderHtml().ToUtf8()); }},
    {"breakpoint", "N", "the style sheet of breakpoint N",
     [](const OutputSource& source)
     { WriteOut(source.listing.Object().GetBreakPointCSS(0, 0, source.breakpoint, 0).ToUtf8()); }},
    {"resources", "", "the files to publish with the page, one a line",
     [](const OutputSource& source)
     {
         CStringArray entries;
         source.listing.Object().IncludeResource(entries);
         WriteLines(entries);
     }},
    {"fonts", "", "the fonts the page needs, one a line",
     [](const OutputSource& source)
     {
         CStringArray entries;
         source.listing.Object().IncludeFonts(entries);
         WriteLines(entries);
     }},
    {"record", "", "the settings record as the object stores it (raw bytes)",
     [](const OutputSource& source)
     {
         // Passed on with its length, so that zero bytes in the record do not cut it short. The
         // vector is named to keep the bytes alive while they are written.
         std::vector<BYTE> record = source.listing.Store();
         WriteOut({reinterpret_cast<const char*>(record.data()), record.size()});
     }},
};

// Looks for an exact match and returns a pointer into the constant table, which stays valid for
// the whole run; null means an unknown kind.
const OutputKind* FindOutputKind(std::string_view name)
{
    for (const OutputKind& kind : kOutputKinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

// "html, css, head, breakpoint N, ...", for the message about an unknown kind.
std::string OutputKindNames()
{
    std::string names;
    for (const OutputKind& kind : kOutputKinds)
    {
        // Nothing is added before the first name, so the separators stand only between names.
        names += names.empty() ? "" : ", ";
        names += kind.name;
        if (!kind.operand.empty())
            names += " " + std::string(kind.operand);
    }
    return names;
}
} // namespace

// The KIND part of the help for 'output'. The text is built on the first call and kept in a
// static, because the returned view needs a string that outlives the call.
std::string_view OutputKindsHelp()
{
    static const std::string help = []
    {
        std::string text =
            "Writes to standard output what the listing object returns, unchanged (\"$ID$\" and CR LF\n"
            "kept). KIND is one of:";
        for (const OutputKind& kind : kOutputKinds)
        {
            std::string shown(kind.name);
            if (!kind.operand.empty())
                shown += " " + std::string(kind.operand);
            // Pads to 14 columns, but by at least one space: "html" gets 10 spaces, "breakpoint N"
            // gets 2, and a name of 14 characters would still be set off from its meaning.
            shown.resize(std::max<size_t>(shown.size() + 1, 14), ' ');
            text += "\n  " + shown + std::string(kind.meaning);
        }
        return text;
    }();
    return help;
}

// The bare names in table order, without the operand: "breakpoint", not "breakpoint N".
std::vector<std::string> OutputKinds()
{
    std::vector<std::string> names;
    for (const OutputKind& kind : kOutputKinds)
        names.emplace_back(kind.name);
    return names;
}

// False for an unknown kind as well as for one without an operand.
bool OutputKindTakesBreakpoint(std::string_view kind)
{
    const OutputKind* found = FindOutputKind(kind);
    return found && !found->operand.empty();
}

// The operands are the document, the kind and, for a kind that takes one, the index. All are
// checked for form before the page is opened, so a mistyped command costs no opening.
void RunOutput(const CommandLine& line)
{
    const std::string& name = line.operands[1];
    const OutputKind* kind = FindOutputKind(name);
    if (!kind)
        throw UsageError("unknown output kind '" + name + "' (" + OutputKindNames() + ")");
    // The table alone decides whether a third operand is required or refused.
    const bool needsIndex = !kind->operand.empty();
    int breakpoint = 0;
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
    // Left out for the other kinds, where breakpoint is only the initial 0 and no index the user
    // gave.
    if (needsIndex)
        RequireBreakpoint(document, path, breakpoint);
    // Raw bytes would garble a terminal.
    if (kind->name == "record" && isatty(STDOUT_FILENO))
        throw HostError("the record is raw bytes, not for a terminal; write it to a file: brindle output " +
                        path + " record > FILE");
    // The page was opened for the chosen listing, so the first entry is the one to write.
    kind->write({host, *listings.front().second, breakpoint});
}

// The value of --page after its check as a file name; nullopt when the option is not given.
std::optional<std::string> PageOption(const CommandLine& line)
{
    std::optional<std::string> page = line.Value("page");
    if (page)
        if (std::string fault = PageFileNameFault(*page); !fault.empty())
            throw UsageError("--page: " + fault);
    return page;
}

// The document as it is to be published: --page overrides the page name in memory only, and
// nothing is saved here.
PageDocument LoadPublishedDocument(const CommandLine& line)
{
    PageDocument document = LoadPageDocument(line.operands[0]);
    // The default name is stored as an empty one, so that giving it leaves the document the same
    // as naming no page.
    if (std::optional<std::string> page = PageOption(line))
        document.page = *page == kDefaultPageFileName ? std::string() : *page;
    return document;
}

// Loads the document with the command's --page applied and publishes it into folder. Returns the
// names of the files written, which RunPublish reports.
std::vector<std::string> PublishDocument(const CommandLine& line, const std::string& folder)
{
    const std::string& path = line.operands[0];
    Host host(HostOptionsOf(line));
    PageDocument document = LoadPublishedDocument(line);
    return PublishPage(host, path, document, folder);
}

// Settles the folder, publishes, then remembers the target and reports. A fault in publishing
// throws before anything is remembered or reported as published.
void RunPublish(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::optional<std::string> folder = line.Value("out");
    // Called for its check alone, so that a bad page name is reported before the folder is worked
    // out.
    PageOption(line);
    if (!folder)
    {
        // Without --out the folder follows from the document, and the advice passed along spells
        // out the same command with that folder given.
        PageDocument document = LoadPageDocument(path);
        folder = TrustedSiteFolderOf(path, document, "publish",
                                     "give the folder yourself: brindle publish " + path + " --out " +
                                         SiteFolderOf(path, document));
    }
    std::vector<std::string> written = PublishDocument(line, *folder);
    WarnAboutDocumentInFolder(line.operands[0], *folder, WarnOnStandardError);
    // Gets the options as the user gave them, not the folder worked out above, so that an option
    // left out can be told from one given.
    const bool newSite = RememberPublishTarget(path, line.Value("out"), line.Value("page"));
    WriteOut(DescribePublished(*folder, written));
    if (newSite)
        WriteOut(DescribeNewSiteFolder(path, *folder) + "\n");
    // The address hint needs the file name only when it is not the default: "about.html" adds ",
    // at /about.html". It reads the first name written, so the list must not be empty.
    const std::string at = written.front() == kDefaultPageFileName ? "" : ", at /" + written.front();
    WriteOut("To serve it: brindle serve " + line.operands[0] + " --out " + *folder +
             " (or any web server that runs PHP, such as php -S 127.0.0.1:8080 -t " + *folder + at + ")\n");
}
