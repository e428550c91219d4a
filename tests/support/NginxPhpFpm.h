// nginx in front of PHP-FPM, as site owners run PHP pages, started on 127.0.0.1 at free ports with
// their own configuration files in a scratch folder.
#pragma once

#include "ChildProcess.h"
#include "PageServer.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class NginxPhpFpm final : public PageServer
{
public:
    // Serves documentRoot: nginx sends files itself (FILE.gz in FILE's stead to clients that accept
    // gzip, where there is one) and *.php to PHP-FPM with `workers` PHP
    // processes; settings are further php.ini settings as NAME=VALUE. Run as root, nginx's workers
    // and PHP run as the user nobody; phpDirectives go into nginx's location for *.php. Returns once
    // both accept connections; throws when they do not start.
    explicit NginxPhpFpm(const std::filesystem::path& documentRoot,
                         const std::vector<std::string>& settings = {}, int workers = 4,
                         const std::string& phpDirectives = "");
    ~NginxPhpFpm() override;

    int Port() const override { return m_port; }
    void Stop() override;
    // nginx's error log, PHP-FPM's log and PHP's error log.
    std::string Log() const override;
    std::filesystem::path TemporaryFolder() const override { return m_folder.Path() / "tmp"; }

private:
    void Start(const std::filesystem::path& documentRoot, const std::vector<std::string>& settings,
               int workers, const std::string& phpDirectives);

    ScratchFolder m_folder;
    std::unique_ptr<ChildProcess> m_fpm;
    std::unique_ptr<ChildProcess> m_nginx;
    int m_port = 0;
    int m_fpmPort = 0;
};
