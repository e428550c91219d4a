// Each command drives the page objects as the host does: create, give the environment, load
// the record, act, store, delete.
#include "Commands.h"

#include "DocumentFile.h"
#include "HostError.h"
#include "HostFolders.h"
#include "HostedListing.h"
#include "IconFontList.h"
#include "Numbers.h"
#include "PublishedPage.h"
#include "SettingNames.h"
#include "platform/TextHelpers.h"

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace
{
// Also the identifier of the temporary listing that RunFonts and RunIcons open just to have an
// object to call.
constexpr const char* kDefaultListingId = "listing1";

// File names are appended to these folders directly, as PublishResources does with candidate +
// name, so the slash must be there: "fonts" becomes "fonts/", and "fonts/" stays as it is.
std::string WithTrailingSlash(std::string folder)
{
    return folder.ends_with('/') ? folder : folder + "/";
}

// The module and the environment each object is given.
class Host
{
public:
    // Options from the command line win over the folders beside the command. The module is
    // declared before the environment and so is initialised first.
    explicit Host(const CommandLine& line)
        : m_module(line.Value("module").value_or(ExtensionModule::DefaultPath())),
          m_environment{
              WithTrailingSlash(line.Value("font-library").value_or(CommandFolder() + "/fontlibrary")),
              WithTrailingSlash(line.Value("fontawesome").value_or(CommandFolder() + "/fontawesome"))}
    {
    }

    // A null record opens a listing with default settings; otherwise the object is loaded from the
    // record. Commands declare their Host before the objects they open, so the objects are
    // destroyed while the module still exists.
    std::unique_ptr<HostedListing> Open(const std::string& id, const std::vector<BYTE>* record,
                                        const std::string& source)
    {
        return std::make_unique<HostedListing>(m_module, m_environment, id, record, source);
    }
    const HostEnvironment& Environment() const { return m_environment; }
    // These are pointers to members of the listing object, so a caller needs an opened object to
    // use them with the .* operator.
    const ExportedMembers& Members() const { return m_module.members; }

private:
    ExtensionModule m_module;
    HostEnvironment m_environment;
};

// A document loaded from disk with the listings opened from it.
struct OpenedPage
{
    std::string path;
    PageDocument document;
    // The pointers lead into document.listings, so no listing may be added to or removed from the
    // document while they are in use. Being declared last, the hosted objects are destroyed before
    // the document.
    std::vector<std::pair<PageListing*, std::unique_ptr<HostedListing>>> listings;
};

// The fallback stands in only for an absent --id; an empty one goes through the identifier check
// like any other. RunAdd can pass "" because it has already insisted on the option.
std::string NewListingId(const CommandLine& line, const char* fallback)
{
    std::string id = line.Value("id").value_or(fallback);
    if (!IsListingIdentifier(id))
        throw HostError("'" + id +
                        "' is not a valid listing identifier (a letter, then letters, digits or _)");
    return id;
}

void RequireNoFile(const std::string& path)
{
    struct stat file;
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // missing.
    if (lstat(path.c_str(), &file) == 0)
        throw HostError(path + " already exists");
}

std::string ListingSource(const std::string& path, const std::string& id)
{
    return path + ": listing '" + id + "'";
}

// Returns a reference into the document, so a record assigned through it is what a later save
// writes.
PageListing& FindListing(PageDocument& document, const std::string& path, const CommandLine& line)
{
    std::string id = line.Value("listing").value_or("");
    if (PageListing* listing = document.FindListing(id))
        return *listing;
    throw HostError(path + " has no listing '" + id + "'");
}

// With a command line, exactly one listing is opened, the one --listing selects, or HostError is
// thrown; callers can therefore use listings.front() unchecked. With null, as in RunPublish, every
// listing is opened in page order, and there may be none.
OpenedPage OpenPage(Host& host, const std::string& path, const CommandLine* oneListing)
{
    // The document is put in its place first, so that the pointers collected below refer to the
    // page's own listings and not to those of a temporary.
    OpenedPage page{path, LoadPageDocument(path), {}};
    if (oneListing)
    {
        PageListing& listing = FindListing(page.document, path, *oneListing);
        page.listings.emplace_back(&listing,
                                   host.Open(listing.id, &listing.record, ListingSource(path, listing.id)));
        return page;
    }
    for (PageListing& listing : page.document.listings)
        page.listings.emplace_back(&listing,
                                   host.Open(listing.id, &listing.record, ListingSource(path, listing.id)));
    return page;
}

// Stores every opened object and saves the document when a record differs from the one it
// was loaded from. Only commands that change settings save: the others leave the document as it
// is, even where the object changed its own copy (GetHtml turns the folder's backslashes into
// slashes, and does so again at every call).
void StoreAndSave(OpenedPage& page)
{
    bool changed = false;
    for (auto& [listing, hosted] : page.listings)
    {
        // Stored in a statement of its own, so each object is stored even after changed has become
        // true. The comparison must come before the move, which replaces the old record.
        std::vector<BYTE> record = hosted->Store();
        changed = changed || record != listing->record;
        listing->record = std::move(record);
    }
    if (changed)
        SavePageDocument(page.path, page.document);
}

void WriteOut(std::string_view bytes)
{
    // Written by length, so zero bytes in a raw record come through. The result is not looked at
    // here; RunCommand checks the stream once at the end.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void WriteLines(const CStringArray& lines)
{
    for (const CString& entry : lines)
        WriteOut(entry.ToUtf8() + "\n");
}

// Resource names are plain file names looked up in the host's font folders; anything with a
// path in it could reach outside those folders or outside the published folder, so it is not
// published.
void PublishResources(const CStringArray& resources, const HostEnvironment& environment,
                      const std::string& folder)
{
    for (const CString& resource : resources)
    {
        std::string name = resource.ToUtf8();
        // "." and ".." hold no separator but name folders, so they need their own tests. The
        // backslash is refused along with the slash.
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        {
            std::fprintf(stderr, "brindle: warning: resource '%s' is not a file name; not published\n",
                         name.c_str());
            continue;
        }
        std::string source;
        // The Font Awesome folder comes first, so its file wins when both folders hold the name.
        for (const std::string& candidate : {environment.fontAwesomeFolder, environment.fontLibraryFolder})
        {
            // The overload with an error code returns false for a missing or unreadable path
            // instead of throwing, so the search goes on to the next folder.
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate + name, error))
            {
                source = candidate + name;
                break;
            }
        }
        if (source.empty())
        {
            std::fprintf(stderr, "brindle: warning: resource '%s' is in neither %s nor %s; not published\n",
                         name.c_str(), environment.fontAwesomeFolder.c_str(),
                         environment.fontLibraryFolder.c_str());
            continue;
        }
        // A resource that cannot be found is only warned about, but a failure to read or write one
        // that was found ends the command with an exception.
        WriteFileAtomically(folder + "/" + name, ReadFileBytes(source));
    }
}

} // namespace

