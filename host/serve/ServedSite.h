// A site served on 127.0.0.1 by PHP's web server for its author, for serve, the studio's browser
// preview and its live view. The site folder is the server's document root and working folder; a
// router script decides each request before the server does:
// - it answers only requests for 127.0.0.1:PORT or localhost:PORT (421 for any other Host, as a
//   page whose name was pointed at 127.0.0.1 sends);
// - it lets in only its owner (403 for anyone else, other users of the machine included): the
//   owner's browser opens Address() once, which holds a random key; the answer keeps the key as
//   a cookie (HttpOnly, SameSite=Strict, Path=/) and goes on to the address without it. The key
//   is compared in constant time and lies only in the router, in the private folder;
// - it hands out only the site's own files: never a page document or an editor's copy of one
//   (a name holding ".brindle": page.brindle~, page.brindle.bak, #page.brindle#), nor any path with
//   a name starting with "." (dot-files, and the temporary names of publish and save, which all
//   start with ".brindle-"), nor a file whose real path, links resolved, lies outside the site or
//   has such a name, nor the served document under any name, answered 404;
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
// goes or the process ends; PHP's temporary folder, where the page keeps its walks, lies in it too.
#pragma once

#include "LoopbackPhpServer.h"
#include "TemporaryFolder.h"
#include "host/document/PageDocument.h"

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
        std::string page = std::string(kDefaultPageFileName); // the page's file name, answered at "/" too
        std::string document;                 // the page document, never handed out; empty for none
        std::vector<std::string> phpSettings; // NAME=VALUE, each given to PHP with -d
        int port = 0;                         // 0 for a free one
        int logDescriptor = -1;               // PHP's log; -1 for nowhere
    };

    // Returns once the server listens. Throws HostError.
    explicit ServedSite(const Options& options);
    ~ServedSite();
    ServedSite(const ServedSite&) = delete;
    ServedSite& operator=(const ServedSite&) = delete;

    // The owner's address, with the key: the browser that opens it is let in from then on.
    // Printed to the owner only; it is never logged.
    // `file` names a file the server answers at its root (the page's, or one published with it);
    // empty for the page.
    std::string Address(const std::string& file = {}) const;
    // An HTML file in the private folder (readable by this user only) that leads a browser to
    // Address(): for opening the page through another program without the key in its arguments,
    // which every user of the machine can read.
    std::string OpenerFile(const std::string& file = {}) const;

    // The folder to publish the private page into; empty without one.
    const std::string& PageFolder() const { return m_pageFolder; }
    // The site folder as the server knows it: absolute.
    const std::string& Site() const { return m_site; }
    // The page's file name and the document the server was started for.
    const std::string& Page() const { return m_page; }
    const std::string& Document() const { return m_document; }
    LoopbackPhpServer& Server() { return *m_server; }

private:
    std::string m_site;
    std::string m_page;
    std::string m_document;
    std::string m_key;
    // Declared before the server, so that the server stops before its folder goes.
    std::unique_ptr<TemporaryFolder> m_private;
    std::string m_pageFolder;
    std::unique_ptr<LoopbackPhpServer> m_server;
};

// A site folder as the server knows it: absolute, without "." or ".." names or a trailing "/".
std::string AbsoluteSiteFolder(const std::string& site);

struct RouterSettings
{
    std::string key;
    std::string pageFolder; // the private page's folder, or empty to serve the site's own
    std::string page;       // the page's file name
    std::string document;   // the page document's real path, or empty
};

// The router script.
std::string SiteRouterScript(const RouterSettings& settings);
