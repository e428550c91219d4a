/*
 * Keeps a page's document, its undo history and one live object per listing in step. An edit
 * changes a copy of the current document and hands it to Record, which adds it to the history and
 * rebuilds the objects through OpenListings; PlaceListings then works out their places. Undo, Redo
 * and Open end in the same rebuild, so m_listings, m_places and the document's listings share one
 * index order. A width asked for only scales what Place returns, and MoveListing scales back
 * before storing. Saving compares the file with m_onDisk before it overwrites anything there.
 */
#include "StudioPage.h"

#include "ArrangementGuidance.h"
#include "DesignGeometry.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/document/PagePlaces.h"
#include "host/drawing/IconFontFiles.h"
#include "host/listing/SettingRules.h"
#include "host/publish/PublishPage.h"
#include "host/publish/ReadabilityWarnings.h"
#include "host/publish/SiteFolder.h"
#include "host/serve/ServedSite.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>
#include <utility>

namespace
{
RECT ToRect(const ListingPlace& place)
{
    return {place.left, place.top, place.right, place.bottom};
}

bool HasIdIgnoringCase(const PageDocument& document, const std::string& id)
{
    // Folds A to Z only, whatever the locale; the bytes of other UTF-8 characters pass unchanged.
    auto lower = [](std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; });
        return text;
    };
    return std::any_of(document.listings.begin(), document.listings.end(),
                       [&](const PageListing& listing) { return lower(listing.id) == lower(id); });
}

// listing1, listing2, ...: the first one the page does not hold in any case, since the published
// page's PHP function names ignore case.
std::string NewListingId(const PageDocument& document)
{
    // Gaps are filled: a page holding listing1 and LISTING3 gets listing2.
    for (int n = 1;; ++n)
        if (std::string id = "listing" + std::to_string(n); !HasIdIgnoringCase(document, id))
            return id;
}

// x * to / from, to the nearest whole pixel.
int Scaled(long x, int to, int from)
{
    // The product is taken as a double, so it cannot overflow an int. Halves round away from zero:
    // 333 scaled from 960 to 480 is 166.5 and gives 167.
    return static_cast<int>(std::lround(static_cast<double>(x) * to / from));
}

std::optional<PageDocument> LoadIfThere(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    struct stat file = {};
    // Only a missing file means a new page. After any other failure of stat the load is still
    // tried, so an existing document is not mistaken for an absent one.
    if (stat(path.c_str(), &file) != 0 && errno == ENOENT)
        return std::nullopt;
    return LoadPageDocument(path);
}

} // namespace

// The initialisers depend on the order the members are declared in: m_path is set before
// LoadIfThere reads it, and m_onDisk before the history copies it. m_onDisk stays as the file was
// read, without the places WithBasePlaces adds, since Save compares it with the file.
StudioPage::StudioPage(Host& host, std::string path)
    : m_host(host), m_path(std::move(path)), m_onDisk(LoadIfThere(m_path)),
      m_history(WithBasePlaces(m_onDisk.value_or(PageDocument::New())))
{
    // Every listing's object knows the same font library; a new one serves when the page has none.
    AddIconFontFiles(m_host.Open(NewListingId(Document()), nullptr, Name())->Object(), m_host.Members());
    OpenListings();
}

