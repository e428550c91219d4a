/*
 * Runs a program through fork and exec with its standard streams redirected, and collects how it
 * ended. The constructor checks the options and builds argv before the fork; the child goes
 * straight into StartChild, which ends in the new program or in _exit. In the parent, m_status
 * stays -1 until waitpid delivers a status, which tells a child still to be waited for from one
 * already reaped.
 */
#include "ChildProcess.h"

#include "host/base/ArgumentVector.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
int ExitCode(int status)
{
    // An exit with 3 gives 3; an end by SIGTERM, signal 15, gives 128 + 15 = 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void StartChild(const ChildProcess::Options& options, char* const* argv)
{
    // Move the handed descriptors out of the way first, so one mapping cannot overwrite another's source.
    int moved[16];
    size_t count = options.descriptors.size() < 16 ? options.descriptors.size() : 16;
    // The copies are numbered from 64 up and close on exec, while the numbers dup2 makes below
    // stay open in the new program.
    for (size_t i = 0; i < count; ++i)
        moved[i] = fcntl(options.descriptors[i].second, F_DUPFD_CLOEXEC, 64);
    int output = open(options.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int error = open(options.errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int input = open("/dev/null", O_RDONLY);
    if (output < 0 || error < 0 || input < 0)
        _exit(126);
    dup2(input, 0);
    dup2(output, 1);
    dup2(error, 2);
    for (size_t i = 0; i < count; ++i)
        dup2(moved[i], options.descriptors[i].first);
    if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0)
        _exit(126);
    execvp(argv[0], argv);
    _exit(127);
}
} // namespace

ChildProcess::ChildProcess(const Options& options)
{
    if (options.arguments.empty() || options.descriptors.size() > 16)
        throw std::invalid_argument("ChildProcess: no program, or too many descriptors");
    std::vector<char*> argv = ArgumentVector(options.arguments);

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (m_pid == 0)
        StartChild(options, argv.data());
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0 && m_status < 0)
        Stop();
}

int ChildProcess::Wait()
{
    if (m_status < 0)
    {
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        m_status = status;
    }
    return ExitCode(m_status);
}

bool ChildProcess::Running()
{
    if (m_status >= 0)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
    {
        m_status = status;
        return false;
    }
    return true;
}

int ChildProcess::Stop()
{
    // A stored status means the pid is reaped and may by now name another process, so no signal
    // goes out.
    if (m_status < 0)
        kill(m_pid, SIGTERM);
    return Wait();
}
