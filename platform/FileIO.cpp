#include "FileIO.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool IsRegularWithin(const struct stat& file, std::size_t sizeCap)
{
    return S_ISREG(file.st_mode) && static_cast<unsigned long long>(file.st_size) <= sizeCap;
}
} // namespace

bool IsRegularFileWithin(const CString& path, std::size_t sizeCap)
{
    struct stat file = {};
    return stat(path.ToUtf8().c_str(), &file) == 0 && IsRegularWithin(file, sizeCap);
}

bool ReadWholeFile(const CString& path, std::size_t sizeCap, std::string& bytes)
{
    // Looked at before it is opened, so no device is opened; opened without waiting for a writer, and
    // looked at again, as the name may have been given to another file in between.
    const std::string name = path.ToUtf8();
    if (!IsRegularFileWithin(path, sizeCap))
        return false;
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat file = {};
    std::string content;
    bool whole = fstat(fd, &file) == 0 && IsRegularWithin(file, sizeCap);
    if (whole)
        content.reserve(static_cast<std::size_t>(file.st_size));
    while (whole)
    {
        char chunk[65536];
        ssize_t count = read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
        {
            whole = count == 0;
            break;
        }
        content.append(chunk, static_cast<std::size_t>(count));
        whole = content.size() <= sizeCap;
    }
    close(fd);
    if (!whole)
        return false;
    bytes = std::move(content);
    return true;
}
