#include "DocumentFile.h"

#include "HostError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
} // namespace

std::string ReadFileBytes(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw HostError("cannot read " + path + ": " + Reason());
    std::string bytes;
    char buffer[65536];
    while (true)
    {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            std::string reason = Reason();
            close(fd);
            throw HostError("cannot read " + path + ": " + reason);
        }
        if (count == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    std::string temporary = path + ".XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw HostError("cannot write " + path + ": " + Reason());
    int error = WriteAndClose(fd, ModeFor(path), bytes);
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
    {
        unlink(temporary.c_str());
        throw HostError("cannot write " + path + ": " + std::strerror(error));
    }
    // The rename itself lasts only once the folder's entry is on disk.
    int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        fsync(folder);
        close(folder);
    }
}

PageDocument LoadPageDocument(const std::string& path)
{
    std::string text = ReadFileBytes(path);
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

void SavePageDocument(const std::string& path, const PageDocument& document)
{
    WriteFileAtomically(path, FormatPageDocument(document));
}
