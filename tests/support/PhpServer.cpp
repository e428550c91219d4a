#include "PhpServer.h"

#include "ScratchFolder.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{
std::vector<std::string> ServerCommand(const std::filesystem::path& documentRoot, int port,
                                       const std::vector<std::string>& settings)
{
    std::vector<std::string> command;
    if (geteuid() == 0)
        command = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    command.emplace_back("php");
    for (const std::string& setting : kDiagnosticSettings)
        command.insert(command.end(), {"-d", setting});
    for (const std::string& setting : settings)
        command.insert(command.end(), {"-d", setting});
    command.emplace_back("-S");
    command.push_back("127.0.0.1:" + std::to_string(port));
    command.push_back("-t");
    command.push_back(documentRoot.string());
    return command;
}
} // namespace

PhpServer::PhpServer(const std::filesystem::path& documentRoot, const std::filesystem::path& logPath,
                     const std::vector<std::string>& settings)
    : m_logPath(logPath)
{
    using namespace std::chrono;
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        m_port = FreePort();
        ChildProcess::Options options;
        options.arguments = ServerCommand(documentRoot, m_port, settings);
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
