// Everything about a folder tree a writer could change, as one text to compare: each entry's
// path, type, mode, size, modification time in nanoseconds, and a file's bytes or a link's target.
#pragma once

#include <filesystem>
#include <string>

std::string FolderSnapshot(const std::filesystem::path& folder);