void RunNew(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    std::string id = NewListingId(line, kDefaultListingId);
    // The identifier and the target are checked before the module is loaded, and the document is
    // saved last, so a refused command leaves no file behind.
    RequireNoFile(path);
    Host host(line);
    PageDocument document = PageDocument::New();
    document.listings.push_back({id, host.Open(id, nullptr, path)->Store()});
    SavePageDocument(path, document);
}

void RunAdd(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    if (!line.Has("id"))
        throw UsageError("'add' needs --id ID");
    // The fallback is never used here, as a missing --id has been refused above.
    std::string id = NewListingId(line, "");
    PageDocument document = LoadPageDocument(path);
    // Identifiers select listings through --listing, so they must stay unique within the page.
    if (document.FindListing(id))
        throw HostError(path + " already has a listing '" + id + "'");
    Host host(line);
    document.listings.push_back({id, host.Open(id, nullptr, path)->Store()});
    SavePageDocument(path, document);
}

void RunImport(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    const std::string& recordPath = line.operands[1];
    std::string id = NewListingId(line, kDefaultListingId);
    RequireNoFile(path);
    std::string bytes = ReadFileBytes(recordPath);
    std::vector<BYTE> record(bytes.begin(), bytes.end());
    Host host(line);
    PageDocument document = PageDocument::New();
    // The record passes through the listing object: what is saved is what the object stores after
    // loading it, not a copy of the file's bytes.
    document.listings.push_back({id, host.Open(id, &record, recordPath)->Store()});
    SavePageDocument(path, document);
}

