// The live page's rules without a display: when the page can be shown live, when it follows an
// edit by script, and what the scripts it runs in the page hold.
#include "StudioPageFixture.h"

#include "host/studio/LivePage.h"

#include <filesystem>

TEST_F(StudioPageTest, ThePageIsLiveOnlyWhereTheSiteHoldsEveryListingsFolder)
{
    std::filesystem::create_directories(Path("site/files"));
    std::filesystem::create_directories(Path("outside"));
    StudioPage page(m_host, Path("page.brindle"));
    page.SetSiteFolder(Path("site"));
    // A page without listings has no folder that could be out of reach, so nothing keeps it from
    // being live.
    EXPECT_EQ(WhyNotLive(page), std::nullopt) << "no listing";
    page.AddListing();
    // Only the first folder exists inside the site. The others are missing, reached by leaving the
    // site, and absolute; "outside" does exist, so being there is not enough.
    for (const auto& [folder, live] : std::vector<std::pair<std::string, bool>>{
             {"./files/", true}, {"./missing/", false}, {"../outside/", false}, {"/etc/", false}})
    {
        page.EditSettings(0, [&, &folder = folder](CTesseraExtension& object)
                          { object.m_strFolder = CString::FromUtf8(folder); });
        std::optional<std::string> why = WhyNotLive(page);
        // An empty result means the page can be live, hence the negation.
        EXPECT_EQ(!why, live) << folder;
        if (why)
        {
            EXPECT_NE(why->find("listing 'listing1': folder '" + folder + "'"), std::string::npos) << *why;
        }
    }
}

TEST_F(StudioPageTest, OnlyAMoveIsFollowedByScript)
{
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    // A copy, so that it keeps the old state while the page is edited.
    const PageDocument before = page.Document();
    page.MoveListing(0, {40, 50, 340, 250});
    EXPECT_TRUE(DifferInPlacesOnly(before, page.Document()));
    // The new starting point: compared with it, the move no longer counts and the changed folder
    // alone decides.
    const PageDocument moved = page.Document();
    page.EditSettings(0,
                      [](CTesseraExtension& object) { object.m_strFolder = CString::FromUtf8("./docs/"); });
    EXPECT_FALSE(DifferInPlacesOnly(moved, page.Document()));
    page.AddListing();
    EXPECT_FALSE(DifferInPlacesOnly(moved, page.Document()));
}

// Identifiers reach the scripts as string literals, whatever they hold.
TEST(LivePageScriptTest, IdentifiersCannotBreakOutOfTheScriptsStrings)
{
    // The rectangle holds edges, the script sizes: 31 - 1 gives the width 30 and 42 - 2 the height
    // 40.
    EXPECT_EQ(PlaceWrapperScript("docs", {1, 2, 31, 42}),
              "(function () { var box = document.getElementById(\"tq_docs\"); if (!box) return; "
              "box.style.left = \"1px\"; box.style.top = \"2px\"; box.style.width = \"30px\"; "
              "box.style.height = \"40px\"; })();");
    const std::string script = PlaceWrapperScript("a\");alert(1);//\\</script>", {0, 0, 1, 1});
    EXPECT_NE(script.find("\"tq_a\\u0022\\u0029\\u003Balert\\u00281\\u0029\\u003B\\u002F\\u002F\\u005C"
                          "\\u003C\\u002Fscript\\u003E\""),
              std::string::npos)
        << script;
}
