#include "BrowserPreview.h"

#include "host/HostError.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int kServerStartAttempts = 3;
constexpr auto kServerStartTime = std::chrono::seconds(5);

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port nothing listens on now; the server may still lose it to another program before it binds.
int FreePort()
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        std::string reason = std::strerror(errno);
        if (fd >= 0)
            close(fd);
        throw HostError("cannot find a free port on 127.0.0.1: " + reason);
    }
    close(fd);
    return ntohs(address.sin_port);
}

bool Accepts(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(port);
    bool connected = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return connected;
}
} // namespace

BrowserPreview::~BrowserPreview()
{
    m_server.reset();
    m_openers.clear();
    if (!m_folder.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::string BrowserPreview::Show(StudioPage& page)
{
    if (m_folder.empty())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindle-studio-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw HostError("cannot create a folder for the preview: " + std::string(std::strerror(errno)));
        m_folder = pattern;
    }
    page.Publish(m_folder);
    if (!m_server || !m_server->Running())
        StartServer();
    std::string address = "http://127.0.0.1:" + std::to_string(m_port) + "/";
    // Openers that have finished are reaped here; xdg-open hands the address on and ends.
    std::erase_if(m_openers,
                  [](const std::unique_ptr<SpawnedProgram>& opener) { return !opener->Running(); });
    m_openers.push_back(std::make_unique<SpawnedProgram>(std::vector<std::string>{"xdg-open", address}));
    return address;
}

void BrowserPreview::StartServer()
{
    for (int attempt = 0; attempt < kServerStartAttempts; ++attempt)
    {
        m_port = FreePort();
        // Diagnostics show in the page: this server is the page's author's, not the public's.
        m_server = std::make_unique<SpawnedProgram>(
            std::vector<std::string>{"php", "-d", "display_errors=1", "-d", "error_reporting=-1", "-S",
                                     "127.0.0.1:" + std::to_string(m_port), "-t", m_folder});
        auto deadline = std::chrono::steady_clock::now() + kServerStartTime;
        while (m_server->Running() && std::chrono::steady_clock::now() < deadline)
        {
            if (Accepts(m_port))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    m_server.reset();
    throw HostError("PHP's web server (php -S) did not start on 127.0.0.1");
}
