#include "LoopbackPhpServer.h"

#include "host/base/ArgumentVector.h"
#include "host/base/FileDescriptor.h"
#include "host/base/HostError.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/close_range.h>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// A free port can be taken by another program before PHP binds it; then another is tried.
constexpr int kFreePortAttempts = 5;
constexpr auto kStartTime = std::chrono::seconds(10);
constexpr auto kStopTime = std::chrono::seconds(2);

// The program's path, looked up on PATH as a shell would; empty when there is none. Done before
// fork, since the child may only make async-signal-safe calls.
std::string FindProgram(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? name : "";
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
    {
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return candidate;
    }
    return "";
}

// The inodes of the sockets listening on 127.0.0.1:port, from the kernel's table of TCP sockets.
std::set<std::string> ListeningSockets(int port)
{
    char local[32];
    std::snprintf(local, sizeof local, "0100007F:%04X", port);
    std::set<std::string> inodes;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line); // the heading
    while (std::getline(table, line))
    {
        std::istringstream fields(line);
        std::string slot, address, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> address >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
            inode;
        if (address == local && state == "0A")
            inodes.insert(inode);
    }
    return inodes;
}

// True when the process holds a socket listening on 127.0.0.1:port.
bool ListensOn(pid_t pid, int port)
{
    std::set<std::string> inodes = ListeningSockets(port);
    if (inodes.empty())
        return false;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error))
    {
        std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.rfind("socket:[", 0) == 0 && inodes.count(target.substr(8, target.size() - 9)))
            return true;
    }
    return false;
}

// Between fork and exec only async-signal-safe calls. Reports a failed exec's errno on `report`.
[[noreturn]] void RunChild(pid_t parent, const char* program, char* const* argv, const char* folder, int log,
                           int report)
{
    setpgid(0, 0);
    // Killed with the thread that started it; a parent gone before this call would never send it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE})
        ::signal(signal, SIG_DFL);
    int input = open("/dev/null", O_RDONLY);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(log, STDOUT_FILENO) < 0 ||
        dup2(log, STDERR_FILENO) < 0 || (folder && chdir(folder) != 0))
    {
        int error = errno;
        (void)!write(report, &error, sizeof error);
        _exit(127);
    }
    // The server runs long: it holds no descriptor of the starter's beyond these (a pipe end kept
    // open would keep another reader of the starter waiting).
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execv(program, argv);
    int error = errno;
    (void)!write(report, &error, sizeof error);
    _exit(127);
}

// Starts the program; its pid. Throws HostError when it cannot be run.
pid_t Spawn(const LoopbackPhpServer::Options& options, const std::string& address)
{
    std::vector<std::string> arguments = options.program;
    arguments.insert(arguments.end(), {"-S", address});
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    std::string program = FindProgram(arguments[0]);
    const std::string hint =
        arguments[0] == "php" ? "; install PHP's command line (Debian: apt-get install php-cli)" : "";
    if (program.empty())
        throw HostError("cannot start " + arguments[0] + ": not found" + hint);
    std::vector<char*> argv = ArgumentVector(arguments);

    FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    PipeEnds report = nowhere.Fd() >= 0 ? OpenPipe() : PipeEnds{};
    if (report.writing.Fd() < 0)
        throw HostError(std::string("cannot start ") + arguments[0] + ": " + std::strerror(errno));
    const char* folder = options.workingFolder.empty() ? nullptr : options.workingFolder.c_str();
    int log = options.logDescriptor >= 0 ? options.logDescriptor : nowhere.Fd();
    pid_t parent = getpid();
    pid_t child = fork();
    if (child < 0)
        throw HostError(std::string("cannot start ") + arguments[0] + ": " + std::strerror(errno));
    if (child == 0)
        RunChild(parent, program.c_str(), argv.data(), folder, log, report.writing.Fd());
    // Also here, so that the group exists before any signal is sent to it.
    setpgid(child, child);
    report.writing.Close();
    int error = 0;
    ssize_t got;
    while ((got = read(report.reading.Fd(), &error, sizeof error)) < 0 && errno == EINTR)
    {
    }
    if (got > 0)
    {
        int status;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
        throw HostError("cannot start " + arguments[0] + ": " + std::strerror(error) + hint);
    }
    return child;
}
} // namespace

int TryLoopbackPort(int& port)
{
    FileDescriptor probe(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    if (probe.Fd() < 0 || setsockopt(probe.Fd(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(probe.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(probe.Fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return errno;
    port = ntohs(address.sin_port);
    return 0;
}

std::string DescribeEnd(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return "exit status " + std::to_string(WEXITSTATUS(waitStatus));
    return std::string("signal ") + strsignal(WTERMSIG(waitStatus));
}

LoopbackPhpServer::LoopbackPhpServer(const Options& options)
{
    using Clock = std::chrono::steady_clock;
    const int attempts = options.port ? 1 : kFreePortAttempts;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        int port = options.port;
        if (int error = TryLoopbackPort(port); error != 0)
            throw HostError(options.port ? "cannot serve on 127.0.0.1:" + std::to_string(port) + ": " +
                                               std::strerror(error)
                                         : std::string("no free port on 127.0.0.1: ") + std::strerror(error));
        m_status.reset();
        m_port = port;
        m_pid = Spawn(options, "127.0.0.1:" + std::to_string(port));
        for (auto deadline = Clock::now() + kStartTime; Clock::now() < deadline && !Ended();)
        {
            if (ListensOn(m_pid, port))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!Ended())
        {
            Stop();
            throw HostError("PHP's web server did not answer on 127.0.0.1:" + std::to_string(port) +
                            " within " + std::to_string(kStartTime.count()) + " s");
        }
    }
    throw HostError("PHP's web server did not start on 127.0.0.1 (" + DescribeEnd(*m_status) + ")");
}

LoopbackPhpServer::~LoopbackPhpServer()
{
    Stop();
}

std::optional<int> LoopbackPhpServer::Ended()
{
    int status = 0;
    if (!m_status && m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_status = status;
    return m_status;
}

void LoopbackPhpServer::Stop()
{
    if (m_pid <= 0 || Ended())
        return;
    // The whole group: the server and any worker it forked.
    kill(-m_pid, SIGTERM);
    for (auto deadline = std::chrono::steady_clock::now() + kStopTime;
         !Ended() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!Ended())
    {
        kill(-m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR)
        {
        }
        m_status = status;
    }
}
