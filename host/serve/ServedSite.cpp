#include "ServedSite.h"

#include "host/base/HostError.h"
#include "host/document/DocumentFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace
{
// Returns true when it answered the request itself, false to let PHP's server serve the path.
// Names are checked as the server will look them up: percent-decoded.
constexpr char kRouterBody[] = R"PHP(
return (function () use ($pageFolder) {
    $site = $_SERVER['DOCUMENT_ROOT'];
    $path = rawurldecode(explode('?', $_SERVER['REQUEST_URI'], 2)[0]);
    $notFound = function () {
        http_response_code(404);
        header('Content-Type: text/plain; charset=utf-8');
        echo "Not found\n";
        return true;
    };
    if (strpos($path, "\0") !== false) {
        return $notFound();
    }
    $names = array_values(array_filter(explode('/', $path), 'strlen'));
    foreach ($names as $name) {
        if ($name[0] === '.' || strcasecmp(substr($name, -8), '.brindle') === 0) {
            return $notFound();
        }
    }
    if ($pageFolder !== '') {
        if ($names === array() || $names === array('index.php')) {
            // PHP's server changes the working folder to each script's own; the page reads the
            // site relative to its root.
            chdir($site);
            // The page is published anew while the server runs; the opcode cache would keep the
            // last version for up to its revalidation time.
            if (function_exists('opcache_invalidate')) {
                opcache_invalidate($pageFolder . '/index.php', true);
            }
            include $pageFolder . '/index.php';
            return true;
        }
        if (count($names) === 1 && $names[0] !== 'index.php' && is_file($pageFolder . '/' . $names[0])) {
            $types = array('ttf' => 'font/ttf', 'otf' => 'font/otf', 'woff' => 'font/woff',
                           'woff2' => 'font/woff2', 'svg' => 'image/svg+xml', 'css' => 'text/css',
                           'js' => 'text/javascript', 'json' => 'application/json', 'png' => 'image/png',
                           'html' => 'text/html; charset=utf-8');
            $extension = strtolower(pathinfo($names[0], PATHINFO_EXTENSION));
            header('Content-Type: ' . ($types[$extension] ?? 'application/octet-stream'));
            header('Content-Length: ' . filesize($pageFolder . '/' . $names[0]));
            readfile($pageFolder . '/' . $names[0]);
            return true;
        }
    }
    $file = $site . '/' . implode('/', $names);
    if (is_dir($file)) {
        return is_file($file . '/index.php') || is_file($file . '/index.html') ? false : $notFound();
    }
    return is_file($file) ? false : $notFound();
})();
)PHP";

// A PHP single-quoted literal: only the backslash and the quote are special in it.
std::string PhpQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char ch : text)
    {
        if (ch == '\\' || ch == '\'')
            quoted += '\\';
        quoted += ch;
    }
    return quoted + "'";
}
} // namespace

std::string SiteRouterScript(const std::string& pageFolder)
{
    std::string script =
        "<?php\n// Written by brindle for PHP's web server: it decides each request first.\n";
    script += "$pageFolder = " + PhpQuoted(pageFolder) + ";\n";
    return script + kRouterBody;
}

std::string AbsoluteSiteFolder(const std::string& site)
{
    std::error_code error;
    std::string folder =
        std::filesystem::absolute(site.empty() ? "." : site, error).lexically_normal().string();
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

ServedSite::ServedSite(const Options& options) : m_site(AbsoluteSiteFolder(options.site))
{
    std::error_code error;
    if (!std::filesystem::is_directory(m_site, error))
        throw HostError("cannot serve " + options.site + ": " +
                        (std::filesystem::exists(m_site, error) ? "not a folder" : "no such folder"));
    m_private = std::make_unique<TemporaryFolder>("brindle-serve");
    if (options.privatePage)
    {
        m_pageFolder = m_private->Path() + "/page";
        if (mkdir(m_pageFolder.c_str(), 0700) != 0)
            throw HostError("cannot create " + m_pageFolder + ": " + std::strerror(errno));
    }
    const std::string router = m_private->Path() + "/router.php";
    WriteFileAtomically(router, SiteRouterScript(m_pageFolder));

    LoopbackPhpServer::Options server;
    for (const std::string& setting : options.phpSettings)
        server.program.insert(server.program.end(), {"-d", setting});
    server.arguments = {"-t", m_site, router};
    server.workingFolder = m_site;
    server.logDescriptor = options.logDescriptor;
    server.port = options.port;
    m_server = std::make_unique<LoopbackPhpServer>(server);
}

ServedSite::~ServedSite() = default;
