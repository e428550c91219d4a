#include "PhpServer.h"

#include "ScratchFolder.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
// A port the system just handed out; another process could take it before the server does, so the
// caller retries with a new one when the server does not come up.
int FreePort()
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    close(fd);
    return ntohs(address.sin_port);
}

std::vector<std::string> ServerCommand(const std::filesystem::path& documentRoot, int port)
{
    std::vector<std::string> command;
    if (geteuid() == 0)
        command = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    for (const char* argument : {"php", "-d", "display_errors=1", "-d", "error_reporting=-1", "-S"})
        command.emplace_back(argument);
    command.push_back("127.0.0.1:" + std::to_string(port));
    command.push_back("-t");
    command.push_back(documentRoot.string());
    return command;
}
} // namespace

PhpServer::PhpServer(const std::filesystem::path& documentRoot, const std::filesystem::path& logPath)
    : m_logPath(logPath)
{
    using namespace std::chrono;
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        m_port = FreePort();
        ChildProcess::Options options;
        options.arguments = ServerCommand(documentRoot, m_port);
        options.workingFolder = documentRoot.string();
        options.errorPath = logPath.string();
        m_process = std::make_unique<ChildProcess>(options);
        for (auto deadline = steady_clock::now() + seconds(10); steady_clock::now() < deadline;)
        {
            if (PortAccepts(m_port))
                return;
            if (!m_process->Running())
                break;
            std::this_thread::sleep_for(milliseconds(5));
        }
        m_process.reset();
    }
    throw std::runtime_error("the PHP server did not start; its log: " + Log());
}

PhpServer::~PhpServer()
{
    Stop();
}

void PhpServer::Stop()
{
    if (!m_process)
        return;
    m_process->Stop();
    m_process.reset();
    while (PortAccepts(m_port))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string PhpServer::Log() const
{
    return ReadFile(m_logPath);
}