void StudioPage::Open(const std::string& path)
{
    // Loading and building the new history come first: if either throws, no member has changed
    // yet.
    std::optional<PageDocument> onDisk = LoadIfThere(path);
    EditHistory history(WithBasePlaces(onDisk.value_or(PageDocument::New())));
    std::string oldPath = std::exchange(m_path, path);
    std::optional<PageDocument> oldOnDisk = std::exchange(m_onDisk, std::move(onDisk));
    EditHistory oldHistory = std::exchange(m_history, std::move(history));
    // Back to the base layout before OpenListings, which loads each object at m_breakpoint; the
    // new document need not have the old one's breakpoint.
    const int oldBreakpoint = std::exchange(m_breakpoint, kBaseLayout);
    const std::optional<int> oldWidth = std::exchange(m_width, std::nullopt);
    const std::optional<size_t> oldSelection = std::exchange(m_selection, std::nullopt);
    try
    {
        OpenListings();
    }
    catch (const HostError&)
    {
        // A record the module refuses: back to the page that was open.
        m_path = std::move(oldPath);
        m_onDisk = std::move(oldOnDisk);
        m_history = std::move(oldHistory);
        m_breakpoint = oldBreakpoint;
        m_width = oldWidth;
        m_selection = oldSelection;
        // The failed call had already cleared the old objects, so they are built again, once the
        // history, breakpoint and selection that OpenListings reads are back.
        OpenListings();
        throw;
    }
}

std::string StudioPage::Name() const
{
    return IsUntitled() ? "Untitled" : m_path;
}

RECT StudioPage::Place(size_t index) const
{
    RECT place = ToRect(m_places[index].place);
    if (!m_width || *m_width >= m_layoutReach)
        return place;
    // Only the horizontal edges scale. At width 480 of a reach of 960, a listing from 100 to 300
    // is shown from 50 to 150, with top and bottom unchanged.
    return {Scaled(place.left, *m_width, m_layoutReach), place.top,
            Scaled(place.right, *m_width, m_layoutReach), place.bottom};
}

int StudioPage::PageWidth() const
{
    // No place reaches further, and the view's sums stay within the int range.
    return std::min(m_width.value_or(LayoutWidth(Document(), m_breakpoint)), kLargestPageCoordinate);
}

SIZE StudioPage::MinimumSize(size_t index)
{
    int width = 0, height = 0;
    m_listings[index]->Object().GetMinimumSize(width, height);
    return {width, height};
}

std::optional<size_t> StudioPage::ListingAt(POINT point) const
{
    // The unsigned index is tested before it is decremented, so the loop stops after 0 and does
    // nothing on an empty page. Place gives the scaled edges, so hits match what is shown.
    for (size_t index = m_listings.size(); index-- > 0;)
        if (Contains(Place(index), point))
            return index;
    return std::nullopt;
}

void StudioPage::SwitchBreakpoint(int breakpoint)
{
    m_width.reset();
    m_breakpoint = breakpoint;
    // The objects switch before PlaceListings asks for their minimum sizes, so those are taken at
    // the new breakpoint.
    for (auto& listing : m_listings)
        listing->Object().LoadBreakpointData(breakpoint, 0);
    PlaceListings();
}

void StudioPage::ShowAtWidth(std::optional<int> width)
{
    const int layout = width ? LayoutAtWidth(Document(), *width) : m_breakpoint;
    SwitchBreakpoint(layout);
    // Set last, because SwitchBreakpoint clears the width.
    m_width = width;
}

std::string StudioPage::LayoutName() const
{
    return m_breakpoint == kBaseLayout
               ? "base layout"
               : "at most " + std::to_string(LayoutWidth(Document(), m_breakpoint)) + " px";
}

std::vector<std::string> StudioPage::ArrangementWarnings() const
{
    std::vector<std::string> ids;
    std::vector<RECT> places;
    for (size_t index = 0; index < m_listings.size(); ++index)
    {
        ids.push_back(m_listings[index]->Id());
        // The layout's own places, not the scaled ones of Place: a narrower width shown does not
        // alter the warnings.
        places.push_back(ToRect(m_places[index].place));
    }
    // Without the :: the name would find this member function, which takes no arguments.
    return ::ArrangementWarnings(ids, places, LayoutWidth(Document(), m_breakpoint), LayoutName());
}

