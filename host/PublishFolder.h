// The folder a page is published into, written so that a web server serving it never sends a
// half-written or temporary file.
#pragma once

#include <span>
#include <string>
#include <string_view>

class PublishFolder
{
public:
    // Creates the folder when missing and locks it against other publishes into it. Removes what
    // a publish that was stopped midway left: its staging folders, and the temporary files
    // "NAME.XXXXXX" earlier versions wrote beside each name in publishedNames. Throws HostError.
    PublishFolder(const std::string& folder, std::span<const std::string> publishedNames);
    ~PublishFolder();
    PublishFolder(const PublishFolder&) = delete;
    PublishFolder& operator=(const PublishFolder&) = delete;

    // Writes the file in a staging folder only its owner may enter, then renames it into place.
    void Write(const std::string& name, std::string_view bytes);

private:
    std::string m_folder;
    std::string m_staging;
    int m_lock = -1;
};
