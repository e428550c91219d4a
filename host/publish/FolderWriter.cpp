#include "FolderWriter.h"

#include "host/base/HostError.h"
#include "host/base/StagedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const std::string kPublishPrefix = std::string(kStagingNamePrefix) + "publish-";

// ".ext" of at most 16 ASCII letters or digits.
bool IsPlainExtension(std::string_view extension)
{
    constexpr size_t kLongest = 1 + 16;
    return extension.size() >= 2 && extension.size() <= kLongest && extension[0] == '.' &&
           std::all_of(extension.begin() + 1, extension.end(),
                       [](char ch) {
                           return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                                  (ch >= '0' && ch <= '9');
                       });
}

// A staged file keeps the plain extension of the file it becomes, so that a server hands it out as
// it would that file: a page is run by PHP, never sent as its source, even by a server that serves
// hidden names.
StagingName PublishStaging(const std::string& name)
{
    size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
    return {kPublishPrefix, IsPlainExtension(extension) ? extension : std::string()};
}

bool IsPublishStaging(std::string_view name)
{
    size_t dot = name.find('.', kPublishPrefix.size());
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    return StagingName{kPublishPrefix, std::string(extension)}.Matches(name) &&
           (extension.empty() || IsPlainExtension(extension));
}

} // namespace

FolderWriter::FolderWriter(const std::string& folder) : m_folder(folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw HostError("cannot create " + folder + ": " + error.message());
    m_lock = FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (m_lock.Fd() < 0 || flock(m_lock.Fd(), LOCK_EX) != 0)
        throw HostError("cannot publish into " + folder + ": " + std::strerror(errno));
    RemoveStaleStagedFiles(folder, IsPublishStaging);
}

void FolderWriter::Write(const std::string& name, std::string_view bytes)
{
    WriteStagedFile(m_folder + "/" + name, bytes, PublishStaging(name), true);
}
