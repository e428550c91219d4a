// PHP's built-in web server (php -S) on 127.0.0.1, for serve, the studio's browser preview and the
// tests: a free port, the server started from an argument vector without a shell, a wait until it
// listens, and a stop.
//
// The server ends with its starter whatever ends it: it is stopped when the object goes, and the
// kernel kills it (PR_SET_PDEATHSIG) when the starting thread dies, even by SIGKILL. It runs in a
// process group of its own, so that Ctrl+C at a terminal reaches only the starter, which then
// stops it.
//
// Readiness is read from the kernel's socket table: the server is ready once it holds a listening
// socket on the port. No connection is made, so the server's log holds no line of the check.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class LoopbackPhpServer
{
public:
    struct Options
    {
        // The program and its options before "-S 127.0.0.1:PORT", the program looked up on PATH:
        // {"php", "-d", "display_errors=1"}, or a wrapper such as setpriv before php.
        std::vector<std::string> program = {"php"};
        // What follows the address: "-t ROOT", a router script.
        std::vector<std::string> arguments;
        std::string workingFolder; // empty: the caller's
        // Where the server's log (its standard output and error) goes; -1 for nowhere.
        int logDescriptor = -1;
        // 0 for a free port, tried anew a few times when another program takes it first.
        int port = 0;
    };

    // Returns once the server listens. Throws HostError when it cannot be started or does not
    // come up.
    explicit LoopbackPhpServer(const Options& options);
    // Stops the server (SIGTERM) and waits for its end.
    ~LoopbackPhpServer();
    LoopbackPhpServer(const LoopbackPhpServer&) = delete;
    LoopbackPhpServer& operator=(const LoopbackPhpServer&) = delete;

    int Port() const { return m_port; }
    pid_t Pid() const { return m_pid; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    // The server's wait status once it has ended (it is then reaped); none while it runs.
    std::optional<int> Ended();
    void Stop();

private:
    pid_t m_pid = -1;
    int m_port = 0;
    std::optional<int> m_status;
};

// Binds 127.0.0.1:port as PHP's server will (SO_REUSEADDR) and lets it go: 0 when the port can be
// had, else errno. Port 0 asks the system for a free port, which is written back.
int TryLoopbackPort(int& port);

// "exit status N" or "signal NAME", for messages about a program's end.
std::string DescribeEnd(int waitStatus);
