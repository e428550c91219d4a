// An open file descriptor, closed when its owner goes, so every early return and every exception
// closes it. Moving hands the descriptor on; a moved-from or default one holds none (-1).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <utility>

class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other)
        {
            Close();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }

    int Fd() const { return m_fd; }
    // Hands the descriptor to a new owner (such as a directory stream), which closes it.
    int Release() { return std::exchange(m_fd, -1); }
    void Close()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// The two ends of a pipe, each closed with its owner.
struct PipeEnds
{
    FileDescriptor reading;
    FileDescriptor writing;
};

// A new pipe whose ends are closed on exec; neither end is open (errno says why) when it cannot be made.
inline PipeEnds OpenPipe()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}
