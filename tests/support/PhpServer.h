// PHP's built-in web server on 127.0.0.1 at a free port, with every diagnostic shown and logged:
// the host's loopback server with the tests' settings.
#pragma once

#include "PageServer.h"
#include "ScratchFolder.h"

#include "host/serve/LoopbackPhpServer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PhpServer final : public PageServer
{
public:
    // Serves documentRoot; its log goes to logPath; settings are further php.ini settings as
    // NAME=VALUE. Run as root, the server runs as the user nobody, so that file permissions apply
    // to it as they do on a real web server. Returns once the server listens; throws when it does
    // not start.
    PhpServer(const std::filesystem::path& documentRoot, const std::filesystem::path& logPath,
              const std::vector<std::string>& settings = {});
    ~PhpServer() override;
    PhpServer(const PhpServer&) = delete;
    PhpServer& operator=(const PhpServer&) = delete;

    int Port() const override { return m_port; }
    // Stops the server and waits until its port is closed.
    void Stop() override;
    // Everything the server wrote to its log so far.
    std::string Log() const override;
    std::filesystem::path TemporaryFolder() const override { return m_temporary.Path(); }

private:
    ScratchFolder m_temporary;
    std::filesystem::path m_logPath;
    std::unique_ptr<LoopbackPhpServer> m_server;
    int m_port = 0;
};
