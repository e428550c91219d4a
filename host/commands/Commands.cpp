// Each command drives the page objects as the host does: create, give the environment, load
// the record, act, store, delete.
#include "Commands.h"

#include "host/core/DocumentFile.h"
#include "host/core/HostError.h"
#include "host/core/HostFolders.h"
#include "host/core/HostedListing.h"
#include "host/core/IconFontFiles.h"
#include "host/core/IconFontList.h"
#include "host/core/Numbers.h"
#include "host/core/PageHost.h"
#include "host/core/PagePlaces.h"
#include "host/core/PreviewImage.h"
#include "host/core/PublishPage.h"
#include "host/core/PublishReport.h"
#include "host/core/SettingNames.h"
#include "host/core/SettingRules.h"
#include "host/core/SiteFolder.h"
#include "platform/TextHelpers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Used when new or import gets no --id, and as the identifier of the throwaway listing that fonts
// and icons open just to reach the module. The option help in CommandTable.cpp names this value
// too.
constexpr const char* kDefaultListingId = "listing1";

// Takes --id or the fallback and puts either through the same identifier check, so a caller gets
// back an identifier that passed it or an exception.
std::string NewListingId(const CommandLine& line, const char* fallback)
{
    // The fallback stands in only for an absent option. An --id given as an empty text stays empty
    // and goes on to the check below.
    std::string id = line.Value("id").value_or(fallback);
    // ListingIdentifierFault answers with the message to show, and an empty answer means the
    // identifier is acceptable.
    if (std::string fault = ListingIdentifierFault(id); !fault.empty())
        throw HostError(fault);
    return id;
}

// Lets new and import refuse an existing DOC early, before they set up the host or read a record.
// Only a successful lookup counts as existing; when lstat fails for whatever reason the command
// goes on, and the later save has to report the trouble.
void RequireNoFile(const std::string& path)
{
    struct stat file;
    // lstat looks at the name itself and does not follow links, so a symbolic link counts as
    // existing even when its target is gone. With stat a dangling link would pass as a free name.
    if (lstat(path.c_str(), &file) == 0)
        throw HostError(path + " already exists");
}

// Adds a listing after the page's others, refusing an identifier the page holds already, also
// one that differs only in case: the published page defines a PHP function per listing, and PHP
// function names ignore case.
void AddListing(PageDocument& document, const std::string& path, const std::string& id,
                std::vector<BYTE> record)
{
    // The exact match is tested first, so the longer message below is left for identifiers that
    // differ in case alone.
    if (document.FindListing(id))
        throw HostError(path + " already has a listing '" + id + "'");
    // With "Files" on the page, "files" gets past the test above and is caught here; the message
    // quotes the identifier as the page spells it.
    if (const PageListing* other = document.FindListingIgnoringCase(id))
        throw HostError(path + " already has a listing '" + other->id + "'; '" + id +
                        "' differs from it only in case, and PHP function names ignore case, so the "
                        "published page could not hold both");
    // The new listing goes last and gets only its identifier and record, the other fields keeping
    // their defaults. Growing the list can move its elements, so pointers into document.listings
    // taken earlier must not be used after this call; both the opened listings and ShownPlaceSize
    // work with such pointers.
    document.listings.push_back({id, std::move(record)});
}

// Writes the bytes as they are, zero bytes included, and adds no line end. The result of fwrite is
// not looked at here because RunCommand checks the stream once the command is done.
void WriteOut(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// Puts each entry on a line of its own; an empty array prints nothing.
void WriteLines(const CStringArray& lines)
{
    for (const CString& entry : lines)
        WriteOut(entry.ToUtf8() + "\n");
}

// Widths in pixels above 0, each narrower than the one before, so breakpoint 0 is the widest.
std::vector<int> ParseBreakpointWidths(const std::string& list)
{
    // The loop below ends only by returning after a width was added or by throwing, so the result
    // holds at least one width. An empty list is read as one empty field, not as no breakpoints.
    std::vector<int> widths;
    size_t start = 0;
    for (;;)
    {
        // For "768,480" the first round finds the comma at 3 and cuts out "768", and start becomes
        // 4. The second round finds no comma, so the field is the rest, "480", and the widths are
        // returned. After a trailing comma start equals the length of the list, which substr still
        // accepts and answers with an empty field.
        size_t comma = list.find(',', start);
        std::string field =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::optional<int> width = ParseInt32(field);
        if (!width || *width <= 0)
            throw UsageError("--breakpoints: '" + field + "' is not a width in pixels above 0");
        // Equal widths are refused as well: 768,768 would give two breakpoints for the same window
        // width. Comparing with the last width alone is enough, since the ones before it are
        // already in falling order.
        if (!widths.empty() && *width >= widths.back())
            throw UsageError("--breakpoints: the widths go from the widest to the narrowest, each narrower "
                             "than the one before");
        widths.push_back(*width);
        // The last field has to be checked and added before the loop may end, which is why this
        // test comes after push_back.
        if (comma == std::string::npos)
            return widths;
        start = comma + 1;
    }
}

} // namespace

