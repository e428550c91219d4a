// A command that cannot go on: the message for standard error and the exit status.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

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

// A wrong command line; the message is followed by a hint to ask for help: the help of the command
// the line names, when it names one.
class UsageError : public HostError
{
public:
    explicit UsageError(const std::string& message, std::string command = {})
        : HostError(message, kExitUsage), m_command(std::move(command))
    {
    }
    const std::string& Command() const { return m_command; }

private:
    std::string m_command;
};
