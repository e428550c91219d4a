/*
 * Turns a folder tree into one text, so that two snapshots can be compared as strings. The folder
 * itself and the entries below it are sorted by path, and each gives a line of metadata, then a
 * file's bytes or a link's target.
 */
#include "FolderSnapshot.h"

#include "ScratchFolder.h"

#include <algorithm>
#include <sys/stat.h>
#include <vector>

std::string FolderSnapshot(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries = {folder};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        entries.push_back(entry.path());
    // The iterator promises no order; unsorted, an unchanged tree could give two different texts.
    std::sort(entries.begin(), entries.end());
    std::string snapshot;
    for (const std::filesystem::path& path : entries)
    {
        // lstat describes a link itself, where stat would follow it.
        struct stat file = {};
        lstat(path.c_str(), &file);
        snapshot += path.lexically_relative(folder).string() + " mode=" + std::to_string(file.st_mode) +
                    " size=" + std::to_string(file.st_size) +
                    " mtime=" + std::to_string(file.st_mtim.tv_sec) + "." +
                    std::to_string(file.st_mtim.tv_nsec) + "\n";
        if (S_ISREG(file.st_mode))
            snapshot += ReadFile(path) + "\n";
        else if (S_ISLNK(file.st_mode))
            snapshot += "-> " + std::filesystem::read_symlink(path).string() + "\n";
    }
    return snapshot;
}