// An absent option means the base layout, while a value that is no number is an error. Whether the
// page has the breakpoint is not known yet at this point, so a caller must pass the result to
// RequireBreakpoint once the document is loaded.
int ParseBreakpoint(const CommandLine& line)
{
    std::optional<std::string> given = line.Value("breakpoint");
    if (!given)
        return kBaseLayout;
    std::optional<int> index = ParseInt32(*given);
    if (!index)
        throw HostError("--breakpoint: '" + *given + "' is not a whole number");
    return *index;
}

// The base layout is let through without a lookup because it is not one of the page's breakpoints.
// Callers run this before they use the number with the listing object, so that a mistyped
// breakpoint is reported instead of loaded.
void RequireBreakpoint(const PageDocument& document, const std::string& path, int breakpoint)
{
    if (breakpoint != kBaseLayout && !document.HasBreakpoint(breakpoint))
        throw NoSuchBreakpoint(document, path, breakpoint);
}

namespace
{
// The limit for each side of the preview canvas however its size comes about: typed with --size,
// taken from the listing's place or worked out from the sample. The help of preview states the
// same number.
constexpr int kLargestPicture = 8192;

// "WxH", each from 1 to kLargestPicture pixels.
std::optional<SIZE> ParsePictureSize(const std::string& text)
{
    // Only the first small x splits the text. "800x600" has it at 3, so the width is read from
    // "800" and the height from "600"; any second x stays in the height's part.
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    std::optional<int> width = ParseInt32(std::string_view(text).substr(0, x));
    std::optional<int> height = ParseInt32(std::string_view(text).substr(x + 1));
    // The tests for a missing number stand first, so an empty optional is never read. The caller
    // turns the empty result into the message that names the option and the limit.
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestPicture ||
        *height > kLargestPicture)
        return std::nullopt;
    return SIZE{*width, *height};
}

// The six sizes the object holds now as NAME=VALUE, each after `separator`.
std::string FormatBreakpointSizes(const CTesseraExtension& object, const std::string& separator)
{
    // The separator comes before each entry, the first included. That suits
    // WriteRecordedBreakpoints, which puts the text straight after a colon, while RunShow
    // separates by line breaks and cuts the first one off.
    std::string text;
    for (const SettingInfo& setting : g_Settings)
        if (IsKeptPerBreakpoint(setting))
            text += separator + std::string(setting.hostName) + "=" + ReadSetting(object, setting);
    return text;
}

// The size of the listing's place at the layout as the studio shows it there: its own place, or the
// one it takes from a wider layout, each grown to the objects' minimum sizes.
SIZE ShownPlaceSize(Host& host, const std::string& path, PageDocument& document, const PageListing& listing,
                    int layout)
{
    // One entry per listing of the page, not just the chosen one, because a layout's places are
    // worked out for the page as a whole. That is why OpenListings gets no command line here. The
    // entries have to be in page order, as the result of PlacesAt is picked by the listing's
    // position.
    std::vector<SIZE> minimumSizes;
    for (auto& [stored, hosted] : OpenListings(host, path, document, nullptr))
    {
        // The entry starts as 0 by 0 and GetMinimumSize fills both fields in place. The reference
        // holds only until the next emplace_back, which may move the entries.
        SIZE& minimum = minimumSizes.emplace_back();
        hosted->Object().GetMinimumSize(minimum.cx, minimum.cy);
    }
    // The listing's index is its distance from the start of the list: the third listing gives 2.
    // So `listing` must be an element of this very document's listings; a copy would give a
    // meaningless index.
    const ListingPlace place =
        PlacesAt(document, layout, minimumSizes)[size_t(&listing - document.listings.data())].place;
    // The difference is taken in 64 bits so that far apart edges cannot overflow, then brought
    // into 1 to 8192. Edges 10 and 10 give 1, so the canvas is never empty, and edges 0 and 20000
    // give 8192.
    auto length = [](int from, int to)
    { return int(std::clamp<std::int64_t>(std::int64_t(to) - from, 1, kLargestPicture)); };
    return {length(place.left, place.right), length(place.top, place.bottom)};
}

