/*
 * Starts a child process with its standard streams on /dev/null and polls for its end without
 * blocking; the destructor goes through the same poll, so a child already reaped is not signalled.
 */
#include "SpawnedProgram.h"

#include "host/base/ArgumentVector.h"
#include "host/base/HostError.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

SpawnedProgram::SpawnedProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv = ArgumentVector(arguments);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    int error = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw HostError("cannot start " + arguments[0] + ": " + std::strerror(error));
}

SpawnedProgram::~SpawnedProgram()
{
    if (!Running())
        return;
    kill(m_pid, SIGTERM);
    int status;
    waitpid(m_pid, &status, 0);
}

bool SpawnedProgram::Running()
{
    if (m_pid < 0)
        return false;
    int status;
    // WNOHANG gives 0 while the child runs and its pid once it has ended; on an error (-1) no exit
    // status is set.
    pid_t ended = waitpid(m_pid, &status, WNOHANG);
    if (ended == 0)
        return true;
    if (ended == m_pid)
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Once reaped, the pid may be given to another process, so it is forgotten here.
    m_pid = -1;
    return false;
}
