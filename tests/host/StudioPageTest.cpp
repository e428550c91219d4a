// The page the studio edits, on the real module: undo and redo of every kind of edit, the
// unsaved mark, breakpoints and places, without a display.
#include "StudioPageFixture.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"
#include "host/studio/DesignInteraction.h"

#include <filesystem>

namespace
{
// Gives rectangles a form that can be joined into one expected string and read in a failure.
std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Reads the positions from the hosted objects, not from the document, so a comparison also shows
// that the objects were told the place the page shows. An empty page gives an empty string.
std::string Ids(StudioPage& page)
{
    std::string ids;
    for (size_t i = 0; i < page.ListingCount(); ++i)
        ids += (ids.empty() ? "" : " ") + page.Listing(i).Id() + "@" +
               Text(page.Listing(i).Object().m_rcPosition);
    return ids;
}

// Lookup leaves the string empty when the key is absent, so a missing breakpoint fails the
// comparison instead of passing unnoticed.
CString BreakpointSizes(const CTesseraExtension& object, const CString& key)
{
    CString sizes;
    object.m_mapBreakpoints.Lookup(key, sizes);
    return sizes;
}
} // namespace

TEST_F(StudioPageTest, UndoAndRedoStepThroughAddMoveSettingsAndDelete)
{
    StudioPage page(m_host, Path("page.brindle"));
    EXPECT_EQ(page.ListingCount(), 0u);
    EXPECT_FALSE(page.CanUndo());

    struct Step
    {
        const char* name;
        std::function<void()> edit;
        std::string listings;
        COLORREF secondFolderColor;
    } steps[] = {
        {"start", [] {}, "", 0},
        {"add", [&] { page.AddListing(); }, "listing1@20,20,320,220", 0},
        {"add another", [&] { page.AddListing(); }, "listing1@20,20,320,220 listing2@340,20,640,220",
         0x595959},
        {"move",
         [&] {
             page.MoveListing(0, {50, 300, 350, 500});
         },
         "listing1@50,300,350,500 listing2@340,20,640,220", 0x595959},
        {"settings", [&] { page.EditSettings(1, [](CTesseraExtension& o) { o.m_clrFolder = 0x0000FF; }); },
         "listing1@50,300,350,500 listing2@340,20,640,220", 0x0000FF},
        {"delete", [&] { page.DeleteListing(0); }, "listing2@340,20,640,220", 0},
    };
    std::vector<PageDocument> states;
    for (const Step& step : steps)
    {
        step.edit();
        states.push_back(page.Document());
        EXPECT_EQ(Ids(page), step.listings) << step.name;
    }
    auto check = [&](size_t at)
    {
        EXPECT_EQ(page.Document(), states[at]) << steps[at].name;
        EXPECT_EQ(Ids(page), steps[at].listings) << steps[at].name;
        if (page.ListingCount() == 2)
        {
            EXPECT_EQ(page.Listing(1).Object().m_clrFolder, steps[at].secondFolderColor) << steps[at].name;
        }
    };
    for (size_t at = states.size() - 1; at-- > 0;)
    {
        page.Undo();
        check(at);
    }
    EXPECT_FALSE(page.CanUndo());
    for (size_t at = 1; at < states.size(); ++at)
    {
        page.Redo();
        check(at);
    }
    EXPECT_FALSE(page.CanRedo());
    EXPECT_EQ(Ids(page), "listing2@340,20,640,220");
}

TEST_F(StudioPageTest, TheUnsavedMarkFollowsSavesUndoAndRedo)
{
    StudioPage page(m_host, Path("page.brindle"));
    // A new page without edits counts as unmodified, although it has no file yet.
    EXPECT_EQ(StudioTitle(page.Path(), page.IsModified()), "page.brindle - Brindle Studio");
    // A settings edit that changes nothing is no step.
    page.AddListing();
    page.EditSettings(0, [](CTesseraExtension&) {});
    EXPECT_EQ(StudioTitle(page.Path(), page.IsModified()), "*page.brindle - Brindle Studio");

    page.Save();
    EXPECT_FALSE(page.IsModified());
    // The saved file is checked both ways: its bytes are the formatted document, and reading it
    // gives an equal document back.
    EXPECT_EQ(ReadFileBytes(page.Path(), kPageDocumentFile), FormatPageDocument(page.Document()));
    EXPECT_EQ(LoadPageDocument(page.Path()), page.Document());

    page.MoveListing(0, {40, 40, 340, 240});
    EXPECT_TRUE(page.IsModified());
    page.Undo();
    EXPECT_FALSE(page.IsModified()) << "back at the saved state";
    // The saved state has a step before it, the add. Standing there differs from the file just as
    // a later state does, so the mark returns, and Redo clears it again.
    page.Undo();
    EXPECT_TRUE(page.IsModified()) << "before the saved state";
    page.Redo();
    EXPECT_FALSE(page.IsModified());
    // A new step after undoing past the save drops the saved state: nothing leads back to it.
    page.Undo();
    page.AddListing();
    page.Undo();
    EXPECT_TRUE(page.IsModified());
}

