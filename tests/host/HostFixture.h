// A scratch folder per test, file helpers, and the page document text for expected records.
#pragma once

#include "support/RunProgram.h"
#include "support/ScratchFolder.h"
#include "support/StoredSettings.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// How often part occurs in text, overlaps counted.
size_t Count(const std::string& text, const std::string& part);

std::string ToHex(const Bytes& bytes);

// The document a new page with the given listings holds.
std::string PageText(const std::vector<std::pair<std::string, Bytes>>& listings);

class HostTest : public testing::Test
{
protected:
    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    static std::string Read(const std::string& path);
    static void Write(const std::string& path, const std::string& bytes);
    static bool Exists(const std::string& path);
    // The names in the scratch folder, sorted.
    std::vector<std::string> FolderEntries() const;

    // Runs brindle with a page document made by "new" at Path("page.brindle").
    std::string NewPage();

private:
    ScratchFolder m_scratch;
    std::string m_folder = m_scratch.Path().string();
};
