// The folder a page is published into, written so that a web server serving it never sends a
// half-written or temporary file, nor a page's source.
#pragma once

#include "host/base/FileDescriptor.h"

#include <string>
#include <string_view>

class FolderWriter
{
public:
    // Creates the folder when missing and locks it against other publishes into it. Removes what
    // publishes stopped midway left of their own: staged files, marked as such, that no writer
    // holds (see StagedFile.h). Nothing else in the folder is touched. Throws HostError.
    explicit FolderWriter(const std::string& folder);

    // Writes the file whole under no name, or a hidden staging name that keeps the file's
    // extension, then renames it into place.
    void Write(const std::string& name, std::string_view bytes);

private:
    std::string m_folder;
    FileDescriptor m_lock; // held locked until the writer goes
};
