// The page the studio edits: its document, an object for each listing, the selection, the
// breakpoint shown and the undo history. Every edit of the page is one undo step; selecting and
// switching breakpoints are not edits.
#pragma once

#include "EditHistory.h"

#include "host/document/PagePlaces.h"
#include "host/listing/Host.h"
#include "host/publish/PublishReport.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class StudioPage
{
public:
    // Opens the document at path, or a new page with the default breakpoints and no listing when
    // there is no file there or the path is empty (an untitled page, which has no file until Save
    // As gives it one). Listings without a place get one beside the others. Makes the icon fonts
    // drawable. Throws HostError.
    StudioPage(Host& host, std::string path);
    StudioPage(const StudioPage&) = delete;
    StudioPage& operator=(const StudioPage&) = delete;

    // Another document in place of this one, as the constructor opens it: a new untitled page for
    // an empty path. The history starts anew at the base layout. Throws HostError, and the page
    // stays as it was.
    void Open(const std::string& path);

    // Empty while the page is untitled.
    const std::string& Path() const { return m_path; }
    bool IsUntitled() const { return m_path.empty(); }
    // The page as saving would write it: every record stored at the base layout.
    const PageDocument& Document() const { return m_history.Current(); }
    size_t ListingCount() const { return m_listings.size(); }
    HostedListing& Listing(size_t index) { return *m_listings[index]; }
    // The listing's place at the layout shown: its own there, or the one it takes (PagePlaces.h).
    // Shown at a width narrower than the layout, its left edge and width keep their share of the
    // layout's width, as the published page puts it; MoveListing takes places so shown.
    RECT Place(size_t index) const;
    PlaceOrigin Origin(size_t index) const { return m_places[index].origin; }
    // The width of the page shown: the page area of the layout shown, or the width asked for with
    // ShowAtWidth; at most kLargestPageCoordinate.
    int PageWidth() const;
    SIZE MinimumSize(size_t index);
    // The topmost listing under the point: the last in page order, as it is drawn last.
    std::optional<size_t> ListingAt(POINT point) const;

    std::optional<size_t> Selection() const { return m_selection; }
    void Select(std::optional<size_t> index) { m_selection = index; }

    // kBaseLayout or a breakpoint of the page; every listing is told with LoadBreakpointData.
    int Breakpoint() const { return m_breakpoint; }
    // Shows the layout's own page area, forgetting a width asked for.
    void SwitchBreakpoint(int breakpoint);
    // Shows the page as a window this wide gets it, at the layout that applies there (an edit then
    // changes that layout); nullopt returns to the layout's own width.
    void ShowAtWidth(std::optional<int> width);
    std::optional<int> ChosenWidth() const { return m_width; }
    // The layout shown: "base layout" or "at most 480 px" (its breakpoint's width).
    std::string LayoutName() const;
    // What ArrangementWarnings finds in the places at the layout shown, in its page area.
    std::vector<std::string> ArrangementWarnings() const;

    // Edits, each an undo step. AddListing places the new listing inside the page area of the
    // layout shown, clear of the others there where it can (ArrangementGuidance.h), selects it and
    // returns its index. The place is its base place: it fits every narrower layout's page area.
    size_t AddListing();
    // Stores the listing's place at the layout shown (its own place at a breakpoint). No step when
    // the place does not change; the place is never smaller than GetMinimumSize.
    void MoveListing(size_t index, const RECT& place);
    void DeleteListing(size_t index);
    // Runs `edit` on the listing's object (the property sheet, as a rule); a step when the
    // listing's record changed. Values the setting rules refuse are not taken: the listing stays as
    // it was and HostError names them.
    void EditSettings(size_t index, const std::function<void(CTesseraExtension&)>& edit);
    // The page's title and description (an empty title: the document's file name); a step when
    // either changed. Throws HostError, taking neither, for text that is not one line of UTF-8.
    void SetPageTexts(const std::string& title, const std::string& description);

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    void Undo();
    void Redo();

    bool IsModified() const { return m_history.IsModified(); }
    // Writes the document atomically, under the document's lock as the commands change it. Throws
    // HostError: a page without listings is refused, as documents hold at least one; so is a file
    // changed on disk since the studio read or last saved it (by `brindle set`, say), which saving
    // would overwrite, and an untitled page, which needs SaveAs.
    void Save();
    // Writes the page to path, which it then is the document of; the file it came from stays as
    // it is. A file already at path is replaced whole (the studio asked first). A site folder the
    // document names is kept: stored anew for the new place. Throws HostError as Save does.
    void SaveAs(const std::string& path);

    // Publishes the page as saving would write it into the folder, titled with the document's
    // name: the same code as `brindle publish`; servedFrom as PublishPage takes it. The names
    // written, the page first; its warnings go where SetPublishWarnings says (standard error until
    // then). Throws HostError.
    std::vector<std::string> Publish(const std::string& folder, const std::string& servedFrom = {});
    // The same, its warnings going to `warn`.
    std::vector<std::string> Publish(const std::string& folder, const std::string& servedFrom,
                                     const PublishWarnings& warn);
    void SetPublishWarnings(PublishWarnings warn) { m_warn = std::move(warn); }

    // The folder the page is published into (see host/SiteFolder.h).
    std::string SiteFolder() const;
    // The site folder for Open in browser: the one chosen with Publish in this session, or the
    // document's when it is one to use on the document's word (TrustedSiteFolderOf). Throws
    // HostError.
    std::string TrustedSiteFolder() const;
    // An edit when the folder is another one, and then true; saving stores it in the document. The
    // folder is the user's choice (the folder chooser's); the site folder however written (the
    // chooser's absolute path for a stored relative one) is no edit. Throws HostError.
    bool SetSiteFolder(const std::string& folder);

private:
    // The page's name in messages and the published page's title.
    std::string Name() const;
    void OpenListings();
    void PlaceListings();
    std::vector<BYTE> StoreAtBaseLayout(HostedListing& listing);
    void Record(PageDocument after);

    Host& m_host;
    std::string m_path;
    // The document as the file holds it, to tell whether another program changed the file;
    // none while there is no file.
    std::optional<PageDocument> m_onDisk;
    EditHistory m_history;
    std::vector<std::unique_ptr<HostedListing>> m_listings;
    std::vector<LayoutPlace> m_places;
    // What a listing's share of a narrower window is taken of, as the published page takes it: the
    // layout's width, or the rightmost edge when a place reaches further (PageLayoutCss). Kept with
    // the places, as a repaint asks each listing's place: summing them on every ask made a repaint of
    // 2,000 listings four times as slow as one of 20.
    int m_layoutReach = 0;
    std::optional<size_t> m_selection;
    int m_breakpoint = kBaseLayout;
    std::optional<int> m_width;
    std::string m_chosenSite; // absolute; empty until Publish chose one
    PublishWarnings m_warn = WarnOnStandardError;
};

// "NAME - Brindle Studio", with "*" before the name while there are unsaved changes; the name of
// an untitled page (an empty path) is "Untitled".
std::string StudioTitle(const std::string& path, bool modified);

// The name Save As writes: the chosen one, with ".brindle" added when it has no extension.
std::string WithDocumentExtension(const std::string& path);