TEST_F(StudioPageTest, APageWithoutListingsIsNotSavedAndNoFileIsMade)
{
    StudioPage page(m_host, Path("page.brindle"));
    // Adding and deleting leaves an empty page with two steps behind it, which is a modified page
    // that cannot be saved.
    page.AddListing();
    page.DeleteListing(0);
    try
    {
        page.Save();
        // FAIL returns from the test by itself and is no HostError, so the catch below sees only
        // the refusal of Save.
        FAIL() << "saved";
    }
    catch (const HostError& fault)
    {
        EXPECT_EQ(std::string(fault.what()),
                  "cannot save " + Path("page.brindle") + ": a page document holds at least one listing");
    }
    EXPECT_FALSE(std::filesystem::exists(Path("page.brindle")));
    // A refused save must not clear the mark, or closing could drop the changes without a
    // question.
    EXPECT_TRUE(page.IsModified());
}

// Another program's change to the file while the studio has it open, made as `brindle set` makes
// it: saving refuses to overwrite it, leaves the file as that program wrote it and keeps the
// studio's changes unsaved.
TEST_F(StudioPageTest, SavingRefusesToOverwriteAChangeMadeOnDiskMeanwhile)
{
    // The two cases differ in what the studio knows of the file: one it wrote itself and then
    // finds changed, or none at all and then finds one in its place. The messages differ
    // accordingly.
    struct Case
    {
        const char* name;
        bool savedBefore;
        std::function<void()> change;
        std::string message;
    } cases[] = {
        {"a listing added to the file", true,
         [&]
         {
             // The object lives only inside the lambda, so the other program is done with the file
             // before the studio saves.
             LockedPageDocument other(Path("page.brindle"));
             other.document.listings.push_back({"other", m_host.Open("other", nullptr, "")->Store()});
             other.Save();
         },
         "cannot save " + Path("page.brindle") +
             ": another program changed it since the studio read it, and saving would overwrite that "
             "change; close without saving and open it again to see it"},
        {"a file made where the new page was to go", false,
         [&]
         {
             // Opening with a null record gives a fresh listing, and Store turns it into a record
             // that a document can hold.
             PageDocument other = PageDocument::New();
             other.listings.push_back({"other", m_host.Open("other", nullptr, "")->Store()});
             SaveNewPageDocument(Path("page.brindle"), other);
         },
         Path("page.brindle") + " already exists"},
    };
    for (const Case& c : cases)
    {
        // Removes the file the previous case left, so that the page starts as a new one. With no
        // file there, remove does nothing.
        std::filesystem::remove(Path("page.brindle"));
        StudioPage page(m_host, Path("page.brindle"));
        page.AddListing();
        if (c.savedBefore)
            page.Save();
        // Leaves the studio with an unsaved change of its own in both cases, which the refused
        // save has to keep.
        page.MoveListing(0, {40, 40, 340, 240});
        c.change();
        // Read after the other program's change and before the save, so that the later comparison
        // detects a single altered byte.
        const std::string changed = ReadFileBytes(Path("page.brindle"), kPageDocumentFile);
        try
        {
            page.Save();
            // Unlike FAIL this does not leave the test, so the file and the mark are still checked
            // and the next case still runs.
            ADD_FAILURE() << c.name << ": saved";
        }
        catch (const HostError& fault)
        {
            EXPECT_EQ(std::string(fault.what()), c.message) << c.name;
        }
        EXPECT_EQ(ReadFileBytes(Path("page.brindle"), kPageDocumentFile), changed) << c.name;
        EXPECT_TRUE(page.IsModified()) << c.name;
    }
}

