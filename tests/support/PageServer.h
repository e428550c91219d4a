// A web server on 127.0.0.1 that runs published PHP pages with every diagnostic shown and logged.
#pragma once

#include "HttpClient.h"

#include <string>

// The php.ini settings under which test servers run pages: every diagnostic in the page.
inline const std::string kDiagnosticSettings[] = {"display_errors=1", "error_reporting=-1"};

// The words PHP starts its diagnostics with, in a page or a server's log; a served page holds none.
inline const char* const kPhpDiagnostics[] = {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"};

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
};