void RunShow(const CommandLine& line)
{
    Host host(line);
    // Nothing is stored afterwards, so showing a page leaves its file untouched.
    OpenedPage page = OpenPage(host, line.operands[0], &line);
    const CTesseraExtension& object = page.listings.front().second->Object();
    for (const SettingInfo& setting : g_Settings)
        WriteOut(std::string(setting.hostName) + "=" + ReadSetting(object, setting) + "\n");
    for (const auto& [index, sizes] : object.m_mapBreakpoints)
        WriteOut("breakpoint." + index.ToUtf8() + "=" + sizes.ToUtf8() + "\n");
}

// Runs edit with the object switched to the chosen breakpoint, then stores and saves. An exception
// from edit skips StoreAndSave, so the file keeps its old contents.
void EditListing(const CommandLine& line, const std::function<void(HostedListing&)>& edit)
{
    const std::string& path = line.operands[0];
    int breakpoint = kBaseLayout;
    if (std::optional<std::string> given = line.Value("breakpoint"))
    {
        std::optional<int> index = ParseInt32(*given);
        if (!index)
            throw HostError("--breakpoint: '" + *given + "' is not a whole number");
        breakpoint = *index;
    }

    Host host(line);
    OpenedPage page = OpenPage(host, path, &line);
    // This check has to wait for the document, which holds the list of breakpoints. The base
    // layout is not in that list and is always accepted.
    if (breakpoint != kBaseLayout && !page.document.HasBreakpoint(breakpoint))
        throw HostError(path + " has no breakpoint " + std::to_string(breakpoint));

    HostedListing& listing = *page.listings.front().second;
    CTesseraExtension& object = listing.Object();
    // The switch comes before the edit so that the new values land on this breakpoint's sizes and
    // are not replaced by loading them afterwards.
    object.LoadBreakpointData(breakpoint, 0);
    edit(listing);
    // The page is stored as the editor leaves it: back at the base layout.
    if (breakpoint != kBaseLayout)
        object.LoadBreakpointData(kBaseLayout, 0);
    StoreAndSave(page);
}

void RunSet(const CommandLine& line)
{
    std::vector<SettingAssignment> assignments;
    // Operand 0 is the document, so the settings start at 1. All are parsed before EditListing
    // opens anything, so a malformed one is refused before the page is read.
    for (size_t i = 1; i < line.operands.size(); ++i)
        assignments.push_back(ParseSettingAssignment(line.operands[i]));
    EditListing(line,
                [&](HostedListing& listing)
                {
                    // Assignments are applied in the order given. If one is refused by an
                    // exception, those already applied are lost with the object, as nothing has
                    // been saved.
                    for (const SettingAssignment& assignment : assignments)
                        ApplySetting(listing.Object(), assignment);
                    // Must follow the assignments, and must come before EditListing returns to the
                    // base layout, or the new sizes would not be recorded for the edited
                    // breakpoint.
                    listing.StoreBreakpointData();
                });
}

void RunOutput(const CommandLine& line)
{
    const std::string& kind = line.operands[1];
    const bool needsIndex = kind == "breakpoint";
    int breakpoint = 0;
    // The kind and its operands are checked before the module and page are opened, so a usage
    // mistake is reported first.
    if (kind != "html" && kind != "css" && kind != "head" && kind != "breakpoint" && kind != "resources" &&
        kind != "fonts" && kind != "record")
        throw UsageError("unknown output kind '" + kind +
                         "' (html, css, head, breakpoint N, resources, fonts, record)");
    if (needsIndex && line.operands.size() < 3)
        throw UsageError("'output DOC breakpoint' needs the breakpoint index N");
    // The table allows up to 3 operands for every kind, so "output DOC css 1" gets this far and is
    // refused here.
    if (!needsIndex && line.operands.size() > 2)
        throw UsageError("unexpected operand '" + line.operands[2] + "'");
    if (needsIndex)
    {
        std::optional<int> index = ParseInt32(line.operands[2]);
        if (!index)
            throw UsageError("'" + line.operands[2] + "' is not a breakpoint index");
        breakpoint = *index;
    }

    Host host(line);
    OpenedPage page = OpenPage(host, line.operands[0], &line);
    HostedListing& listing = *page.listings.front().second;
    CTesseraExtension& object = listing.Object();
    if (kind == "html")
        WriteOut(object.GetHtml(u"").ToUtf8());
    else if (kind == "css")
        WriteOut(object.GetCSS().ToUtf8());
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
        // The record is stored again from the loaded object and only printed; the document is not
        // saved.
        std::vector<BYTE> record = listing.Store();
        WriteOut({reinterpret_cast<const char*>(record.data()), record.size()});
    }
}