// Saving twice without another program in between: the second save finds the file as the first
// left it.
TEST_F(StudioPageTest, SavingAgainAfterASaveOverwritesTheStudiosOwnVersion)
{
    // The file exists before the studio opens it, so the first save is already an overwrite of a
    // version the studio has read.
    PageDocument old = PageDocument::New();
    old.listings.push_back({"a", m_host.Open("a", nullptr, "")->Store()});
    SaveNewPageDocument(Path("page.brindle"), old);
    StudioPage page(m_host, Path("page.brindle"));
    page.MoveListing(0, {40, 40, 340, 240});
    page.Save();
    page.MoveListing(0, {60, 40, 360, 240});
    // The first save must also renew what the studio remembers of the file. If it still compared
    // with the version it opened, it would take its own save for another program's change and
    // refuse here.
    page.Save();
    EXPECT_EQ(LoadPageDocument(Path("page.brindle")), page.Document());
    EXPECT_EQ(page.Document().listings[0].place, (ListingPlace{60, 40, 360, 240}));
}

TEST_F(StudioPageTest, ABreakpointEditRecordsItsSizesAndTheDocumentKeepsTheBaseLayout)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.Save();
    // Breakpoint 1 is the 480 pixel one; the index selects what the page shows and what edits
    // apply to.
    page.SwitchBreakpoint(1);
    EXPECT_FALSE(page.IsModified()) << "switching is no edit";
    page.EditSettings(0,
                      [&](CTesseraExtension& object)
                      {
                          // Setting the field changes the object; StoreBreakpointData, called
                          // through the member pointer the host supplies, then records the sizes
                          // for the breakpoint. Both are needed for the edit to reach the
                          // breakpoint's entry.
                          object.m_nFontSize = 8;
                          (object.*m_host.Members().StoreBreakpointData)();
                      });
    EXPECT_EQ(page.Listing(0).Object().m_nFontSize, 8) << "shown at breakpoint 1";

    // Opens the document's record as a separate object with no breakpoint chosen, which shows what
    // is stored apart from what the page displays.
    std::unique_ptr<HostedListing> stored = m_host.Open("x", &page.Document().listings[0].record, "test");
    EXPECT_EQ(stored->Object().m_nFontSize, 10);
    // The first number is the font size: 8 under key 1 and still 10 under key -1, the base layout.
    // The other five are the same in both, so the edit touched nothing else.
    EXPECT_EQ(BreakpointSizes(stored->Object(), u"1"), u"8|20|24|10|10|5");
    EXPECT_EQ(BreakpointSizes(stored->Object(), u"-1"), u"10|20|24|10|10|5");

    page.SwitchBreakpoint(kBaseLayout);
    EXPECT_EQ(page.Listing(0).Object().m_nFontSize, 10);
    // The redone edit was made while breakpoint 1 was shown, but the base layout is shown now, so
    // the object must come back with 10 and not 8.
    page.Undo();
    page.Redo();
    EXPECT_EQ(page.Listing(0).Object().m_nFontSize, 10) << "objects reopened at the breakpoint shown";
}

TEST_F(StudioPageTest, ListingsOfOlderDocumentsGetPlacesSideBySide)
{
    // The listings are given an id and a record but no place, as in a document written before
    // places existed.
    PageDocument old = PageDocument::New();
    for (const char* id : {"a", "b"})
        old.listings.push_back({id, m_host.Open(id, nullptr, "")->Store()});
    SaveNewPageDocument(Path("old.brindle"), old);

    StudioPage page(m_host, Path("old.brindle"));
    // Places are 300 by 200 and run from left to right with 20 pixels between them: 20 to 320,
    // then 340 to 640. The listing added below continues the row at 640+20=660.
    EXPECT_EQ(Ids(page), "a@20,20,320,220 b@340,20,640,220");
    // Filling in the missing places on opening is not an edit.
    EXPECT_FALSE(page.IsModified());
    page.AddListing();
    EXPECT_EQ(page.Listing(2).Id(), "listing1");
    EXPECT_EQ(Text(page.Place(2)), "660,20,960,220");
}

