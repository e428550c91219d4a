/*
 * Gives a test a uniquely named folder that lives as long as its object, with helpers to write,
 * read and open up files. The destructor runs MakeReadableByAll before it deletes, because removal
 * must be able to list and change each folder. Failing to make the folder, write or read throws
 * runtime_error.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "brindle-XXXXXX").string();
    // mkdtemp replaces the six X's in this buffer, which then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder in " + fs::temp_directory_path().string());
    m_path = pattern;
    // mkdtemp makes the folder 0700.
    fs::permissions(m_path, fs::perms(0755));
}

ScratchFolder::~ScratchFolder()
{
    // Folders a test made unreadable must be opened again before they can be emptied.
    MakeReadableByAll(m_path);
    std::error_code error;
    fs::remove_all(m_path, error);
}

void MakeReadableByAll(const fs::path& folder)
{
    std::error_code error;
    fs::permissions(folder, fs::perms(0755), error);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        // fs::permissions follows links, so a link could otherwise change a file outside the tree.
        if (entry.is_symlink(error))
            continue;
        if (entry.is_directory(error))
            MakeReadableByAll(entry.path());
        else
            fs::permissions(entry.path(), fs::perms(0644), error);
    }
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // A full disk shows up here, not unseen in the destructor.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
    fs::permissions(path, fs::perms(0644));
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(file), {});
}
