/*
 * Writes configuration files for PHP-FPM and nginx into one scratch folder, runs both programs as
 * child processes and takes them down again. The constructor repeats Start until m_nginx is set,
 * which is the sign that both servers answered on their ports. PHP-FPM comes up first and must
 * accept connections before nginx is started with its port. Stop works the other way round, nginx
 * first, and leaves both pointers null.
 */
#include "NginxPhpFpm.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Tries the port every 5 milliseconds for up to ten seconds. A process that has ended gives false
// at once, so a failed start does not cost the whole wait.
bool AwaitPort(int port, ChildProcess& process)
{
    using namespace std::chrono;
    for (auto deadline = steady_clock::now() + seconds(10); steady_clock::now() < deadline;)
    {
        if (PortAccepts(port))
            return true;
        if (!process.Running())
            return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return false;
}

// There is no time limit here, so call it only once the process that listened on the port has been
// stopped.
void AwaitPortClosed(int port)
{
    while (PortAccepts(port))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string FpmConfiguration(const fs::path& folder, int port, const std::vector<std::string>& settings,
                             int workers)
{
    std::string text = "[global]\nerror_log = " + (folder / "fpm.log").string() +
                       "\nlog_level = warning\ndaemonize = no\n\n[site]\n";
    text += "listen = 127.0.0.1:" + std::to_string(port) + "\n";
    // PHP-FPM can switch to another user only when it is started as root; for other users the pool
    // keeps the identity of the caller.
    if (geteuid() == 0)
        text += "user = nobody\ngroup = nogroup\n";
    text += "pm = static\npm.max_children = " + std::to_string(workers) + "\n";
    text += "catch_workers_output = yes\n";
    text += "php_admin_value[log_errors] = 1\nphp_admin_value[error_log] = " + (folder / "php.log").string() +
            "\n";
    // Splits at the first '=', so a value may hold further ones: "error_reporting=-1" becomes
    // "php_admin_value[error_reporting] = -1".
    auto setting = [&](const std::string& assignment)
    {
        text += "php_admin_value[" + assignment.substr(0, assignment.find('=')) +
                "] = " + assignment.substr(assignment.find('=') + 1) + "\n";
    };
    for (const std::string& each : kDiagnosticSettings)
        setting(each);
    // This is the folder that TemporaryFolder() reports. The call also creates it, unless the
    // caller's settings name a sys_temp_dir of their own.
    for (const std::string& each : SharedTemporaryFolder(folder / "tmp", settings))
        setting(each);
    for (const std::string& each : settings)
        setting(each);
    return text;
}

// Every path nginx writes to is set to the scratch folder, so it needs no system folder for logs,
// its pid or temporary files. phpDirectives is pasted in as it stands, so each directive in it
// must bring its own semicolon.
std::string NginxConfiguration(const fs::path& folder, const fs::path& documentRoot, int port, int fpmPort,
                               const std::string& phpDirectives)
{
    std::string at = folder.string() + "/";
    return "worker_processes 2;\npid " + at + "nginx.pid;\nerror_log " + at + "nginx-error.log;\n" +
           "events { worker_connections 1024; }\n" + "http {\n    access_log " + at + "access.log;\n" +
           "    client_body_temp_path " + at + "client_body;\n    proxy_temp_path " + at + "proxy;\n" +
           "    fastcgi_temp_path " + at + "fastcgi;\n    uwsgi_temp_path " + at + "uwsgi;\n" +
           "    scgi_temp_path " + at + "scgi;\n    include /etc/nginx/mime.types;\n" +
           "    server {\n        listen 127.0.0.1:" + std::to_string(port) + ";\n        root " +
           documentRoot.string() +
           ";\n        gzip_static on;\n        location = /favicon.ico {\n            log_not_found off;\n  "
           "      }\n" +
           "        location ~ \\.php$ {\n" + "            include /etc/nginx/fastcgi_params;\n" +
           "            fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;\n" +
           "            fastcgi_pass 127.0.0.1:" + std::to_string(fpmPort) + ";\n            " +
           phpDirectives + "\n        }\n    }\n}\n";
}
} // namespace

NginxPhpFpm::NginxPhpFpm(const fs::path& documentRoot, const std::vector<std::string>& settings, int workers,
                         const std::string& phpDirectives)
{
    // A port found free can be taken by another program before the server binds it, so each new
    // attempt picks both ports afresh.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        Start(documentRoot, settings, workers, phpDirectives);
        if (m_nginx)
            return;
    }
    // The scratch folder is removed when the constructor throws, so the logs have to travel in the
    // message.
    throw std::runtime_error("nginx and PHP-FPM did not start; their logs: " + Log());
}

NginxPhpFpm::~NginxPhpFpm()
{
    // Runs before the members are destroyed, so both servers have ended when m_folder removes
    // their files.
    Stop();
}

void NginxPhpFpm::Start(const fs::path& documentRoot, const std::vector<std::string>& settings, int workers,
                        const std::string& phpDirectives)
{
    m_fpmPort = FreePort();
    WriteFile(m_folder.Path() / "fpm.conf", FpmConfiguration(m_folder.Path(), m_fpmPort, settings, workers));
    ChildProcess::Options fpm;
    // -F keeps PHP-FPM in the foreground, so that the child process watched here is the server
    // itself; -R lets it start when a pool would run as root.
    fpm.arguments = {"php-fpm8.2", "-F", "-R", "-y", (m_folder.Path() / "fpm.conf").string()};
    fpm.errorPath = (m_folder.Path() / "fpm-start.log").string();
    m_fpm = std::make_unique<ChildProcess>(fpm);
    if (!AwaitPort(m_fpmPort, *m_fpm))
    {
        // With m_nginx still null, the constructor sees that this attempt failed.
        m_fpm.reset();
        return;
    }

    m_port = FreePort();
    fs::path configuration = m_folder.Path() / "nginx.conf";
    WriteFile(configuration,
              NginxConfiguration(m_folder.Path(), documentRoot, m_port, m_fpmPort, phpDirectives));
    ChildProcess::Options nginx;
    // "daemon off;" keeps nginx's master process as our direct child; otherwise it would fork away
    // and the child would seem to have ended.
    nginx.arguments = {"nginx", "-p",         m_folder.Path().string(), "-c", configuration.string(),
                       "-g",    "daemon off;"};
    nginx.errorPath = (m_folder.Path() / "nginx-start.log").string();
    m_nginx = std::make_unique<ChildProcess>(nginx);
    if (!AwaitPort(m_port, *m_nginx))
    {
        // Cleared before Stop, which then skips nginx and the wait for m_port to close. That wait
        // might not end if another program holds the port. Stop still ends PHP-FPM, so the next
        // attempt starts with both pointers null.
        m_nginx.reset();
        Stop();
    }
}

void NginxPhpFpm::Stop()
{
    // The null checks let Stop be called again, as the destructor does after an explicit Stop.
    if (m_nginx)
    {
        m_nginx->Stop();
        m_nginx.reset();
        AwaitPortClosed(m_port);
    }
    if (m_fpm)
    {
        m_fpm->Stop();
        m_fpm.reset();
        AwaitPortClosed(m_fpmPort);
    }
}

std::string NginxPhpFpm::Log() const
{
    std::string log;
    for (const char* name : {"nginx-start.log", "nginx-error.log", "fpm-start.log", "fpm.log", "php.log"})
    {
        fs::path path = m_folder.Path() / name;
        // After a failed start some logs do not exist yet, such as nginx's when PHP-FPM never came
        // up.
        if (fs::exists(path))
            log += ReadFile(path);
    }
    return log;
}