TEST_F(StudioPageTest, APageAsWideAsTheIntRangeIsShownAndAddedToWithinThePagesRange)
{
    PageDocument wide = PageDocument::New({2147483647});
    wide.listings.push_back(
        {"a", m_host.Open("a", nullptr, "")->Store(), ListingPlace{0, 0, 1000000, 1000000}});
    SaveNewPageDocument(Path("wide.brindle"), wide);

    StudioPage page(m_host, Path("wide.brindle"));
    EXPECT_EQ(page.PageWidth(), 1000000);
    page.AddListing();
    EXPECT_EQ(Text(page.Place(1)), "20,999800,320,1000000");
    page.SwitchBreakpoint(0);
    EXPECT_EQ(page.PageWidth(), 1000000);
    EXPECT_EQ(page.LayoutName(), "at most 2147483647 px");
}

TEST_F(StudioPageTest, DragsMoveAndResizeTheListingAsOneStepEach)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.AddListing();
    // Clears any selection the adds may have left, so that the cases start from a known one.
    page.Select(std::nullopt);
    DesignInteraction mouse(page);

    // The cases build on each other: a press must hit the listing where the previous case left it.
    // The body drag moves by 360-400=-40 and 330-100=230, so listing2 goes from 340,20 to 300,250.
    // The next press, 599,449, is then the last pixel of its bottom-right corner.
    struct Case
    {
        const char* name;
        POINT press;
        POINT release;
        // What must be selected after the release; a press on a listing selects it, whether or not
        // it is dragged.
        std::optional<size_t> selection;
        std::string listings;
    } cases[] = {
        {"a press on nothing selects nothing",
         {700, 300},
         {700, 300},
         std::nullopt,
         "listing1@20,20,320,220 listing2@340,20,640,220"},
        {"a click selects without a step",
         {400, 100},
         {400, 100},
         1,
         "listing1@20,20,320,220 listing2@340,20,640,220"},
        {"a drag of the body moves",
         {400, 100},
         {360, 330},
         1,
         "listing1@20,20,320,220 listing2@300,250,600,450"},
        {"a drag of a handle resizes",
         {599, 449},
         {649, 479},
         1,
         "listing1@20,20,320,220 listing2@300,250,650,480"},
        {"the size stops at the minimum",
         {300, 365},
         {900, 365},
         1,
         "listing1@20,20,320,220 listing2@550,250,650,480"},
        {"the other listing's body",
         {100, 100},
         {110, 100},
         0,
         "listing1@30,20,330,220 listing2@550,250,650,480"},
    };
    int steps = 0;
    for (const Case& c : cases)
    {
        mouse.Press(c.press);
        // A stop halfway, so that a drag of several mouse moves is shown to make one step and not
        // one per move.
        mouse.Drag({(c.press.x + c.release.x) / 2, (c.press.y + c.release.y) / 2});
        bool moved = mouse.Release(c.release);
        EXPECT_EQ(page.Selection(), c.selection) << c.name;
        EXPECT_EQ(Ids(page), c.listings) << c.name;
        // Release tells whether it made a step; true adds 1. The press on nothing and the plain
        // click add none, which leaves four.
        steps += moved;
    }
    EXPECT_EQ(steps, 4);
    // Undoing exactly that many steps must end where the drags began. An extra step from a click
    // or a halfway move would leave the listings short of it.
    for (int i = 0; i < steps; ++i)
        page.Undo();
    EXPECT_EQ(Ids(page), "listing1@20,20,320,220 listing2@340,20,640,220");
}

TEST_F(StudioPageTest, TheFrameFollowsTheDragBeforeTheRelease)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    DesignInteraction mouse(page);
    mouse.Press({100, 100});
    mouse.Drag({130, 90});
    // The offset is 30,-10, so 20,20 becomes 50,10. The frame is the interaction's own preview,
    // and the page learns of the move at the release.
    EXPECT_EQ(Text(mouse.Frame(0)), "50,10,350,210");
    EXPECT_EQ(Text(page.Place(0)), "20,20,320,220") << "no move before the release";
    // Hit testing goes by the place the page holds, not by the dragged frame: 319,219 is the
    // corner of 20,20,320,220, while the preview's corner is at 349,209.
    EXPECT_EQ(mouse.GripAt({319, 219}), Grip::BottomRight);
    EXPECT_EQ(mouse.GripAt({200, 200}), Grip::Body);
    EXPECT_EQ(mouse.GripAt({500, 500}), std::nullopt);
}

