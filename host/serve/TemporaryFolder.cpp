#include "TemporaryFolder.h"

#include "host/base/HostError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Reads its standard input to the end, which comes when the owner's end of the pipe closes, then
// removes the folder given as $0.
constexpr char kSweeperScript[] = "cat >/dev/null; rm -rf -- \"$0\"";

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void RunSweeper(int lifeline, int nowhere, const char* folder)
{
    // In a group of its own, so that Ctrl+C at a terminal does not end it before the owner.
    setpgid(0, 0);
    if (dup2(lifeline, STDIN_FILENO) < 0 || dup2(nowhere, STDOUT_FILENO) < 0 ||
        dup2(nowhere, STDERR_FILENO) < 0)
        _exit(127);
    // Holding no other descriptor of the owner's: a pipe end kept open here would keep another
    // reader of the owner waiting.
    close_range(3, ~0U, 0);
    execl("/bin/sh", "sh", "-c", kSweeperScript, folder, static_cast<char*>(nullptr));
    _exit(127);
}
} // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw HostError("cannot create a private folder in " +
                        std::filesystem::temp_directory_path().string() + ": " + std::strerror(errno));
    m_path = pattern;
    FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    PipeEnds ends = nowhere.Fd() >= 0 ? OpenPipe() : PipeEnds{};
    if (ends.writing.Fd() >= 0)
        m_sweeper = fork();
    if (m_sweeper == 0)
        RunSweeper(ends.reading.Fd(), nowhere.Fd(), m_path.c_str());
    if (m_sweeper < 0)
    {
        std::string reason = std::strerror(errno);
        rmdir(m_path.c_str());
        throw HostError("cannot watch the private folder " + m_path + ": " + reason);
    }
    m_lifeline = std::move(ends.writing);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
    m_lifeline.Close(); // which ends the sweeper
    int status = 0;
    while (waitpid(m_sweeper, &status, 0) < 0 && errno == EINTR)
    {
    }
}