size_t StudioPage::AddListing()
{
    PageDocument after = Document();
    std::string id = NewListingId(after);
    std::unique_ptr<HostedListing> listing = m_host.Open(id, nullptr, Name());
    GiveReadableColours(listing->Object());
    // Clear of the others' base places, inside the page area shown, which is no wider than the
    // base layout's: so the place is the listing's own there and taken unchanged down to here.
    std::vector<SIZE> minimumSizes;
    // One size per listing already in the document, in its order; the new listing is not yet in
    // `after`.
    for (size_t index = 0; index < m_listings.size(); ++index)
        minimumSizes.push_back(MinimumSize(index));
    std::vector<RECT> basePlaces;
    for (const LayoutPlace& base : PlacesAt(after, kBaseLayout, minimumSizes))
        basePlaces.push_back(ToRect(base.place));
    // Only the size of this place is used; PlaceForNewListing chooses the position.
    const ListingPlace sized = NextFreePlace(after);
    const RECT place =
        PlaceForNewListing(basePlaces, PageWidth(), {sized.right - sized.left, sized.bottom - sized.top});
    after.listings.push_back(
        {id, StoreAtBaseLayout(*listing),
         WithinPageRange(ListingPlace{place.left, place.top, place.right, place.bottom})});
    Record(std::move(after));
    // Record has rebuilt m_listings from the document, so the new listing is the last one there,
    // with an object other than the local `listing`.
    m_selection = m_listings.size() - 1;
    return *m_selection;
}

void StudioPage::MoveListing(size_t index, const RECT& place)
{
    SIZE minimum = MinimumSize(index);
    RECT current = ToRect(m_places[index].place);
    // A place shown narrower (see Place) is stored at the layout's own scale.
    ListingPlace given{place.left, place.top, place.right, place.bottom};
    if (m_width && *m_width < m_layoutReach)
    {
        // The reverse of Place: at width 480 of a reach of 960, a left edge shown at 50 is stored
        // as 100.
        given.left = Scaled(place.left, m_layoutReach, *m_width);
        given.right = Scaled(place.right, m_layoutReach, *m_width);
    }
    // Kept within the page's range, as every stored place is.
    ListingPlace moved = WithinPageRange(given);
    // Too small a place grows to the right and downwards: with a minimum width of 120, a place
    // from 40 to 100 ends at 160. Growing may pass the page's range, hence the second
    // WithinPageRange.
    moved.right = std::max(moved.right, moved.left + minimum.cx);
    moved.bottom = std::max(moved.bottom, moved.top + minimum.cy);
    moved = WithinPageRange(moved);
    // Compared with the place at the layout shown, so a listing put back where it was at a
    // breakpoint does not gain a place of its own there.
    if (moved == ListingPlace{current.left, current.top, current.right, current.bottom})
        return;
    PageDocument after = Document();
    // A move at a breakpoint writes only that breakpoint's entry; the base place stays.
    if (m_breakpoint == kBaseLayout)
        after.listings[index].place = moved;
    else
        after.listings[index].breakpointPlaces[m_breakpoint] = moved;
    Record(std::move(after));
}

void StudioPage::DeleteListing(size_t index)
{
    PageDocument after = Document();
    after.listings.erase(after.listings.begin() + static_cast<std::ptrdiff_t>(index));
    // Cleared before Record, since OpenListings keeps an index that is still in range: after
    // deleting the second of three listings, the old selection would name the former third.
    m_selection.reset();
    Record(std::move(after));
}

void StudioPage::SetPageTexts(const std::string& title, const std::string& description)
{
    // Both texts are checked before the document is copied; an empty fault means the text is
    // accepted.
    for (const auto& [what, text] :
         {std::pair{"the title", &title}, std::pair{"the description", &description}})
        if (std::string fault = PageTextFault(what, *text); !fault.empty())
            throw HostError(fault);
    if (title == Document().title && description == Document().description)
        return;
    PageDocument after = Document();
    after.title = title;
    after.description = description;
    Record(std::move(after));
}