// At a breakpoint a drag stores the listing's own place there, objects are told the place shown,
// and the base layout keeps its places.
TEST_F(StudioPageTest, ADragAtABreakpointStoresThatBreakpointsPlace)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.AddListing();
    page.SwitchBreakpoint(1);
    // 480 px wide: listing2 (340 to 640) does not fit and stands stacked under listing1.
    EXPECT_EQ(page.PageWidth(), 480);
    // A stacked listing takes the whole page width and keeps its height of 200, starting at
    // listing1's bottom edge: 220 to 420.
    EXPECT_EQ(Ids(page), "listing1@20,20,320,220 listing2@0,220,480,420");
    EXPECT_EQ(page.Origin(1), PlaceOrigin::Stacked);

    DesignInteraction mouse(page);
    // Released without a Drag between: the offset 40,30 comes from the press and release points
    // alone. listing2 has no place of its own here, so it follows listing1's bottom edge from 220
    // to 250.
    mouse.Press({100, 100});
    ASSERT_TRUE(mouse.Release({140, 130}));
    EXPECT_EQ(Ids(page), "listing1@60,50,360,250 listing2@0,250,480,450");
    const PageListing& moved = page.Document().listings[0];
    EXPECT_EQ(moved.place, (ListingPlace{20, 20, 320, 220}));
    // The key is the breakpoint's index. The whole place is stored, not the offset from the base.
    EXPECT_EQ(moved.breakpointPlaces, (std::map<int, ListingPlace>{{1, {60, 50, 360, 250}}}));

    page.SwitchBreakpoint(0);
    // Both listings fit within 768, as the right one ends at 640, so nothing is stacked.
    EXPECT_EQ(page.PageWidth(), 768);
    EXPECT_EQ(Ids(page), "listing1@20,20,320,220 listing2@340,20,640,220")
        << "breakpoint 0 takes the base places";
    page.SwitchBreakpoint(1);
    // Switching breakpoints made no steps in between, so one Undo takes back the drag. It removes
    // the breakpoint's entry altogether instead of leaving a copy of the base place, so the
    // listing follows the base again.
    page.Undo();
    EXPECT_EQ(Ids(page), "listing1@20,20,320,220 listing2@0,220,480,420");
    EXPECT_TRUE(page.Document().listings[0].breakpointPlaces.empty());
}

// At a width between breakpoints the page shows, and a move changes, the layout that applies
// there; a breakpoint chosen afterwards shows its own width again.
TEST_F(StudioPageTest, AtAWidthTheLayoutThatAppliesThereIsShownAndEdited)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.ShowAtWidth(600);
    EXPECT_EQ(page.Breakpoint(), 0);
    EXPECT_EQ(page.PageWidth(), 600);
    // Narrower than the layout's 768 px, left edges and widths keep their share of it, as on the
    // published page; a move so shown is stored at the layout's scale.
    EXPECT_EQ(Text(page.Place(0)), "16,20,250,220");
    page.MoveListing(0, {30, 40, 330, 240});
    EXPECT_EQ(page.Document().listings[0].breakpointPlaces,
              (std::map<int, ListingPlace>{{0, {38, 40, 422, 240}}}));
    EXPECT_EQ(page.Document().listings[0].place, (ListingPlace{20, 20, 320, 220}));
    EXPECT_EQ(Text(page.Place(0)), "30,40,330,240");

    page.ShowAtWidth(1000);
    EXPECT_EQ(page.Breakpoint(), kBaseLayout);
    EXPECT_EQ(page.PageWidth(), 1000);
    page.SwitchBreakpoint(1);
    EXPECT_EQ(page.ChosenWidth(), std::nullopt);
    EXPECT_EQ(page.PageWidth(), 480);
}

