// Saving replaces the document whole or not at all.
#include "HostFixture.h"

#include <filesystem>

TEST_F(HostTest, SavingReplacesTheDocumentByRenameAndLeavesNoTemporaryFile)
{
    std::string page = NewPage();
    std::string before = Read(page);
    // A hard link keeps the old file: had the document been rewritten in place, it would change too.
    std::filesystem::create_hard_link(page, Path("old.brindle"));
    ASSERT_EQ(RunBrindle({"set", page, "font-size=12"}).exitStatus, 0);
    EXPECT_EQ(Read(Path("old.brindle")), before);
    EXPECT_NE(Read(page), before);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"old.brindle", "page.brindle"}));
}

TEST_F(HostTest, AFailedSaveKeepsTheOldDocumentWhole)
{
    std::string page = NewPage();
    ASSERT_EQ(RunBrindle({"set", page, "folder=files/"}).exitStatus, 0);
    std::string before = Read(page);
    // The new document cannot be written beyond 100 bytes.
    RunOptions limited;
    limited.fileSizeLimit = 100;
    ProgramRun run = RunBrindle({"set", page, "folder=somewhere/else/"}, limited);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: cannot write " + page + ": File too large\n");
    EXPECT_EQ(Read(page), before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.brindle"});

    run = RunBrindle({"new", Path("other.brindle")}, limited);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_FALSE(Exists(Path("other.brindle")));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"page.brindle"});
}

TEST_F(HostTest, ADocumentInAMissingFolderIsNotCreated)
{
    ProgramRun run = RunBrindle({"new", Path("no/page.brindle")});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: cannot write " + Path("no/page.brindle") + ": No such file or directory\n");
}
