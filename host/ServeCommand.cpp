// serve: publishes the page, then serves the folder with PHP's built-in web server on 127.0.0.1
// until Ctrl+C or SIGTERM.
#include "Commands.h"

#include "HostError.h"
#include "Numbers.h"
#include "PublishReport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int kAttempts = 5;

class Socket
{
public:
    Socket() : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// Binds as the server will (SO_REUSEADDR, as PHP sets it): 0 when the port can be had, else errno.
// Port 0 asks the system for a free port, which is written back.
int TryBind(int& port)
{
    Socket probe;
    int yes = 1;
    sockaddr_in address = Loopback(port);
    socklen_t length = sizeof address;
    if (probe.Fd() < 0 || setsockopt(probe.Fd(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(probe.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(probe.Fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return errno;
    port = ntohs(address.sin_port);
    return 0;
}

bool Accepts(int port)
{
    Socket client;
    sockaddr_in address = Loopback(port);
    return client.Fd() >= 0 &&
           connect(client.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// PHP's server without a shell: the folder is one argument whatever it holds. In a process group of
// its own, so that Ctrl+C reaches only this command, which then stops the server itself.
pid_t StartServer(const std::string& folder, int port, const sigset_t& callerMask)
{
    std::string address = "127.0.0.1:" + std::to_string(port);
    std::vector<std::string> arguments = {"php", "-S", address, "-t", folder};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child < 0)
        throw HostError(std::string("cannot start php: ") + std::strerror(errno));
    if (child == 0)
    {
        setpgid(0, 0);
        sigprocmask(SIG_SETMASK, &callerMask, nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

std::string EndOf(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    return std::string("signal ") + strsignal(WTERMSIG(status));
}

void Stop(pid_t server)
{
    kill(server, SIGTERM);
    int status = 0;
    while (waitpid(server, &status, 0) < 0 && errno == EINTR)
    {
    }
}

// Waits for a signal of the set for up to the given milliseconds; the signal, or 0.
int WaitForSignal(const sigset_t& signals, long milliseconds)
{
    timespec timeout = {milliseconds / 1000, milliseconds % 1000 * 1000000};
    int signal = sigtimedwait(&signals, nullptr, &timeout);
    return signal < 0 ? 0 : signal;
}

// The server's port once it accepts connections; 0 when it ended first. Stops the server and
// returns -1 when the user stops the command meanwhile.
int AwaitListening(pid_t server, int port, const sigset_t& signals)
{
    while (true)
    {
        int status = 0;
        if (waitpid(server, &status, WNOHANG) == server)
        {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
                throw HostError(
                    "cannot start php; install PHP's command line (Debian: apt-get install php-cli)");
            return 0;
        }
        if (Accepts(port))
            return port;
        int signal = WaitForSignal(signals, 10);
        if (signal == SIGINT || signal == SIGTERM)
        {
            Stop(server);
            return -1;
        }
    }
}
} // namespace

void RunServe(const CommandLine& line)
{
    std::optional<std::string> folder = line.Value("out");
    if (!folder)
        throw UsageError("'serve' needs --out DIR");
    int givenPort = 0;
    if (std::optional<std::string> text = line.Value("port"))
    {
        std::optional<int> port = ParseInt32(*text);
        if (!port || *port < 1 || *port > 65535)
            throw UsageError("--port: '" + *text + "' is not a port number from 1 to 65535");
        givenPort = *port;
        if (int error = TryBind(givenPort); error != 0)
            throw HostError("cannot serve on 127.0.0.1:" + *text + ": " + std::strerror(error) +
                            "; choose another port with --port N, or leave --port out for a free one");
    }

    std::vector<std::string> written = PublishDocument(line, *folder);
    std::fputs(DescribePublished(*folder, written).c_str(), stdout);

    // The signals are taken by waiting for them, not by handlers.
    sigset_t signals, callerMask;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGCHLD);
    sigprocmask(SIG_BLOCK, &signals, &callerMask);

    pid_t server = -1;
    int port = 0;
    for (int attempt = 0; attempt < (givenPort ? 1 : kAttempts) && port == 0; ++attempt)
    {
        // A free port may be taken by another program before PHP binds it: then try another.
        int candidate = givenPort;
        if (int error = givenPort ? 0 : TryBind(candidate); error != 0)
            throw HostError(std::string("no free port on 127.0.0.1: ") + std::strerror(error));
        server = StartServer(*folder, candidate, callerMask);
        port = AwaitListening(server, candidate, signals);
        if (port < 0)
            return;
    }
    if (port == 0)
        throw HostError("the PHP server did not start (its messages are above)");

    std::printf("Serving %s at http://127.0.0.1:%d/ (Ctrl+C stops it)\n", line.operands[0].c_str(), port);
    std::fflush(stdout);
    while (true)
    {
        siginfo_t info;
        int signal = sigwaitinfo(&signals, &info);
        int status = 0;
        if (signal == SIGCHLD && waitpid(server, &status, WNOHANG) == server)
            throw HostError("the PHP server stopped (" + EndOf(status) + ")");
        if (signal == SIGINT || signal == SIGTERM)
        {
            Stop(server);
            return;
        }
    }
}
