// A web server on 127.0.0.1 that runs published PHP pages with every diagnostic shown and logged.
#pragma once

#include "HttpClient.h"

#include <filesystem>
#include <string>
#include <vector>

// The php.ini settings under which test servers run pages: every diagnostic in the page.
inline const std::string kDiagnosticSettings[] = {"display_errors=1", "error_reporting=-1"};

// The words PHP starts its diagnostics with, in a page or a server's log; a served page holds none.
inline const char* const kPhpDiagnostics[] = {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"};

// Makes folder a place every user may write in, as /tmp is (sticky), and gives the php.ini setting
// that makes it PHP's temporary folder; nothing when settings (NAME=VALUE) choose one.
std::vector<std::string> SharedTemporaryFolder(const std::filesystem::path& folder,
                                               const std::vector<std::string>& settings);

class PageServer
{
public:
    virtual ~PageServer() = default;

    virtual int Port() const = 0;
    HttpResponse Get(const std::string& target, const std::string& headers = {}) const
    {
        return HttpGet(Port(), target, headers);
    }
    // Stops the server and waits until its port is closed.
    virtual void Stop() = 0;
    // Everything the server logged so far.
    virtual std::string Log() const = 0;
    // PHP's temporary folder (sys_temp_dir), a folder of the server's own that every user may write
    // in, removed with the server's files: the published page keeps its walks there.
    virtual std::filesystem::path TemporaryFolder() const = 0;
};
