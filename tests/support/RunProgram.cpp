/*
 * Starts a program with fork and exec, collects its standard output and error through two pipes,
 * and reaps it once both streams have ended. RunBrindle and Gunzip are built on RunProgram.
 */
#include "RunProgram.h"

#include "ScratchFolder.h"
#include "host/base/ArgumentVector.h"
#include "host/base/FileDescriptor.h"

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
    PipeEnds out = OpenPipe(), err = OpenPipe();
    if (out.writing.Fd() < 0 || err.writing.Fd() < 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> words = {path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // Prepared before fork, so the child allocates no memory between fork and exec.
    std::vector<char*> argv = ArgumentVector(words);

    pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0)
    {
        // The pipes' own descriptors close on exec; the copies as standard output and error stay.
        dup2(out.writing.Fd(), STDOUT_FILENO);
        dup2(err.writing.Fd(), STDERR_FILENO);
        if (options.fileSizeLimit != RLIM_INFINITY)
        {
            // An ignored signal stays ignored across exec, so the program sees its write fail
            // instead of being killed.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = {options.fileSizeLimit, options.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // The folder changes before exec, so a relative program path containing a slash is
        // resolved from workingFolder. _exit leaves the parent's buffered output, copied by fork,
        // unflushed.
        if (chdir(options.workingFolder.c_str()) != 0)
            _exit(127);
        execvp(path.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held these ends open, the reads below would never reach end of file.
    out.writing.Close();
    err.writing.Close();

    ProgramRun run{-1, {}, {}};
    pollfd streams[2] = {{out.reading.Fd(), POLLIN, 0}, {err.reading.Fd(), POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    // Both pipes are drained together; reading one to its end first could block a program that has
    // filled the other.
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
                // poll passes over negative descriptors, so a finished stream no longer wakes the
                // loop.
                streams[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by a signal has no exit status and keeps the initial -1.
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