// "breakpoint 0, max-width 768px: font-size=9 icon-size=18 ..." for each breakpoint the listing
// recorded sizes for, each as the object applies them over the base layout's.
void WriteRecordedBreakpoints(CTesseraExtension& object, const PageDocument& document)
{
    // Expects the object at the base layout, as it is after loading. These sizes are put back
    // before each breakpoint and once more at the end.
    const BreakpointSizes base = GetBreakpointSizes(object);
    for (const auto& [key, stored] : object.m_mapBreakpoints)
    {
        // The key is text out of the record and need not be a number, so it is escaped to keep the
        // label on one line.
        std::string label = "breakpoint " + EscapeControlCharacters(key.ToUtf8());
        std::optional<int> index = ParseInt32(key.ToUtf8());
        // An index that could not be parsed equals no breakpoint's index, so the search then ends
        // without a match and the label says that the page has no such breakpoint.
        auto page = std::find_if(document.breakpoints.begin(), document.breakpoints.end(),
                                 [&](const PageBreakpoint& each) { return index == each.index; });
        // The base layout is tested first, since it has no entry among the page's breakpoints and
        // would otherwise be labelled as unknown to the page.
        if (index == kBaseLayout)
            label += ", the base layout";
        else if (page != document.breakpoints.end())
            label += ", max-width " + std::to_string(page->maxWidth) + "px";
        else
            label += ", not a breakpoint of the page";
        // Without a number there is no layout to load, so the stored text itself is printed,
        // escaped, and the object is left alone.
        if (!index)
        {
            WriteOut(label + ": " + EscapeControlCharacters(stored.ToUtf8()) + "\n");
            continue;
        }
        // Starting again from the base sizes keeps one breakpoint from leaking into the next. If
        // breakpoint 0 sets font-size to 9 and the entry of breakpoint 1 leaves it out, the line
        // for 1 has to show the base value and not 9.
        SetBreakpointSizes(object, base);
        object.LoadBreakpointData(*index, 0);
        WriteOut(label + ":" + FormatBreakpointSizes(object, " ") + "\n");
    }
    // Leaves the object as it was found, with the base sizes and at the base layout, so the caller
    // can go on using it.
    SetBreakpointSizes(object, base);
    object.LoadBreakpointData(kBaseLayout, 0);
}
} // namespace

// Checks the options and the path first, then opens a listing without a record to get the default
// settings, and writes the document as the last step. A refusal on the way therefore leaves no
// file behind.
void RunNew(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::string id = NewListingId(line, kDefaultListingId);
    std::optional<std::string> widths = line.Value("breakpoints");
    // Without --breakpoints the document brings its own default widths; an empty value counts as
    // given and is refused by the parser.
    PageDocument document = widths ? PageDocument::New(ParseBreakpointWidths(*widths)) : PageDocument::New();
    // The document's path is needed as well because a relative site folder is stored relative to
    // the document.
    if (std::optional<std::string> site = line.Value("site"))
        document.site = StoredSiteFolder(path, *site);
    if (std::optional<std::string> language = line.Value("lang"))
    {
        if (!IsLanguageTag(*language))
            throw UsageError("--lang: '" + *language +
                             "' is not a language tag (such as en, de-CH or zh-Hant-TW: letters and digits "
                             "in subtags joined by -)");
        document.language = *language;
    }
    RequireNoFile(path);
    Host host(line);
    // The listing object is needed only for its record, so it is a temporary that is gone once the
    // listing is added. The null record makes it start with default settings.
    AddListing(document, path, id, host.Open(id, nullptr, path)->Store());
    SaveNewPageDocument(path, document);
}