// Collects the texts of every listing before it touches the output folder, so an exception while
// producing them leaves the folder as it was.
void RunPublish(const CommandLine& line)
{
    std::optional<std::string> folder = line.Value("out");
    if (!folder)
        throw UsageError("'publish' needs --out DIR");
    Host host(line);
    OpenedPage page = OpenPage(host, line.operands[0], nullptr);

    std::vector<PublishedListing> published;
    CStringArray resources;
    for (auto& [stored, hosted] : page.listings)
    {
        CTesseraExtension& object = hosted->Object();
        PublishedListing texts{
            hosted->Id(), hosted->Published(object.GetHtml(u"")), hosted->Published(object.GetCSS()), {}, {}};
        // One style sheet is added per breakpoint, in the order of document.breakpoints;
        // ComposePublishedPage receives that same list, so the two must keep the same order.
        for (const PageBreakpoint& breakpoint : page.document.breakpoints)
            texts.breakpointCss.push_back(
                hosted->Published(object.GetBreakPointCSS(0, 0, breakpoint.index, 0)));
        texts.header = hosted->Published(object.GetHeaderHtml());
        // One array gathers the resources of all listings, and they are copied once the page is
        // written.
        object.IncludeResource(resources);
        published.push_back(std::move(texts));
    }

    std::error_code error;
    // A folder that already exists is not an error, so a page can be published again into the same
    // place.
    std::filesystem::create_directories(*folder, error);
    if (error)
        throw HostError("cannot create " + *folder + ": " + error.message());
    // The title is the document's file name without folder and last extension: "site/about.page"
    // gives "about".
    std::string title = std::filesystem::path(page.path).stem().string();
    WriteFileAtomically(*folder + "/index.php",
                        ComposePublishedPage(title, page.document.breakpoints, published));
    PublishResources(resources, host.Environment(), *folder);
}
// Each icon font of the library with the family name it is drawn with and its font file.
void RunFonts(const CommandLine& line)
{
    Host host(line);
    // This listing belongs to no document and is never stored; it only supplies an object with the
    // environment's folders set.
    std::unique_ptr<HostedListing> listing = host.Open(kDefaultListingId, nullptr, "");
    CTesseraExtension& object = listing->Object();
    const ExportedMembers& members = host.Members();
    for (const CString& font : ListIconFonts(object.m_strFontLibraryFolder))
    {
        // Font Awesome has a folder of its own outside the font library, hence a separate member
        // to find its file.
        CString file = font == u"Font Awesome" ? (object.*members.GetFontAwesomeFileName)()
                                               : (object.*members.GetIconFontFileName)(font);
        WriteOut(font.ToUtf8() + "\t" + (object.*members.GetFamilyName)(font).ToUtf8() + "\t" +
                 file.ToUtf8() + "\n");
    }
}

// The icon map of one icon font: each icon's name and code.
void RunIcons(const CommandLine& line)
{
    Host host(line);
    std::unique_ptr<HostedListing> listing = host.Open(kDefaultListingId, nullptr, "");
    CStringArray entries;
    (listing->Object().*host.Members().GetIconFontMap)(CString::FromUtf8(line.operands[0]), entries);
    for (const CString& entry : entries)
    {
        CString name, code;
        // An entry has the form name|code: "home|e900" gives field 0 "home" and field 1 "e900",
        // printed with a tab between them.
        AfxExtractSubString(name, entry, 0, u'|');
        AfxExtractSubString(code, entry, 1, u'|');
        WriteOut(name.ToUtf8() + "\t" + code.ToUtf8() + "\n");
    }
}
void RunCommand(const CommandLine& line)
{
    // The command must not be null. ParseCommandLine returns a null one only with help or version
    // set, so the caller has to deal with those first.
    line.command->run(line);
    // Output is buffered, so a full disk may show only at this flush. ferror also catches an
    // earlier failed write, which a later successful flush would not reveal.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw HostError("cannot write to standard output");
}
