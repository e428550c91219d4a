// list, remove and --version.
#include "HostFixture.h"

TEST_F(HostTest, ListPrintsTheListingsWithTheirFoldersThenTheBreakpoints)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"set", page, "--listing", "docs", "folder=files\\docs\\\nx"}).exitStatus, 0);
    std::string before = Read(page);
    ProgramRun run = RunBrindle({"list", page});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "listing listing1 folder=./files/\n"
                       "listing docs folder=files\\docs\\\\x0Ax\n"
                       "breakpoint 0 max-width=768px\n"
                       "breakpoint 1 max-width=480px\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Read(page), before);
}

TEST_F(HostTest, RemoveTakesOneListingOutOfThePage)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"add", page, "--id", "docs"}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"add", page, "--id", "more"}).exitStatus, 0);
    ProgramRun run = RunBrindle({"remove", page, "--listing", "docs"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Read(page),
              PageText({{"listing1", StoredSettings().Record()}, {"more", StoredSettings().Record()}}));

    struct Case
    {
        std::vector<std::string> arguments;
        int exitStatus;
        std::string message;
    } cases[] = {
        {{"remove", page, "--listing", "docs"}, 1, "brindle: " + page + " has no listing 'docs'\n"},
        {{"remove", page, "--listing", "MORE"}, 1, "brindle: " + page + " has no listing 'MORE'\n"},
        {{"remove", page}, 2, "brindle: 'remove' needs --listing ID\nTry 'brindle --help'.\n"},
    };
    for (const Case& c : cases)
    {
        ProgramRun refused = RunBrindle(c.arguments);
        EXPECT_EQ(refused.exitStatus, c.exitStatus);
        EXPECT_EQ(refused.err, c.message);
    }
    ASSERT_EQ(RunBrindle({"remove", page, "--listing", "listing1"}).exitStatus, 0);
    std::string last = Read(page);
    run = RunBrindle({"remove", page, "--listing", "more"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: 'more' is the only listing of " + page + "; a page holds at least one\n");
    EXPECT_EQ(Read(page), last);
}

TEST_F(HostTest, VersionIsPrinted)
{
    ProgramRun run = RunBrindle({"--version"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, "brindle 0.1.0\n");
}
