#include "StudioPage.h"

#include "DesignGeometry.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/document/PagePlaces.h"
#include "host/drawing/IconFontFiles.h"
#include "host/listing/SettingRules.h"
#include "host/publish/PublishPage.h"
#include "host/publish/SiteFolder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace
{
RECT ToRect(const ListingPlace& place)
{
    return {place.left, place.top, place.right, place.bottom};
}

bool HasIdIgnoringCase(const PageDocument& document, const std::string& id)
{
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
    for (int n = 1;; ++n)
        if (std::string id = "listing" + std::to_string(n); !HasIdIgnoringCase(document, id))
            return id;
}

std::optional<PageDocument> LoadIfThere(const std::string& path)
{
    struct stat file = {};
    if (stat(path.c_str(), &file) != 0 && errno == ENOENT)
        return std::nullopt;
    return LoadPageDocument(path);
}

} // namespace

StudioPage::StudioPage(Host& host, std::string path)
    : m_host(host), m_path(std::move(path)), m_onDisk(LoadIfThere(m_path)),
      m_history(WithBasePlaces(m_onDisk.value_or(PageDocument::New())))
{
    // Every listing's object knows the same font library; a new one serves when the page has none.
    AddIconFontFiles(m_host.Open(NewListingId(Document()), nullptr, m_path)->Object(), m_host.Members());
    OpenListings();
}

RECT StudioPage::Place(size_t index) const
{
    return ToRect(m_places[index].place);
}

int StudioPage::PageWidth() const
{
    return LayoutWidth(Document(), m_breakpoint);
}

SIZE StudioPage::MinimumSize(size_t index)
{
    int width = 0, height = 0;
    m_listings[index]->Object().GetMinimumSize(width, height);
    return {width, height};
}

std::optional<size_t> StudioPage::ListingAt(POINT point) const
{
    for (size_t index = m_listings.size(); index-- > 0;)
        if (Contains(Place(index), point))
            return index;
    return std::nullopt;
}

void StudioPage::SwitchBreakpoint(int breakpoint)
{
    m_breakpoint = breakpoint;
    for (auto& listing : m_listings)
        listing->Object().LoadBreakpointData(breakpoint, 0);
    PlaceListings();
}

size_t StudioPage::AddListing()
{
    PageDocument after = Document();
    std::string id = NewListingId(after);
    std::unique_ptr<HostedListing> listing = m_host.Open(id, nullptr, m_path);
    after.listings.push_back({id, StoreAtBaseLayout(*listing), NextFreePlace(after)});
    Record(std::move(after));
    m_selection = m_listings.size() - 1;
    return *m_selection;
}

void StudioPage::MoveListing(size_t index, const RECT& place)
{
    SIZE minimum = MinimumSize(index);
    RECT current = Place(index);
    ListingPlace moved{place.left, place.top, std::max(place.right, place.left + minimum.cx),
                       std::max(place.bottom, place.top + minimum.cy)};
    if (moved == ListingPlace{current.left, current.top, current.right, current.bottom})
        return;
    PageDocument after = Document();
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
    m_selection.reset();
    Record(std::move(after));
}

void StudioPage::EditSettings(size_t index, const std::function<void(CTesseraExtension&)>& edit)
{
    HostedListing& listing = *m_listings[index];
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
    if (record == Document().listings[index].record)
        return;
    PageDocument after = Document();
    after.listings[index].record = std::move(record);
    Record(std::move(after));
}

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
    if (Document().listings.empty())
        throw HostError("cannot save " + m_path + ": a page document holds at least one listing");
    if (!m_onDisk)
        SaveNewPageDocument(m_path, Document());
    else
    {
        // Locked only while saving, as `brindle set` locks it: holding the lock for the window's
        // life would leave every command on the document waiting until the studio closes.
        LockedPageDocument locked(m_path);
        if (locked.document != *m_onDisk)
            throw HostError("cannot save " + m_path +
                            ": another program changed it since the studio read it, and saving would "
                            "overwrite that change; close without saving and open it again to see it");
        locked.document = Document();
        locked.Save();
    }
    m_onDisk = Document();
    m_history.MarkSaved();
}

std::vector<std::string> StudioPage::Publish(const std::string& folder, const std::string& servedFrom)
{
    PageDocument document = Document();
    std::vector<std::string> written = PublishPage(m_host, m_path, document, folder, m_warn, servedFrom);
    WarnAboutDocumentInFolder(m_path, folder, m_warn);
    return written;
}

std::string StudioPage::SiteFolder() const
{
    return SiteFolderOf(m_path, Document());
}

void StudioPage::SetSiteFolder(const std::string& folder)
{
    std::string stored = StoredSiteFolder(m_path, folder);
    if (stored == Document().site)
        return;
    PageDocument after = Document();
    after.site = stored;
    Record(std::move(after));
}

// Every object anew from the current state: after undo and redo, and after each edit, so the
// objects always hold what the document holds.
void StudioPage::OpenListings()
{
    m_listings.clear();
    const PageDocument& document = Document();
    for (const PageListing& stored : document.listings)
    {
        auto listing = OpenListing(m_host, m_path, stored);
        listing->Object().LoadBreakpointData(m_breakpoint, 0);
        m_listings.push_back(std::move(listing));
    }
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

void StudioPage::Record(PageDocument after)
{
    m_history.Record(std::move(after));
    OpenListings();
}

std::string StudioTitle(const std::string& path, bool modified)
{
    std::string title = modified ? "*" : "";
    title += std::filesystem::path(path).filename().string();
    title += " - Brindle Studio";
    return title;
}