void StudioPage::EditSettings(size_t index, const std::function<void(CTesseraExtension&)>& edit)
{
    HostedListing& listing = *m_listings[index];
    // Taken before `edit` runs, as that changes the object in place and the former values would be
    // lost to the check.
    const SettingsSnapshot before = TakeSettingsSnapshot(listing.Object());
    edit(listing.Object());
    try
    {
        // Its warnings (icon names the new icon font lacks) are taken: publishing repeats them.
        RefuseFaultySettings(listing.Object(), m_host.Members(), before);
    }
    catch (const HostError&)
    {
        OpenListings(); // the objects return to what the document holds
        throw;
    }
    std::vector<BYTE> record = StoreAtBaseLayout(listing);
    // Records are compared byte by byte, so an edit that leaves the record the same adds no step.
    if (record == Document().listings[index].record)
        return;
    PageDocument after = Document();
    after.listings[index].record = std::move(record);
    // Record destroys the object `listing` refers to; the reference must not be used after this.
    Record(std::move(after));
}

// The breakpoint, the width and the selection are not part of a history state: stepping keeps
// them, except a selection past the last listing.
void StudioPage::Undo()
{
    m_history.Undo();
    OpenListings();
}

void StudioPage::Redo()
{
    m_history.Redo();
    OpenListings();
}

void StudioPage::Save()
{
    if (IsUntitled())
        throw HostError("the page is untitled: Save As gives it a file");
    if (Document().listings.empty())
        throw HostError("cannot save " + m_path + ": a page document holds at least one listing");
    // No document was read or saved at this path so far, so there is nothing to compare with.
    if (!m_onDisk)
        SaveNewPageDocument(m_path, Document());
    else
    {
        // Locked only while saving, as `brindle set` locks it: holding the lock for the window's
        // life would leave every command on the document waiting until the studio closes.
        LockedPageDocument locked(m_path);
        // Compared while the lock is held, so a command that takes the same lock cannot change the
        // file between this check and the write.
        if (locked.document != *m_onDisk)
            throw HostError("cannot save " + m_path +
                            ": another program changed it since the studio read it, and saving would "
                            "overwrite that change; close without saving and open it again to see it");
        locked.document = Document();
        locked.Save();
    }
    // Reached only when the write succeeded; after a throw the page still counts as modified.
    m_onDisk = Document();
    m_history.MarkSaved();
}

void StudioPage::SaveAs(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The same file under another spelling or through a link goes to Save, with its check for
    // changes by others. The error_code form gives false, not an exception, when path does not
    // exist yet.
    if (!IsUntitled() && fs::equivalent(path, m_path, error))
        return Save();
    if (Document().listings.empty())
        throw HostError("cannot save " + path + ": a page document holds at least one listing");
    PageDocument saved = Document();
    // SiteFolder works from the old m_path, so this has to come before m_path changes.
    if (!saved.site.empty())
        saved.site = StoredSiteFolder(path, SiteFolder());
    // symlink_status looks at the link itself, so a link whose target is missing also counts as
    // existing and is followed for the write, not replaced.
    if (fs::exists(fs::symlink_status(path, error)))
        WriteFileAtomically(FollowLinks(path), FormatPageDocument(saved));
    else
        SaveNewPageDocument(path, saved);
    m_path = path;
    // A site folder stored anew makes the document differ from the current state, so it becomes a
    // step. MarkSaved has to follow, as it marks whichever step is current.
    if (saved != Document())
        Record(saved);
    m_onDisk = std::move(saved);
    m_history.MarkSaved();
}

std::vector<std::string> StudioPage::Publish(const std::string& folder, const std::string& servedFrom)
{
    return Publish(folder, servedFrom, m_warn);
}

std::vector<std::string> StudioPage::Publish(const std::string& folder, const std::string& servedFrom,
                                             const PublishWarnings& warn)
{
    PageDocument document = Document();
    std::vector<std::string> written = PublishPage(m_host, Name(), document, folder, warn, servedFrom);
    // An untitled page has no document file that could lie in the folder.
    if (!IsUntitled())
        WarnAboutDocumentInFolder(m_path, folder, warn);
    return written;
}

std::string StudioPage::SiteFolder() const
{
    return SiteFolderOf(m_path, Document());
}

