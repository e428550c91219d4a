// A site served on 127.0.0.1 by PHP's web server for its author, for serve and the studio's
// browser preview. The site folder is the server's document root and working folder; a router
// script decides each request before the server does and hands out only what a site needs:
// - never a page document (*.brindle), nor any path with a name starting with "." (dot-files, and
//   the temporary names of publish and save, which all start with ".brindle-"), answered 404;
// - only regular files and folders (a FIFO, which the server would open and wait on for every
//   visitor, a socket or a device answers 404); a folder only when it has its own index, and no
//   missing path falls back to the site's index.php.
//
// With a private page, the page is published into PageFolder() instead of the site: the router
// answers "/" and "/index.php" with it, run with the site as its working folder, and the files
// published with it from there. So the page lists the site's real files while nothing is
// written into the site.
//
// The router (and the private page) lie in a private folder (mode 0700), removed when the object
// goes or the process ends.
#pragma once

#include "LoopbackPhpServer.h"
#include "TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

class ServedSite
{
public:
    struct Options
    {
        std::string site; // an existing folder
        bool privatePage = false;
        std::vector<std::string> phpSettings; // NAME=VALUE, each given to PHP with -d
        int port = 0;                         // 0 for a free one
        int logDescriptor = -1;               // PHP's log; -1 for nowhere
    };

    // Returns once the server listens. Throws HostError.
    explicit ServedSite(const Options& options);
    ~ServedSite();
    ServedSite(const ServedSite&) = delete;
    ServedSite& operator=(const ServedSite&) = delete;

    // The folder to publish the private page into; empty without one.
    const std::string& PageFolder() const { return m_pageFolder; }
    // The site folder as the server knows it: absolute.
    const std::string& Site() const { return m_site; }
    LoopbackPhpServer& Server() { return *m_server; }

private:
    std::string m_site;
    // Declared before the server, so that the server stops before its folder goes.
    std::unique_ptr<TemporaryFolder> m_private;
    std::string m_pageFolder;
    std::unique_ptr<LoopbackPhpServer> m_server;
};

// A site folder as the server knows it: absolute, without "." or ".." names or a trailing "/".
std::string AbsoluteSiteFolder(const std::string& site);

// The router script; pageFolder is the private page's folder, or empty to serve the site's own.
std::string SiteRouterScript(const std::string& pageFolder);