// Works on an existing document and so holds it locked from reading to saving. When the identifier
// is refused, the exception leaves before Save and the file stays as it was.
void RunAdd(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    // Tested here so that the message names the missing option. The empty fallback passed below is
    // therefore never used; without this test it would end in a complaint about an empty
    // identifier.
    if (!line.Has("id"))
        throw UsageError("'add' needs --id ID");
    std::string id = NewListingId(line, "");
    Host host(line);
    LockedPageDocument locked(path);
    // The new listing is opened by itself, so the page's other listings are neither loaded nor
    // stored again and keep their records byte for byte.
    AddListing(locked.document, path, id, host.Open(id, nullptr, path)->Store());
    locked.Save();
}

// Loads the record into a listing object, checks the values the object then holds, and stores what
// the object writes back. The document gets that output and not a copy of the file's bytes.
void RunImport(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    const std::string& recordPath = line.operands[1];
    std::string id = NewListingId(line, kDefaultListingId);
    RequireNoFile(path);
    std::string bytes = ReadFileBytes(recordPath, kSettingsRecordFile);
    // The bytes are copied by count, so zero bytes inside the record are kept.
    std::vector<BYTE> record(bytes.begin(), bytes.end());
    Host host(line);
    PageDocument document = PageDocument::New();
    std::unique_ptr<HostedListing> listing = host.Open(id, &record, recordPath);
    // Checked before the ranges because the font family goes into the style sheet as one value.
    // The record comes from outside, and its values have not passed the checks that set makes.
    RequirePlainFontFamily(listing->Object().m_strFontFamily, recordPath);
    // Range faults are gathered before anything is thrown, so one run names them all, each on its
    // own line after the record's path.
    std::string faults;
    for (const std::string& fault : FindRangeFaults(listing->Object(), host.Members()))
        faults += (faults.empty() ? "" : "\n") + recordPath + ": " + fault;
    if (!faults.empty())
        throw HostError(faults);
    AddListing(document, path, id, listing->Store());
    SaveNewPageDocument(path, document);
}

// Prints either the six sizes of one layout or everything. It switches the object between layouts
// while doing so, but the document is loaded without a lock and never saved, so nothing of that
// reaches the file.
void RunShow(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    // Kept apart from the parsed number because ParseBreakpoint returns the base layout both for
    // an absent option and for -1. Only the option given, even as -1, selects the short output.
    const std::optional<std::string> breakpointGiven = line.Value("breakpoint");
    const int breakpoint = ParseBreakpoint(line);
    Host host(line);
    PageDocument document = LoadPageDocument(path);
    OpenedListings listings = OpenListings(host, path, document, &line);
    RequireBreakpoint(document, path, breakpoint);
    CTesseraExtension& object = listings.front().second->Object();
    if (breakpointGiven)
    {
        object.LoadBreakpointData(breakpoint, 0);
        // substr(1) drops the line break that FormatBreakpointSizes puts before the first entry.
        // It relies on at least one setting being kept per breakpoint, or there would be no first
        // character to skip.
        WriteOut(FormatBreakpointSizes(object, "\n").substr(1) + "\n");
        return;
    }
    const CodeForm form = line.Has("codes") ? CodeForm::Numbers : CodeForm::Names;
    // This runs before the recorded breakpoints are written, while the object still shows the base
    // layout, so the sizes printed here are the base ones.
    for (const SettingInfo& setting : g_Settings)
        if (!IsInternalSetting(setting))
            WriteOut(std::string(setting.hostName) + "=" + ReadSetting(object, setting, form) + "\n");
    WriteRecordedBreakpoints(object, document);
    // The widths are joined in the order the document holds them, breakpoint 0 first, which gives
    // "768,480" for the default page. That is the form --breakpoints takes.
    std::string widths;
    for (const PageBreakpoint& each : document.breakpoints)
    {
        if (!widths.empty())
            widths += ',';
        widths += std::to_string(each.maxWidth);
    }
    WriteOut("page-breakpoints=" + widths + "\n");
    WriteOut("page-lang=" + document.language + "\n");
}

