// Open in browser with a stand-in xdg-open: how it ended is told, and it is reaped, not left a
// zombie.
#include "StudioPageFixture.h"

#include "host/studio/BrowserPreview.h"
#include "support/HttpClient.h"
#include "support/ProcessTable.h"
#include "support/ScopedVariable.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

TEST_F(StudioPageTest, OpenInBrowserTellsHowTheBrowserEndedAndReapsIt)
{
    std::filesystem::create_directories(Path("bin"));
    // The folder comes first in PATH so that the script written below is found before an installed
    // xdg-open.
    ScopedVariable path("PATH", PathWithFirst(Path("bin")));
    StudioPage page(m_host, Path("page.brindle"));
    page.AddListing();
    BrowserPreview preview;
    struct Case
    {
        int exitStatus;
        std::string told; // after the address
    } cases[] = {
        {0, ", opened in the web browser"},
        {4, ": open that address in a browser by hand"},
    };
    for (const Case& c : cases)
    {
        WriteFile(Path("bin/xdg-open"), "#!/bin/sh\nexit " + std::to_string(c.exitStatus) + "\n");
        std::filesystem::permissions(Path("bin/xdg-open"), std::filesystem::perms::owner_all);
        const std::string address = preview.Show(page);
        std::vector<BrowserPreview::OpenerEnd> ended;
        // The opener ends in its own time, so its end is polled for: 500 turns of 20 ms allow at
        // least ten seconds. The same preview serves both cases, and finding exactly one end in
        // the second shows that the first was handed out once and then forgotten.
        for (int wait = 0; wait < 500 && ended.empty(); ++wait)
        {
            ended = preview.ReapOpeners();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(ended.size(), 1u) << c.exitStatus;
        EXPECT_EQ(ended[0].address, address);
        EXPECT_EQ(ended[0].exitStatus, c.exitStatus);
        const std::string told = DescribeOpenerEnd(ended[0]);
        EXPECT_NE(told.find(address + c.told), std::string::npos) << told;
        if (c.exitStatus != 0)
        {
            EXPECT_NE(told.find("xdg-open ended with exit status 4"), std::string::npos) << told;
        }
        EXPECT_FALSE(preview.OpenersRunning());
        // State Z is a child that has exited but has not been waited for. Looking through this
        // process's children catches one that ReapOpeners reported without collecting.
        for (const ChildEntry& child : ChildrenOf(getpid()))
            EXPECT_NE(child.state, 'Z') << child.name;
    }
}

// A document published as another file (publish --page) runs in the studio's private server under
// that name too: the page answers at "/".
TEST_F(StudioPageTest, ThePrivatePageRunsUnderTheDocumentsPageFileName)
{
    {
        // The block closes this page before the file is edited by hand; the page opened afterwards
        // reads the edited text.
        StudioPage page(m_host, Path("page.brindle"));
        page.AddListing();
        page.Save();
    }
    const std::string saved = ReadFile(Path("page.brindle"));
    // Start of the second line: the page entry has to follow the header line, which stays first.
    const size_t header = saved.find('\n') + 1;
    WriteFile(Path("page.brindle"), saved.substr(0, header) + "page files.php\n" + saved.substr(header));
    StudioPage page(m_host, Path("page.brindle"));
    BrowserPreview preview;
    const LivePageAddress address = preview.PublishQuietly(page);
    // FindServedAddress reads the line that serve prints, so the address is wrapped in that
    // wording to get its port and cookie.
    const ServedAddress served =
        FindServedAddress("Serving the page at " + address.keyed + " (Ctrl+C stops it)\n");
    ASSERT_NE(served.port, 0) << address.keyed;
    const HttpResponse answer = HttpGet(served.port, "/", served.CookieHeader());
    EXPECT_EQ(answer.status, 200);
    EXPECT_NE(answer.body.find("<ul id=\""), std::string::npos) << answer.body.substr(0, 2000);
    // PHP can print a warning into a page that is still answered with 200, so the status alone
    // would not show it.
    EXPECT_EQ(answer.body.find("Warning"), std::string::npos) << answer.body.substr(0, 2000);
}
