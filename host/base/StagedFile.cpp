#include "StagedFile.h"

#include "FileDescriptor.h"
#include "HostError.h"
#include "PathNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr std::string_view kRandomCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLength = 6;
constexpr int kNameAttempts = 100;

bool IsRandomPart(std::string_view part)
{
    return part.size() == kRandomLength &&
           std::all_of(part.begin(), part.end(),
                       [](char ch) { return kRandomCharacters.find(ch) != std::string_view::npos; });
}

std::string RandomPart()
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kRandomCharacters.size() - 1);
    std::string part;
    for (size_t i = 0; i < kRandomLength; ++i)
        part += kRandomCharacters[pick(generator)];
    return part;
}

// Marks the file as staged under name: the mark holds the name, so a file copied or renamed from a
// leftover is not taken for one. Where the file system keeps no user attributes the file stays
// unmarked, and a leftover of it is then left alone.
void MarkStaged(int fd, const std::string& name)
{
    fsetxattr(fd, kStagingAttribute, name.data(), name.size(), 0);
}

// True when the file carries the mark of a staged file named name.
bool MarkedStaged(int fd, const std::string& name)
{
    std::string mark(name.size() + 1, '\0');
    ssize_t length = fgetxattr(fd, kStagingAttribute, mark.data(), mark.size());
    return length >= 0 && static_cast<size_t>(length) == name.size() &&
           mark.compare(0, name.size(), name) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool StillNamed(int folder, const std::string& name, int fd)
{
    struct stat named = {}, opened = {};
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &opened) == 0 &&
           SameFile(named, opened);
}

// An unnamed file of the folder, locked; where the file system has none, a new file under a staging
// name, returned in named. None (errno set) when neither can be made.
FileDescriptor CreateStaged(int folder, const StagingName& staging, std::string& named)
{
    FileDescriptor unnamed(openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (unnamed.Fd() >= 0)
    {
        flock(unnamed.Fd(), LOCK_EX);
        return unnamed;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        std::string name = staging.prefix + RandomPart() + staging.suffix;
        FileDescriptor file(
            openat(folder, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.Fd() < 0 && errno == EEXIST)
            continue;
        if (file.Fd() < 0)
            return file;
        // A clean-up may have taken the name before the lock: then take another.
        if (flock(file.Fd(), LOCK_EX) == 0 && StillNamed(folder, name, file.Fd()))
        {
            MarkStaged(file.Fd(), name);
            named = name;
            return file;
        }
    }
    errno = EEXIST;
    return {};
}

// Gives the unnamed file the name; false with errno when it cannot.
bool LinkUnnamed(int fd, int folder, const std::string& name)
{
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    // Without /proc mounted; this form needs privileges, so the first reason is kept.
    int first = errno;
    if (linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    errno = first;
    return false;
}

// Names the unnamed file under a new staging name, returned in named; false with errno.
bool NameUnnamed(int fd, int folder, const StagingName& staging, std::string& named)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        std::string name = staging.prefix + RandomPart() + staging.suffix;
        MarkStaged(fd, name);
        if (LinkUnnamed(fd, folder, name))
        {
            named = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The errno of the first failing step, or 0.
int WriteWhole(int fd, mode_t mode, std::string_view bytes)
{
    while (!bytes.empty())
    {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return errno;
    }
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0)
        return errno;
    return 0;
}

// New files get the mode the umask allows; a replaced file keeps its own.
mode_t ModeFor(int folder, const std::string& name)
{
    struct stat existing = {};
    if (fstatat(folder, name.c_str(), &existing, 0) == 0)
        return existing.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The errno of the first failing step, or 0; the staged file keeps no name either way.
int PutInPlace(int fd, int folder, const std::string& name, std::string_view bytes,
               const StagingName& staging, std::string named, bool replace)
{
    int error = WriteWhole(fd, ModeFor(folder, name), bytes);
    if (error == 0 && named.empty() && !replace && !LinkUnnamed(fd, folder, name))
        return errno; // nothing was named
    if (error == 0 && named.empty() && replace && !NameUnnamed(fd, folder, staging, named))
        return errno;
    if (error == 0 && replace && renameat(folder, named.c_str(), folder, name.c_str()) != 0)
        error = errno;
    if (error == 0 && !replace && !named.empty() &&
        linkat(folder, named.c_str(), folder, name.c_str(), 0) != 0)
        error = errno;
    // Renamed, the staged name is gone; linked or failed, it goes now.
    if (!named.empty() && (error != 0 || !replace))
        unlinkat(folder, named.c_str(), 0);
    // In place, the file is the user's like any other. Killed before this, it keeps a mark naming
    // its staging name, which is not its name.
    if (error == 0)
        fremovexattr(fd, kStagingAttribute);
    return error;
}

void RemoveIfStale(int folder, const std::string& name)
{
    struct stat named = {};
    if (fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != geteuid())
        return;
    FileDescriptor file(
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened = {};
    if (file.Fd() < 0 || fstat(file.Fd(), &opened) != 0 || !SameFile(opened, named))
        return;
    // Only a file a writer marked as staged under this very name: a user's file of a name that
    // looks like a staging name carries no such mark. A live writer holds its file locked until
    // it is renamed.
    if (MarkedStaged(file.Fd(), name) && flock(file.Fd(), LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(folder, name, file.Fd()))
        unlinkat(folder, name.c_str(), 0);
}
} // namespace

bool StagingName::Matches(std::string_view name) const
{
    return name.size() == prefix.size() + kRandomLength + suffix.size() && name.starts_with(prefix) &&
           name.ends_with(suffix) && IsRandomPart(name.substr(prefix.size(), kRandomLength));
}

void WriteStagedFile(const std::string& path, std::string_view bytes, const StagingName& staging,
                     bool replace)
{
    FileDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Fd() < 0)
        throw HostError("cannot write " + path + ": " + std::strerror(errno));
    std::string named;
    FileDescriptor file = CreateStaged(folder.Fd(), staging, named);
    if (file.Fd() < 0)
        throw HostError("cannot write " + path + ": " + std::strerror(errno));
    int error = PutInPlace(file.Fd(), folder.Fd(), NameOf(path), bytes, staging, named, replace);
    if (error == EEXIST && !replace)
        throw HostError(path + " already exists");
    if (error != 0)
        throw HostError("cannot write " + path + ": " + std::strerror(error));
    // The rename itself lasts only once the folder's entry is on disk.
    fsync(folder.Fd());
}

void RemoveStaleStagedFiles(const std::string& folder, const std::function<bool(std::string_view)>& isStaged)
{
    FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Fd() < 0)
        return;
    std::vector<std::string> stale;
    // The stream takes a copy of the descriptor and closes it with itself.
    FileDescriptor copy(dup(opened.Fd()));
    std::unique_ptr<DIR, int (*)(DIR*)> listing(copy.Fd() >= 0 ? fdopendir(copy.Fd()) : nullptr, closedir);
    if (listing)
    {
        copy.Release();
        while (const dirent* entry = readdir(listing.get()))
        {
            if (isStaged(entry->d_name))
                stale.emplace_back(entry->d_name);
        }
    }
    for (const std::string& name : stale)
        RemoveIfStale(opened.Fd(), name);
}
