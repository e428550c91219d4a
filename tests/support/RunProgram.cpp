#include "RunProgram.h"

#include "ScratchFolder.h"

#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

std::string BrindlePath()
{
    return std::string(BRINDLE_BINARY_DIR) + "/bin/brindle";
}

ProgramRun RunBrindle(const std::vector<std::string>& arguments, const RunOptions& options)
{
    return RunProgram(BrindlePath(), arguments, options);
}

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const RunOptions& options)
{
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        throw std::runtime_error("pipe failed");
    std::string program = path;
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child == 0)
    {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        if (options.fileSizeLimit != RLIM_INFINITY)
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = {options.fileSizeLimit, options.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (chdir(options.workingFolder.c_str()) != 0)
            _exit(127);
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);

    ProgramRun run{-1, {}, {}};
    pollfd streams[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0)
    {
        poll(streams, 2, -1);
        for (int i = 0; i < 2; ++i)
        {
            if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            ssize_t count = read(streams[i].fd, buffer, sizeof buffer);
            if (count > 0)
                sinks[i]->append(buffer, static_cast<size_t>(count));
            else
            {
                close(streams[i].fd);
                streams[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        run.exitStatus = WEXITSTATUS(status);
    return run;
}

std::string Gunzip(const std::filesystem::path& folder, const std::string& body)
{
    std::filesystem::path file = folder / "body.gz";
    WriteFile(file, body);
    ProgramRun run = RunProgram("gzip", {"-dc", file.string()});
    if (run.exitStatus != 0)
        throw std::runtime_error("gzip refused the body: " + run.err);
    return run.out;
}
