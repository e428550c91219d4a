/*
 * Runs a LoopbackPhpServer with the tests' diagnostic settings, a temporary folder of its own and
 * a log file that Log reads back. The constructor opens the log, builds the command line and
 * starts the server; Stop destroys it and waits for the port to close. SharedTemporaryFolder also
 * serves the nginx and PHP-FPM setup.
 */
#include "PhpServer.h"

#include "ScratchFolder.h"
#include "host/base/FileDescriptor.h"

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{
std::vector<std::string> ServerProgram(const std::vector<std::string>& settings,
                                       const std::filesystem::path& temporary)
{
    std::vector<std::string> program;
    // setpriv changes the user and then executes php in the same process, so no extra parent
    // stands between the host and the server.
    if (geteuid() == 0)
        program = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    program.emplace_back("php");
    for (const std::string& setting : kDiagnosticSettings)
        program.insert(program.end(), {"-d", setting});
    for (const std::string& setting : SharedTemporaryFolder(temporary, settings))
        program.insert(program.end(), {"-d", setting});
    for (const std::string& setting : settings)
        program.insert(program.end(), {"-d", setting});
    return program;
}
} // namespace

PhpServer::PhpServer(const std::filesystem::path& documentRoot, const std::filesystem::path& logPath,
                     const std::vector<std::string>& settings)
    : m_logPath(logPath)
{
    // Truncated, so that Log shows this run alone. It is opened before the server changes user, so
    // the server needs no right to open the path itself.
    FileDescriptor log(open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (log.Fd() < 0)
        throw std::runtime_error("cannot write the server's log " + logPath.string());
    LoopbackPhpServer::Options options;
    options.program = ServerProgram(settings, m_temporary.Path());
    options.arguments = {"-t", documentRoot.string()};
    options.workingFolder = documentRoot.string();
    options.logDescriptor = log.Fd();
    try
    {
        m_server = std::make_unique<LoopbackPhpServer>(options);
    }
    catch (const std::exception& fault)
    {
        throw std::runtime_error(std::string(fault.what()) + "; its log: " + Log());
    }
    m_port = m_server->Port();
}

PhpServer::~PhpServer()
{
    Stop();
}

void PhpServer::Stop()
{
    if (!m_server)
        return;
    // m_port keeps its value after the server object is gone, because the loop below still needs
    // it.
    m_server.reset();
    while (PortAccepts(m_port))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string PhpServer::Log() const
{
    return ReadFile(m_logPath);
}

std::vector<std::string> SharedTemporaryFolder(const std::filesystem::path& folder,
                                               const std::vector<std::string>& settings)
{
    // The '=' is part of the comparison, so a longer setting name with the same beginning does not
    // match. On a match the folder is not even created.
    for (const std::string& setting : settings)
        if (setting.starts_with("sys_temp_dir="))
            return {};
    std::filesystem::create_directories(folder);
    // Set separately because the umask would strip write permission from a newly created folder.
    std::filesystem::permissions(folder, std::filesystem::perms(01777));
    return {"sys_temp_dir=" + folder.string()};
}