// The frame around an edit of one listing: lock, open, switch to the breakpoint, let `edit` change
// the object, check, switch back, store. `edit` must itself record the six sizes for the
// breakpoint, because the switch back to the base layout replaces the sizes the object holds. An
// exception at any step passes over the save.
void EditListing(const CommandLine& line, const std::function<void(const Host&, HostedListing&)>& edit)
{
    const std::string& path = line.operands[0];
    const int breakpoint = ParseBreakpoint(line);

    Host host(line);
    LockedPageDocument locked(path);
    OpenedListings listings = OpenListings(host, path, locked.document, &line);
    RequireBreakpoint(locked.document, path, breakpoint);

    HostedListing& listing = *listings.front().second;
    CTesseraExtension& object = listing.Object();
    // Done before the snapshot, so that the snapshot shows the sizes of the layout being edited.
    // Otherwise the switch itself would look like part of the edit.
    object.LoadBreakpointData(breakpoint, 0);
    // Gives the check below the values from before the edit, so it can tell what the edit changed
    // from what the listing already held.
    const SettingsSnapshot before = TakeSettingsSnapshot(object);
    edit(host, listing);
    // Faults that forbid storing leave as an exception, and what comes back are warnings only.
    // They go to standard error to keep them out of the command's output.
    for (const std::string& warning : RefuseFaultySettings(object, host.Members(), before))
        std::fprintf(stderr, "brindle: warning: %s\n", warning.c_str());
    // The page is stored as the editor leaves it: back at the base layout.
    if (breakpoint != kBaseLayout)
        object.LoadBreakpointData(kBaseLayout, 0);
    // StoreListings tells whether a record changed, so an edit that changes nothing does not
    // rewrite the file.
    if (StoreListings(listings))
        locked.Save();
}

// Every assignment is parsed before the document is opened, so a mistyped name or value in the
// last operand stops the command before the first one is applied.
void RunSet(const CommandLine& line)
{
    std::vector<SettingAssignment> assignments;
    // Starts at 1 because operand 0 is the document.
    for (size_t i = 1; i < line.operands.size(); ++i)
        assignments.push_back(ParseSettingAssignment(line.operands[i]));
    // EditListing reads the option again for itself; it is needed here only to decide on the note
    // below.
    const int breakpoint = ParseBreakpoint(line);
    EditListing(line,
                [&](const Host&, HostedListing& listing)
                {
                    // Applied in the order typed, so when a name is given twice the later value
                    // wins.
                    for (const SettingAssignment& assignment : assignments)
                    {
                        ApplySetting(listing.Object(), assignment);
                        // The assignment still stands; the note only says how far it reaches. The
                        // name is printed with its length because hostName need not end in a zero
                        // byte.
                        if (breakpoint != kBaseLayout && !IsKeptPerBreakpoint(*assignment.setting))
                            std::fprintf(
                                stderr,
                                "brindle: note: %.*s is not kept per breakpoint; it changed the base "
                                "layout, for every breakpoint\n",
                                static_cast<int>(assignment.setting->hostName.size()),
                                assignment.setting->hostName.data());
                    }
                    // Has to come after the last assignment and while the object is still at the
                    // edited breakpoint: it records the six sizes there, and EditListing then goes
                    // back to the base layout.
                    listing.StoreBreakpointData();
                });
}