TEST_F(StudioPageTest, ArrowsNudgeTheSelectionOneStepEachAndStopAtThePagesEdges)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    DesignInteraction keys(page);
    page.Select(std::nullopt);
    // Nothing moves and no step is made, so the step count below starts from the listing's first
    // place.
    EXPECT_FALSE(keys.Nudge(Arrow::Right, false)) << "nothing selected";
    page.Select(0);
    // A plain arrow moves by 1 pixel and one with shift by 10. A move that would pass the edge is
    // shortened: from left 1, shift and Left end at 0 and still count as a move. The next Left has
    // no room and returns false.
    struct Case
    {
        Arrow arrow;
        bool shift;
        bool moved;
        const char* place;
    } cases[] = {
        {Arrow::Right, false, true, "21,20,321,220"}, {Arrow::Down, true, true, "21,30,321,230"},
        {Arrow::Left, true, true, "11,30,311,230"},   {Arrow::Left, true, true, "1,30,301,230"},
        {Arrow::Left, true, true, "0,30,300,230"},    {Arrow::Left, false, false, "0,30,300,230"},
        {Arrow::Up, false, true, "0,29,300,229"},
    };
    int steps = 0;
    for (const Case& c : cases)
    {
        EXPECT_EQ(keys.Nudge(c.arrow, c.shift), c.moved) << c.place;
        EXPECT_EQ(Text(page.Place(0)), c.place);
        steps += c.moved;
    }
    // Six of the seven presses moved. Had the blocked one also made a step, six undos would stop
    // short of the first place.
    for (int i = 0; i < steps; ++i)
        page.Undo();
    EXPECT_EQ(Text(page.Place(0)), "20,20,320,220");
}

// Publishing into a folder makes it the page's site: a change saved with the document, and the
// folder the next Publish and Open in browser start from.
TEST_F(StudioPageTest, TheSiteFolderIsTheDocumentsFolderUntilAPublishChoosesAnother)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.Save();
    EXPECT_EQ(page.SiteFolder(), m_scratch.Path().string());

    page.SetSiteFolder(Path("site"));
    EXPECT_TRUE(page.IsModified());
    EXPECT_EQ(page.SiteFolder(), Path("site"));
    page.Save();
    EXPECT_EQ(LoadPageDocument(Path("page.brindle")).site, "site");

    // The same folder again is no change.
    EXPECT_FALSE(page.SetSiteFolder(Path("site/")));
    EXPECT_FALSE(page.IsModified());

    // A relative site folder stays as stored when the folder chooser gives it back absolute.
    std::filesystem::create_directories(Path("docs"));
    PageDocument relative = page.Document();
    relative.site = "../mysite";
    SaveNewPageDocument(Path("docs/page.brindle"), relative);
    StudioPage nested(m_host, Path("docs/page.brindle"));
    EXPECT_FALSE(nested.SetSiteFolder(Path("mysite")));
    EXPECT_FALSE(nested.IsModified());
    EXPECT_EQ(nested.Document().site, "../mysite");
    EXPECT_TRUE(nested.SetSiteFolder(Path("other")));
    EXPECT_EQ(nested.Document().site, Path("other"));
}

// The property sheet's result goes through the rules `set` applies: a value the page could not
// show is not taken, and the listing stays as the document holds it.
TEST_F(StudioPageTest, SheetValuesTheSettingRulesRefuseAreNotTaken)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.Save();
    const PageDocument saved = page.Document();
    try
    {
        page.EditSettings(0,
                          [](CTesseraExtension& object)
                          {
                              object.m_nFontSize = 14;
                              object.m_nPadding = 100;
                              object.m_strFolderIcon = u"folder-opn";
                          });
        ADD_FAILURE() << "taken";
    }
    catch (const HostError& fault)
    {
        EXPECT_STREQ(fault.what(),
                     "padding: 100 is out of range; it takes a whole number from 0 to 99\n"
                     "folder-icon: 'folder-opn' is not an icon of Font Awesome; did you mean folder-open?");
    }
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(page.Document(), saved);
    EXPECT_EQ(page.Listing(0).Object().m_nFontSize, 10);
    EXPECT_EQ(page.Listing(0).Object().m_strFolderIcon, u"folder");

    page.EditSettings(0, [](CTesseraExtension& object) { object.m_strFolderIcon = u"folder-open"; });
    EXPECT_TRUE(page.IsModified());
}

