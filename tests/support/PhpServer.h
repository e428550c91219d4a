// PHP's built-in web server on 127.0.0.1 at a free port, with every diagnostic shown and logged.
#pragma once

#include "ChildProcess.h"
#include "HttpClient.h"

#include <filesystem>
#include <memory>
#include <string>

class PhpServer
{
public:
    // Serves documentRoot; its log (stderr) goes to logPath. Run as root, the server runs as the user
    // nobody, so that file permissions apply to it as they do on a real web server. Returns once the
    // server accepts connections; throws when it does not start.
    PhpServer(const std::filesystem::path& documentRoot, const std::filesystem::path& logPath);
    ~PhpServer();
    PhpServer(const PhpServer&) = delete;
    PhpServer& operator=(const PhpServer&) = delete;

    int Port() const { return m_port; }
    HttpResponse Get(const std::string& target) const { return HttpGet(m_port, target); }
    // Stops the server and waits until its port is closed.
    void Stop();
    // Everything the server wrote to its log so far.
    std::string Log() const;

private:
    std::filesystem::path m_logPath;
    std::unique_ptr<ChildProcess> m_process;
    int m_port = 0;
};
