// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder
{
public:
    // The folder is readable and searchable by every user (mode 0755), so a server run as another
    // user can serve files from it.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Opens a folder tree for every user to read: folders 0755, files 0644; symbolic links are not followed.
void MakeReadableByAll(const std::filesystem::path& folder);
// Writes bytes to a file, making its folders; the file is readable by every user.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);