// The studio's Publish passes publish's readability warnings on to its messages: the edited settings
// at the base layout and at each breakpoint, whichever breakpoint the design view shows.
TEST_F(StudioPageTest, PublishPassesOnReadabilityWarningsWhateverBreakpointIsShown)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    const std::string id = page.Listing(0).Id();
    std::vector<std::string> warnings;
    page.SetPublishWarnings([&](const std::string& warning) { warnings.push_back(warning); });
    std::filesystem::create_directories(Path("site/files"));
    page.Publish(Path("site"));
    EXPECT_EQ(warnings, std::vector<std::string>{}) << "Add gives colours that read well";
    page.EditSettings(0,
                      [](CTesseraExtension& object)
                      {
                          object.m_clrFolder = 0x777777;
                          object.m_clrFile = 0x888888;
                      });
    page.Publish(Path("site"));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(warnings[0].starts_with("listing '" + id + "': folder-color #777777")) << warnings[0];
    EXPECT_TRUE(warnings[1].starts_with("listing '" + id + "': file-color #888888")) << warnings[1];

    page.EditSettings(0,
                      [](CTesseraExtension& object)
                      {
                          object.m_clrFolder = 0x595959;
                          object.m_clrFile = 0x595959;
                      });
    page.SwitchBreakpoint(1);
    page.EditSettings(0,
                      [&](CTesseraExtension& object)
                      {
                          object.m_nLineHeight = 20;
                          (object.*m_host.Members().StoreBreakpointData)();
                      });
    warnings.clear();
    page.Publish(Path("site"));
    EXPECT_EQ(warnings,
              std::vector<std::string>{
                  "listing '" + id +
                  "': line-height 20 at breakpoint 1 (max-width 480 px) makes link targets 20 px tall, "
                  "below the 24 px they need; line-height=24 would pass"});
}

// The page settings are one undo step, saved with the page; text the page cannot hold changes nothing.
TEST_F(StudioPageTest, PageSettingsAreAnUndoStepAndRefuseTextThatIsNotOneLine)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.SetPageTexts("Our files", "Reports & photos");
    EXPECT_EQ(page.Document().title, "Our files");
    EXPECT_EQ(page.Document().description, "Reports & photos");
    EXPECT_THROW(page.SetPageTexts("two\nlines", ""), HostError);
    EXPECT_EQ(page.Document().title, "Our files");
    page.Undo();
    EXPECT_EQ(page.Document().title, "");
    page.Redo();
    page.Save();
    EXPECT_EQ(LoadPageDocument(Path("page.brindle")).description, "Reports & photos");
}