// Settles the kind and the number of operands before opening anything, then asks the one listing
// for the text. The document is only read.
void RunOutput(const CommandLine& line)
{
    const std::string& kind = line.operands[1];
    const bool needsIndex = kind == "breakpoint";
    int breakpoint = 0;
    // This list and the chain of branches at the end must agree. The last branch takes whatever is
    // left as the record, so a kind added here without a branch of its own would print raw bytes.
    if (kind != "html" && kind != "css" && kind != "head" && kind != "breakpoint" && kind != "resources" &&
        kind != "fonts" && kind != "record")
        throw UsageError("unknown output kind '" + kind +
                         "' (html, css, head, breakpoint N, resources, fonts, record)");
    // The command table allows 2 or 3 operands for all kinds alike. These two tests narrow that:
    // breakpoint needs the third, and the other kinds refuse it.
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
    Host host(line);
    PageDocument document = LoadPageDocument(path);
    OpenedListings listings = OpenListings(host, path, document, &line);
    // Asked only for the kind that has an index. For the others the number is just its starting
    // value 0, and a page without a breakpoint 0 must not fail for it.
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
        // Both calls fill the array in the same way, so the two kinds share the printing, one
        // entry a line.
        CStringArray entries;
        if (kind == "resources")
            object.IncludeResource(entries);
        else
            object.IncludeFonts(entries);
        WriteLines(entries);
    }
    else
    {
        // The record is what the object stores after loading, the same form that import reads from
        // a file.
        std::vector<BYTE> record = listing.Store();
        // The length is passed along because the record may hold zero bytes, at which a plain C
        // string would end.
        WriteOut({reinterpret_cast<const char*>(record.data()), record.size()});
    }
}

// Loads the document afresh from its file and returns what PublishPage reports as written, for the
// caller to describe. The folder must be settled beforehand, as --out is not looked at here.
std::vector<std::string> PublishDocument(const CommandLine& line, const std::string& folder)
{
    const std::string& path = line.operands[0];
    Host host(line);
    PageDocument document = LoadPageDocument(path);
    return PublishPage(host, path, document, folder);
}

// Settles the folder, publishes, and only then touches the document or reports. A failed publish
// thus neither changes the remembered site folder nor prints a success message.
void RunPublish(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::optional<std::string> folder = line.Value("out");
    // The document is loaded here just to find its site folder; PublishDocument loads it again for
    // the page itself.
    if (!folder)
        folder = SiteFolderOf(path, LoadPageDocument(path));
    std::vector<std::string> written = PublishDocument(line, *folder);
    WarnAboutDocumentInFolder(line.operands[0], *folder, WarnOnStandardError);
    // The && keeps the document unwritten unless --out was given. The result is true only for a
    // folder the document did not have yet, which decides on the extra line below.
    const bool newSite = line.Has("out") && RememberSiteFolder(path, *folder);
    WriteOut(DescribePublished(*folder, written));
    if (newSite)
        WriteOut(DescribeNewSiteFolder(path, *folder) + "\n");
    WriteOut("To serve it: brindle serve " + line.operands[0] + " --out " + *folder +
             " (or any web server that runs PHP, such as php -S 127.0.0.1:8080 -t " + *folder + ")\n");
}

// The listing as the design view draws it, written as a PNG picture; the document is only read.
void RunPreview(const CommandLine& line)
{
    // The options are all checked before the host is set up, so a typing error is reported without
    // loading the module or the document.
    std::optional<std::string> out = line.Value("out");
    if (!out)
        throw UsageError("'preview' needs --out FILE.png");
    const int breakpoint = ParseBreakpoint(line);
    int dpi = 96;
    if (std::optional<std::string> given = line.Value("dpi"))
    {
        std::optional<int> value = ParseInt32(*given);
        if (!value || *value < 1)
            throw HostError("--dpi: '" + *given + "' is not a positive whole number");
        dpi = *value;
    }
    std::optional<SIZE> size;
    // The assignment inside the condition is intended: a text that does not parse throws, so after
    // this step an empty size means that --size was not given.
    if (std::optional<std::string> given = line.Value("size"))
        if (!(size = ParsePictureSize(*given)))
            throw HostError("--size: '" + *given + "' is not WxH with each from 1 to " +
                            std::to_string(kLargestPicture));

    const std::string& path = line.operands[0];
    Host host(line);
    PageDocument document = LoadPageDocument(path);
    OpenedListings listings = OpenListings(host, path, document, &line);
    RequireBreakpoint(document, path, breakpoint);
    CTesseraExtension& object = listings.front().second->Object();
    // Has to come before the canvas size is worked out and the listing drawn, since both depend on
    // the sizes the object holds for this layout.
    object.LoadBreakpointData(breakpoint, 0);
    // The canvas size is chosen in the order --size, the listing's place, the whole sample. The
    // listing is passed on as the element of the document itself, since ShownPlaceSize finds its
    // position by address.
    if (!size && listings.front().first->place)
        size = ShownPlaceSize(host, path, document, *listings.front().first, breakpoint);
    if (!size)
        size = SampleCanvasSize(object, dpi, kLargestPicture);
    // The canvas starts at 0,0 whatever the listing's place on the page, as only the place's size
    // matters here. The object is moved to the same rectangle that is then drawn.
    const RECT rect = {0, 0, size->cx, size->cy};
    object.Move(&rect);
    AddIconFontFiles(object, host.Members());
    // The picture is complete in memory before the file is written, so a failure while drawing
    // leaves an existing picture as it was.
    WriteFileAtomically(*out, DrawPreviewPng(object, rect, dpi));
}

