// A command that cannot go on: the message for standard error and the exit status.
#pragma once

#include <stdexcept>
#include <string>

// Exit statuses: 1 when a command fails, 2 when the command line itself is wrong.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

class HostError : public std::runtime_error
{
public:
    explicit HostError(const std::string& message, int exitStatus = kExitFailure)
        : std::runtime_error(message), m_exitStatus(exitStatus)
    {
    }
    int ExitStatus() const { return m_exitStatus; }

private:
    int m_exitStatus;
};

// A wrong command line; the message is followed by a hint to ask for help.
class UsageError : public HostError
{
public:
    explicit UsageError(const std::string& message) : HostError(message, kExitUsage) {}
};