// An untitled page has no file: saving needs Save As, which writes the typed name only. Later saves
// go to that file; the page's site folder stays the folder it named.
TEST_F(StudioPageTest, AnUntitledPageIsWrittenOnlyBySaveAs)
{
    StudioPage page(m_host, "");
    EXPECT_TRUE(page.IsUntitled());
    EXPECT_EQ(StudioTitle(page.Path(), false), "Untitled - Brindle Studio");
    page.AddListing();
    EXPECT_THROW(page.Save(), HostError);
    EXPECT_TRUE(page.IsModified());
    page.SetSiteFolder(Path("site"));

    std::filesystem::create_directory(Path("work"));
    page.SaveAs(Path("work/mine.brindle"));
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(page.Path(), Path("work/mine.brindle"));
    EXPECT_EQ(page.SiteFolder(), Path("site"));
    const PageDocument saved = LoadPageDocument(Path("work/mine.brindle"));
    EXPECT_EQ(saved.listings.size(), 1u);
    EXPECT_EQ(saved.site, Path("site")) << "outside the document's folder: kept absolute";
    page.AddListing();
    page.Save();
    EXPECT_EQ(LoadPageDocument(Path("work/mine.brindle")).listings.size(), 2u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_scratch.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "only work/ was written";
}

// Save As writes the page under the new name and leaves the file it came from as it was; a file
// already at the new name (the chooser asked) is replaced whole.
TEST_F(StudioPageTest, SaveAsLeavesTheOriginalAndReplacesAChosenFile)
{
    {
        StudioPage first(m_host, Path("page.brindle"));
        first.AddListing();
        first.Save();
    }
    const std::string original = ReadFile(Path("page.brindle"));
    WriteFile(Path("other.txt"), "not a page");
    for (const char* name : {"copy.brindle", "other.txt"})
    {
        StudioPage page(m_host, Path("page.brindle"));
        page.AddListing();
        page.SaveAs(Path(name));
        EXPECT_EQ(ReadFile(Path("page.brindle")), original) << name;
        EXPECT_EQ(LoadPageDocument(Path(name)).listings.size(), 2u) << name;
        EXPECT_FALSE(page.IsModified()) << name;
        EXPECT_EQ(StudioTitle(page.Path(), page.IsModified()), std::string(name) + " - Brindle Studio");
    }
    EXPECT_EQ(WithDocumentExtension("/a/copy"), "/a/copy.brindle");
    EXPECT_EQ(WithDocumentExtension("/a/copy.page"), "/a/copy.page");
}

// Open and New put another document in the page's place, shown at the base layout with nothing
// selected and a history of its own; a document that cannot be read leaves the page as it was.
TEST_F(StudioPageTest, OpenReplacesThePageOrLeavesItAsItWas)
{
    StudioPage other(m_host, Path("other.brindle"));
    other.AddListing();
    other.AddListing();
    other.Save();
    WriteFile(Path("broken.brindle"), "not a page document\n");

    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.SwitchBreakpoint(1);
    EXPECT_THROW(page.Open(Path("broken.brindle")), HostError);
    EXPECT_EQ(page.Path(), Path("page.brindle"));
    EXPECT_EQ(page.ListingCount(), 1u);
    EXPECT_EQ(page.Breakpoint(), 1);
    EXPECT_TRUE(page.CanUndo());

    page.Open(Path("other.brindle"));
    EXPECT_EQ(page.Path(), Path("other.brindle"));
    EXPECT_EQ(page.ListingCount(), 2u);
    EXPECT_EQ(page.Breakpoint(), kBaseLayout);
    EXPECT_EQ(page.Selection(), std::nullopt);
    EXPECT_FALSE(page.CanUndo());
    EXPECT_FALSE(page.IsModified());

    page.Open("");
    EXPECT_TRUE(page.IsUntitled());
    EXPECT_EQ(page.ListingCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(Path("page.brindle")));
}

// The layout's name, as the property sheet's title and the warnings give it, and the warnings at
// the layout shown: a listing added at 480 px stands inside that page area.
TEST_F(StudioPageTest, WarningsAndTheLayoutNameFollowTheLayoutShown)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.AddListing();
    EXPECT_EQ(page.LayoutName(), "base layout");
    EXPECT_EQ(page.ArrangementWarnings(), std::vector<std::string>{});
    page.MoveListing(1, {200, 100, 500, 300});
    EXPECT_EQ(page.ArrangementWarnings(),
              std::vector<std::string>{"listing1 and listing2 overlap (base layout)"});

    page.SwitchBreakpoint(1);
    EXPECT_EQ(page.LayoutName(), "at most 480 px");
    page.MoveListing(0, {300, 20, 600, 220});
    EXPECT_EQ(page.ArrangementWarnings(),
              std::vector<std::string>{
                  "listing1 reaches past the right edge of the page area (480 px, at most 480 px)"});
    const size_t added = page.AddListing();
    EXPECT_LE(page.Place(added).right, 480);
}

// A drag whose listing went while the button was held (an undo of its Add, or another page opened)
// ends without a move rather than moving a listing that is not there.
TEST_F(StudioPageTest, ADragWhoseListingWentEndsWithoutAMove)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    DesignInteraction mouse(page);
    mouse.Press({100, 100});
    mouse.Drag({130, 90});
    page.Undo();
    EXPECT_FALSE(mouse.Release({130, 90}));
    EXPECT_EQ(page.ListingCount(), 0u);
    EXPECT_TRUE(page.CanRedo()) << "no new step";
}

// Open in browser takes the document's site folder only where publish would; a folder chosen
// with Publish is the user's own.
TEST_F(StudioPageTest, OpenInBrowserRefusesASiteFolderTheDocumentAimsAtTheRootUntilPublishChoosesIt)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    page.Save();
    EXPECT_EQ(page.TrustedSiteFolder(), m_scratch.Path().string());
    WriteFile(Path("page.brindle"), "brindle-page 1\nsite /\n" + ReadFile(Path("page.brindle")).substr(15));

    StudioPage stranger(m_host, Path("page.brindle"));
    EXPECT_THROW(stranger.TrustedSiteFolder(), HostError);
    stranger.SetSiteFolder("/");
    EXPECT_EQ(stranger.TrustedSiteFolder(), "/");
}
