#include "DocumentFile.h"

#include "HostError.h"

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

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string SizeText(size_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

// New files get the mode the umask allows; a replaced file keeps its own.
mode_t ModeFor(const std::string& path)
{
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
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
int OpenForReading(const std::string& path, const FileKind& kind)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw HostError("cannot read " + path + ": " + Reason());
    struct stat file;
    std::string refusal = fstat(fd, &file) == 0 ? RefusalOf(file, kind) : Reason();
    if (!refusal.empty())
    {
        close(fd);
        throw HostError("cannot read " + path + ": " + refusal);
    }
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

// The errno of the first failing step, or 0. The descriptor is closed either way.
int WriteAndClose(int fd, mode_t mode, std::string_view bytes)
{
    int error = fchmod(fd, mode) == 0 ? 0 : errno;
    while (error == 0 && !bytes.empty())
    {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// ".NAME.XXXXXX" beside the file, NAME shortened so the whole stays within the name limit; in a
// folder of its own, "XXXXXX" alone.
std::string TemporaryPattern(const std::string& path, const std::string& temporaryFolder)
{
    if (!temporaryFolder.empty())
        return temporaryFolder + "/XXXXXX";
    constexpr size_t kAdded = 1 + 7; // "." before, ".XXXXXX" after
    std::string name = NameOf(path).substr(0, NAME_MAX - kAdded);
    std::string folder = path.find('/') == std::string::npos ? std::string() : FolderOf(path) + "/";
    return folder + "." + name + ".XXXXXX";
}

void SyncFolderOf(const std::string& path)
{
    // The rename itself lasts only once the folder's entry is on disk.
    int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        fsync(folder);
        close(folder);
    }
}

// Writes the temporary file and gives it its place: renamed over path, or linked to it when path
// must not exist yet. Throws HostError naming path.
void WriteInPlace(const std::string& path, std::string_view bytes, const std::string& temporaryFolder,
                  bool replace)
{
    std::string temporary = TemporaryPattern(path, temporaryFolder);
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw HostError("cannot write " + path + ": " + Reason());
    int error = WriteAndClose(fd, ModeFor(path), bytes);
    if (error == 0 && replace && rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error == 0 && !replace && link(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0 || !replace)
        unlink(temporary.c_str());
    if (error == EEXIST && !replace)
        throw HostError(path + " already exists");
    if (error != 0)
        throw HostError("cannot write " + path + ": " + std::strerror(error));
    SyncFolderOf(path);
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
    int fd = OpenForReading(path, kind);
    try
    {
        std::string bytes = ReadOpenFile(fd, path, kind);
        close(fd);
        return bytes;
    }
    catch (...)
    {
        close(fd);
        throw;
    }
}

void RequireReadableFile(const std::string& path, const FileKind& kind)
{
    struct stat file;
    if (stat(path.c_str(), &file) != 0)
        throw HostError("cannot read " + path + ": " + Reason());
    std::string refusal = RefusalOf(file, kind);
    if (!refusal.empty())
        throw HostError("cannot read " + path + ": " + refusal);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, const std::string& temporaryFolder)
{
    WriteInPlace(path, bytes, temporaryFolder, true);
}

std::string FollowLinks(const std::string& path)
{
    std::string followed = path;
    for (int hops = 0; hops < 40; ++hops)
    {
        struct stat file;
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
    WriteInPlace(path, FormatPageDocument(document), {}, false);
}

LockedPageDocument::LockedPageDocument(const std::string& path) : m_path(FollowLinks(path))
{
    while (true)
    {
        int fd = OpenForReading(m_path, kPageDocumentFile);
        int locked = 0;
        while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR)
        {
        }
        if (locked != 0)
        {
            std::string reason = Reason();
            close(fd);
            throw HostError("cannot lock " + path + ": " + reason);
        }
        // Whoever held the lock may have renamed a new version over the file: lock that one then.
        struct stat held, current;
        if (fstat(fd, &held) == 0 && stat(m_path.c_str(), &current) == 0 && held.st_dev == current.st_dev &&
            held.st_ino == current.st_ino)
        {
            m_descriptor = fd;
            break;
        }
        close(fd);
    }
    try
    {
        document = ParseDocumentText(path, ReadOpenFile(m_descriptor, path, kPageDocumentFile));
    }
    catch (...)
    {
        close(m_descriptor);
        throw;
    }
}

LockedPageDocument::~LockedPageDocument()
{
    close(m_descriptor);
}

void LockedPageDocument::Save()
{
    WriteFileAtomically(m_path, FormatPageDocument(document));
}
