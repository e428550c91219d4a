/*
 * Locks the target folder, clears what stopped publishes left there and makes a staging folder for
 * the writes; the destructor removes it and then lets the lock go. The lock has to come before the
 * clearing, because the staging folder of a publish still running looks just like a left-over.
 */
#include "PublishFolder.h"

#include "DocumentFile.h"
#include "HostError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace
{
constexpr std::string_view kStagingPrefix = ".brindle-publish-";

// mkstemp's and mkdtemp's six characters.
bool IsTemporarySuffix(std::string_view suffix)
{
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(),
                                             [](char ch) {
                                                 return (ch >= 'A' && ch <= 'Z') ||
                                                        (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
                                             });
}

bool IsLeftOver(const std::string& name, std::span<const std::string> publishedNames)
{
    if (name.starts_with(kStagingPrefix))
        return IsTemporarySuffix(std::string_view(name).substr(kStagingPrefix.size()));
    return std::any_of(publishedNames.begin(), publishedNames.end(),
                       [&](const std::string& published)
                       {
                           // Seven is the dot and the six characters: "index.php" matches
                           // "index.php.a1B2c3", 9 + 7 = 16 long, but not "index.php.bak".
                           return name.size() == published.size() + 7 && name.starts_with(published + ".") &&
                                  IsTemporarySuffix(std::string_view(name).substr(published.size() + 1));
                       });
}
} // namespace

PublishFolder::PublishFolder(const std::string& folder, std::span<const std::string> publishedNames)
    : m_folder(folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw HostError("cannot create " + folder + ": " + error.message());
    // The descriptor serves to hold the lock. Without LOCK_NB, flock waits until another publish
    // has finished.
    m_lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0 || flock(m_lock, LOCK_EX) != 0)
    {
        // Saved first, since close may change errno.
        std::string reason = std::strerror(errno);
        if (m_lock >= 0)
            close(m_lock);
        throw HostError("cannot publish into " + folder + ": " + reason);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsLeftOver(entry.path().filename().string(), publishedNames))
            fs::remove_all(entry.path(), error);

    // mkdtemp replaces the X's in place, so m_staging then holds the real name, which Write and
    // the destructor use.
    m_staging = folder + "/" + std::string(kStagingPrefix) + "XXXXXX";
    if (!mkdtemp(m_staging.data()))
    {
        std::string reason = std::strerror(errno);
        // The destructor does not run when a constructor throws, so the lock is released here.
        close(m_lock);
        throw HostError("cannot write into " + folder + ": " + reason);
    }
}

PublishFolder::~PublishFolder()
{
    std::error_code error;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_staging, error);
    close(m_lock);
}

void PublishFolder::Write(const std::string& name, std::string_view bytes)
{
    WriteFileAtomically(m_folder + "/" + name, bytes, m_staging);
}