std::string StudioPage::TrustedSiteFolder() const
{
    std::string site = SiteFolder();
    // Absolute forms are compared, so a relative site folder matches too. If undo brings back
    // another site folder, the match fails and the document's own is judged instead.
    if (!m_chosenSite.empty() && AbsoluteSiteFolder(site) == m_chosenSite)
        return site;
    return TrustedSiteFolderOf(m_path, Document(), "serve",
                               "choose it with Publish, which asks for the folder, then open the page again");
}

bool StudioPage::SetSiteFolder(const std::string& folder)
{
    // Noted before the early return: choosing the folder the document already names adds no step
    // but still counts as chosen in this session.
    m_chosenSite = AbsoluteSiteFolder(folder);
    // The chooser gives absolute paths: the site folder's own is kept as stored, relative or not.
    if (IsSiteFolder(m_path, Document(), folder))
        return false;
    PageDocument after = Document();
    after.site = StoredSiteFolder(m_path, folder);
    Record(std::move(after));
    return true;
}

// Every object anew from the current state: after undo and redo, and after each edit, so the
// objects always hold what the document holds.
void StudioPage::OpenListings()
{
    m_listings.clear();
    const PageDocument& document = Document();
    for (const PageListing& stored : document.listings)
    {
        // A throw here leaves m_listings partly filled and m_places as it was; Open recovers by
        // restoring its members and calling this again.
        auto listing = OpenListing(m_host, Name(), stored);
        listing->Object().LoadBreakpointData(m_breakpoint, 0);
        m_listings.push_back(std::move(listing));
    }
    // The selection is an index and survives the rebuild as long as a listing has that index.
    if (m_selection && *m_selection >= m_listings.size())
        m_selection.reset();
    PlaceListings();
}

// Each listing's place at the layout shown, told to its object as the website builder does.
void StudioPage::PlaceListings()
{
    std::vector<SIZE> minimumSizes;
    for (size_t index = 0; index < m_listings.size(); ++index)
        minimumSizes.push_back(MinimumSize(index));
    m_places = PlacesAt(Document(), m_breakpoint, minimumSizes);
    m_layoutReach = LayoutWidth(Document(), m_breakpoint);
    // With a layout 960 wide and a listing reaching to 1100, the reach is 1100, and Place scales
    // against that.
    for (const LayoutPlace& each : m_places)
        m_layoutReach = std::max(m_layoutReach, each.place.right);
    // The objects get their places at the layout's own scale, also while a narrower width is
    // shown.
    for (size_t index = 0; index < m_listings.size(); ++index)
        m_listings[index]->Move(ToRect(m_places[index].place));
}

// Documents hold each listing as the editor leaves it, at the base layout; the object then
// returns to the breakpoint shown.
std::vector<BYTE> StudioPage::StoreAtBaseLayout(HostedListing& listing)
{
    listing.Object().LoadBreakpointData(kBaseLayout, 0);
    std::vector<BYTE> record = listing.Store();
    listing.Object().LoadBreakpointData(m_breakpoint, 0);
    return record;
}

// References got from Document or Listing do not outlive this call: the history's vector may move
// its states, and every object is rebuilt.
void StudioPage::Record(PageDocument after)
{
    m_history.Record(std::move(after));
    OpenListings();
}

std::string StudioTitle(const std::string& path, bool modified)
{
    // Only the file name is shown: a modified page at pages/shop.brindle gives "*shop.brindle -
    // Brindle Studio".
    std::string title = modified ? "*" : "";
    title += path.empty() ? "Untitled" : std::filesystem::path(path).filename().string();
    title += " - Brindle Studio";
    return title;
}

std::string WithDocumentExtension(const std::string& path)
{
    // "menu" becomes "menu.brindle", while "menu.v2" stays, as ".v2" counts as an extension. A
    // lone leading dot does not: ".menu" becomes ".menu.brindle".
    return std::filesystem::path(path).has_extension() ? path : path + ".brindle";
}
