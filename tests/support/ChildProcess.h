// A program run as a child process; stopped and waited for when the object goes.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class ChildProcess
{
public:
    struct Options
    {
        std::vector<std::string> arguments; // the program first, found on PATH
        std::string workingFolder;          // empty: the caller's
        std::string outputPath = "/dev/null";
        std::string errorPath = "/dev/null";
        // Descriptors the child gets: {child's number, caller's descriptor}.
        std::vector<std::pair<int, int>> descriptors;
    };

    // Throws when the program cannot be started.
    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the end; the exit code, or 128 + signal.
    int Wait();
    // True while the child runs (it is reaped when it has ended).
    bool Running();
    // SIGTERM, then waits.
    int Stop();
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_status = -1;
};
