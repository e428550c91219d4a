/*
 * Checks writing, reading and loading of page documents on real files in a scratch folder of each
 * test's own. Written bytes are read back and compared, and failures are compared by their whole
 * message, which fixes path, line and reason together. Counting the folder's entries afterwards
 * shows whether a write left a temporary file beside the document.
 */
#include "host/document/DocumentFile.h"
#include "host/base/HostError.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace
{
class DocumentFileTest : public testing::Test
{
protected:
    // Only a HostError is turned into text; another exception escapes and fails the test. The
    // fallback text makes a missing throw show up as a mismatch.
    std::string MessageOf(auto action)
    {
        try
        {
            action();
        }
        catch (const HostError& fault)
        {
            return fault.what();
        }
        return "(no error)";
    }

    ScratchFolder scratch;
    std::string folder = scratch.Path().string();
};
} // namespace

TEST_F(DocumentFileTest, AtomicWritesReplaceTheContentAndKeepTheFilesMode)
{
    std::string path = folder + "/doc";
    WriteFileAtomically(path, "first");
    EXPECT_EQ(ReadFileBytes(path, kPageDocumentFile), "first");
    chmod(path.c_str(), 0640);
    // The length is given because the literal holds a zero byte: without it the string would end
    // after "sec", 3 of the 7 bytes.
    WriteFileAtomically(path, std::string("sec\0ond", 7));
    EXPECT_EQ(ReadFileBytes(path, kPageDocumentFile), std::string("sec\0ond", 7));
    struct stat file = {};
    ASSERT_EQ(stat(path.c_str(), &file), 0);
    // The mask drops the file type bits, leaving the permissions set between the two writes.
    EXPECT_EQ(file.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(DocumentFileTest, FaultsNameTheFile)
{
    EXPECT_EQ(MessageOf([&] { ReadFileBytes(folder + "/none", kPageDocumentFile); }),
              "cannot read " + folder + "/none: No such file or directory");
    EXPECT_EQ(MessageOf([&] { ReadFileBytes(folder, kPageDocumentFile); }),
              "cannot read " + folder + ": Is a directory");
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(folder + "/no/doc", "x"); }),
              "cannot write " + folder + "/no/doc: No such file or directory");
    // A folder in the document's place cannot be replaced; the temporary file goes again.
    std::filesystem::create_directory(folder + "/taken");
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(folder + "/taken", "x"); }),
              "cannot write " + folder + "/taken: Is a directory");
    // The one entry left is the folder "taken" itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(DocumentFileTest, MalformedDocumentsNameThePathAndLine)
{
    std::string path = folder + "/doc";
    WriteFileAtomically(path, "brindle-page 1\nlisting a 0\n");
    EXPECT_EQ(MessageOf([&] { LoadPageDocument(path); }),
              path + ":2: the listing's settings record has an odd number of hex digits");
    WriteFileAtomically(path, "brindle-page 1\n");
    EXPECT_EQ(MessageOf([&] { LoadPageDocument(path); }), path + ": the page holds no listing");

    PageDocument document = PageDocument::New();
    document.listings.push_back({"a", {1, 2, 3}});
    SaveNewPageDocument(folder + "/new", document);
    EXPECT_EQ(LoadPageDocument(folder + "/new"), document);
}