// Each icon font of the library with the family name it is drawn with and its font file.
void RunFonts(const CommandLine& line)
{
    Host host(line);
    // No document is involved: a listing with default settings is opened because the font
    // functions are members of the listing object, and it is never stored.
    std::unique_ptr<HostedListing> listing = host.Open(kDefaultListingId, nullptr, "");
    CTesseraExtension& object = listing->Object();
    // The members are pointers to member functions, hence the calls of the form
    // (object.*members.Name)(...) below.
    const ExportedMembers& members = host.Members();
    CStringArray fonts = ListIconFonts(object.m_strFontLibraryFolder);
    // All fonts are checked in a loop of their own before the first line is printed, so an
    // unreadable font file ends the command without half a list on standard output.
    for (const CString& font : fonts)
        if (font != u"Font Awesome")
            RequireReadableIconFontFiles(object.m_strFontLibraryFolder, font);
    for (const CString& font : fonts)
    {
        // Font Awesome is not a folder of the font library, so its file name comes from a function
        // that takes no font.
        CString file = font == u"Font Awesome" ? (object.*members.GetFontAwesomeFileName)()
                                               : (object.*members.GetIconFontFileName)(font);
        // The file name may be empty; the tab before it is still written, so a line keeps its
        // three fields.
        WriteOut(font.ToUtf8() + "\t" + (object.*members.GetFamilyName)(font).ToUtf8() + "\t" +
                 file.ToUtf8() + "\n");
    }
}

// The icon map of one icon font of the library: each icon's name and code. The module offers the
// keyboard's characters for any other name too, which would only hide a misspelt name here.
void RunIcons(const CommandLine& line)
{
    // Like RunFonts this opens a listing without a document, only to reach the library folder and
    // the icon map function.
    Host host(line);
    std::unique_ptr<HostedListing> listing = host.Open(kDefaultListingId, nullptr, "");
    CTesseraExtension& object = listing->Object();
    CString font = CString::FromUtf8(line.operands[0]);
    CStringArray fonts = ListIconFonts(object.m_strFontLibraryFolder);
    // The name must be among the listed fonts before the module is asked, because the module's
    // answer cannot tell a misspelt name from a font without a map.
    if (std::find(fonts.begin(), fonts.end(), font) == fonts.end())
    {
        // Joins the known names with commas so that the message shows what could have been meant.
        std::string names;
        for (const CString& name : fonts)
            names += (names.empty() ? "" : ", ") + name.ToUtf8();
        throw HostError("no icon font '" + line.operands[0] +
                        "' in the font library; the fonts there are: " + names);
    }
    // Checked before the map is read, so a font file that cannot be read is reported as such. Font
    // Awesome is left out because it has no folder in the library.
    if (font != u"Font Awesome")
        RequireReadableIconFontFiles(object.m_strFontLibraryFolder, font);
    CStringArray entries;
    (object.*host.Members().GetIconFontMap)(font, entries);
    for (const CString& entry : entries)
    {
        // An entry holds name and code in one text; they are split here and printed with a tab, so
        // a name may contain blanks.
        auto [name, code] = SplitIconMapEntry(entry);
        WriteOut(name.ToUtf8() + "\t" + code.ToUtf8() + "\n");
    }
}

// Runs the function from the command's table row and then makes sure that the output really went
// out. The command's own exceptions pass through unchanged.
void RunCommand(const CommandLine& line)
{
    line.command->run(line);
    // Output is buffered, so a full disk or a closed pipe may show only at the flush. ferror also
    // catches a write that failed earlier, which WriteOut does not report, even when the last
    // flush succeeds.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw HostError("cannot write to standard output");
}
