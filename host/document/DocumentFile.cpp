#include "DocumentFile.h"

#include "host/base/HostError.h"
#include "host/base/PathNames.h"
#include "host/base/StagedFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string Reason()
{
    return std::strerror(errno);
}

std::string SizeText(size_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

// Empty when the file may be read as a file of this kind, else why not.
std::string RefusalOf(const struct stat& file, const FileKind& kind)
{
    if (S_ISDIR(file.st_mode))
        return std::strerror(EISDIR);
    if (!S_ISREG(file.st_mode))
        return "not a regular file";
    if (static_cast<size_t>(file.st_size) > kind.sizeCap)
        return "larger than " + SizeText(kind.sizeCap) + ", the most " + std::string(kind.name) + " may hold";
    return {};
}

// Opens without waiting for a writer (a FIFO would block) and checks what the descriptor holds.
FileDescriptor OpenForReading(const std::string& path, const FileKind& kind)
{
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Fd() < 0)
        throw HostError("cannot read " + path + ": " + Reason());
    struct stat file = {};
    std::string refusal = fstat(fd.Fd(), &file) == 0 ? RefusalOf(file, kind) : Reason();
    if (!refusal.empty())
        throw HostError("cannot read " + path + ": " + refusal);
    return fd;
}

// Reads to the end, but never past the cap: the file may grow while it is read.
std::string ReadOpenFile(int fd, const std::string& path, const FileKind& kind)
{
    std::string bytes;
    char buffer[65536];
    while (true)
    {
        ssize_t count = pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw HostError("cannot read " + path + ": " + Reason());
        if (count == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
        if (bytes.size() > kind.sizeCap)
            throw HostError("cannot read " + path + ": larger than " + SizeText(kind.sizeCap) +
                            ", the most " + std::string(kind.name) + " may hold");
    }
}

// The staging name of a file saved in place: ".brindle-save-NAME-XXXXXX" beside it, NAME shortened so
// the whole stays within the name limit.
StagingName SaveStaging(const std::string& path)
{
    const std::string prefix = std::string(kStagingNamePrefix) + "save-";
    constexpr size_t kRandomAndDash = 1 + 6;
    return {prefix + NameOf(path).substr(0, NAME_MAX - prefix.size() - kRandomAndDash) + "-", ""};
}

// Writes the file in its folder and removes what saves of the same name that were stopped midway
// left there.
void Save(const std::string& path, std::string_view bytes, bool replace)
{
    StagingName staging = SaveStaging(path);
    WriteStagedFile(path, bytes, staging, replace);
    RemoveStaleStagedFiles(FolderOf(path), [&](std::string_view name) { return staging.Matches(name); });
}

PageDocument ParseDocumentText(const std::string& path, const std::string& text)
{
    try
    {
        return ParsePageDocument(text);
    }
    catch (const MalformedDocument& fault)
    {
        std::string where = fault.Line() > 0 ? path + ":" + std::to_string(fault.Line()) : path;
        throw HostError(where + ": " + fault.what());
    }
}
} // namespace

std::string ReadFileBytes(const std::string& path, const FileKind& kind)
{
    FileDescriptor fd = OpenForReading(path, kind);
    return ReadOpenFile(fd.Fd(), path, kind);
}

void RequireReadableFile(const std::string& path, const FileKind& kind)
{
    struct stat file = {};
    if (stat(path.c_str(), &file) != 0)
        throw HostError("cannot read " + path + ": " + Reason());
    std::string refusal = RefusalOf(file, kind);
    if (!refusal.empty())
        throw HostError("cannot read " + path + ": " + refusal);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    Save(path, bytes, true);
}

std::string FollowLinks(const std::string& path)
{
    std::string followed = path;
    for (int hops = 0; hops < 40; ++hops)
    {
        struct stat file = {};
        if (lstat(followed.c_str(), &file) != 0 || !S_ISLNK(file.st_mode))
            return followed;
        std::string target(static_cast<size_t>(file.st_size) + 1, '\0');
        ssize_t length = readlink(followed.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<size_t>(length) >= target.size())
            return followed; // changed while it was read: the open that follows reports it
        target.resize(static_cast<size_t>(length));
        followed = target.starts_with('/') || followed.find('/') == std::string::npos
                       ? target
                       : FolderOf(followed) + "/" + target;
    }
    throw HostError("cannot open " + path + ": " + std::strerror(ELOOP));
}

PageDocument LoadPageDocument(const std::string& path)
{
    return ParseDocumentText(path, ReadFileBytes(path, kPageDocumentFile));
}

void SaveNewPageDocument(const std::string& path, const PageDocument& document)
{
    Save(path, FormatPageDocument(document), false);
}

LockedPageDocument::LockedPageDocument(const std::string& path) : m_path(FollowLinks(path))
{
    while (true)
    {
        FileDescriptor fd = OpenForReading(m_path, kPageDocumentFile);
        int locked = 0;
        while ((locked = flock(fd.Fd(), LOCK_EX)) != 0 && errno == EINTR)
        {
        }
        if (locked != 0)
            throw HostError("cannot lock " + path + ": " + Reason());
        // Whoever held the lock may have renamed a new version over the file: lock that one then.
        struct stat held = {}, current = {};
        if (fstat(fd.Fd(), &held) == 0 && stat(m_path.c_str(), &current) == 0 &&
            held.st_dev == current.st_dev && held.st_ino == current.st_ino)
        {
            m_descriptor = std::move(fd);
            break;
        }
    }
    document = ParseDocumentText(path, ReadOpenFile(m_descriptor.Fd(), path, kPageDocumentFile));
}

void LockedPageDocument::Save()
{
    WriteFileAtomically(m_path, FormatPageDocument(document));
}
