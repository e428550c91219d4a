// A program started directly, without a shell: the arguments reach it as they are, so no text
// in them can change what runs.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class SpawnedProgram
{
public:
    // arguments[0] is looked up on PATH; its output goes to /dev/null. Throws HostError when it
    // cannot be started.
    explicit SpawnedProgram(const std::vector<std::string>& arguments);
    // Stops the program (SIGTERM) and waits for it, unless it has ended.
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    // False once it has ended; it is then reaped, and ExitStatus says how it ended.
    bool Running();
    // Its exit status once Running found it ended; 128 + the signal's number when a signal ended it.
    std::optional<int> ExitStatus() const { return m_exitStatus; }

private:
    pid_t m_pid = -1;
    std::optional<int> m_exitStatus;
};
