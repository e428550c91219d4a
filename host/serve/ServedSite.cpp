/*
 * Serves one site folder through PHP's built-in web server, with a generated router script that
 * decides each request before PHP does. Construction runs in a fixed order: the site path is made
 * absolute and checked, a key is drawn, a private folder is made, the router holding the key is
 * written into it, and only then is the server started with that router. The addresses handed out
 * afterwards carry the same key, which the router trades for a cookie at the first visit and
 * compares on later requests. The private folder holds what the running server depends on, so the
 * two have to live together.
 */
#include "ServedSite.h"

#include "host/base/HostError.h"
#include "host/base/PhpText.h"
#include "host/document/DocumentFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/random.h>
#include <sys/stat.h>

namespace
{
// Returns true when it answered the request itself, false to let PHP's server serve the path.
// Names are checked as the server will look them up: percent-decoded. Requests it answers itself
// are left out of PHP's log, so the key in the owner's address never shows there.
constexpr char kRouterBody[] = R"PHP(
return (function () use ($key, $pageFolder, $page, $document) {
    $site = $_SERVER['DOCUMENT_ROOT'];
    $port = $_SERVER['SERVER_PORT'];
    $answer = function ($status, $text) {
        // PHP's server has no reason phrase of its own for 421.
        if ($status === 421) {
            header('HTTP/1.1 421 Misdirected Request');
        } else {
            http_response_code($status);
        }
        header('Content-Type: text/plain; charset=utf-8');
        echo $text;
        return true;
    };
    $notFound = function () use ($answer) {
        return $answer(404, "Not found\n");
    };
    // Only requests for this server by its own name: a page elsewhere that points its own name at
    // 127.0.0.1 sends that name.
    $host = $_SERVER['HTTP_HOST'] ?? '';
    if ($host !== '127.0.0.1:' . $port && strcasecmp($host, 'localhost:' . $port) !== 0) {
        return $answer(421, "Misdirected request: this server answers only http://127.0.0.1:$port/\n");
    }

    // Only the owner's browser: it opens the address with the key once and keeps the key as a
    // cookie of this server's own, which other sites' pages cannot make it send.
    list($rawPath, $query) = array_pad(explode('?', $_SERVER['REQUEST_URI'], 2), 2, '');
    $cookie = 'brindle-key-' . $port;
    $given = null;
    $rest = array();
    foreach (explode('&', $query) as $pair) {
        if (strncmp($pair, 'brindle-key=', 12) === 0) {
            $given = rawurldecode(substr($pair, 12));
        } elseif ($pair !== '') {
            $rest[] = $pair;
        }
    }
    $forbidden = "Forbidden: this server lets in only the browser that opened the address brindle printed\n";
    if ($given !== null) {
        if (!hash_equals($key, $given)) {
            return $answer(403, $forbidden);
        }
        setcookie($cookie, $key, array('path' => '/', 'httponly' => true, 'samesite' => 'Strict'));
        // On to the address without the key, from a page of this server's, so that the cookie
        // goes along however the browser came here.
        $clean = htmlspecialchars('/' . ltrim($rawPath, '/\\') . ($rest ? '?' . implode('&', $rest) : ''),
                                  ENT_QUOTES);
        header('Content-Type: text/html; charset=utf-8');
        header('Cache-Control: no-store');
        header('Referrer-Policy: no-referrer');
        echo "<!DOCTYPE html>\n<html><head><meta http-equiv=\"refresh\" content=\"0; url=$clean\">" .
             "<title>Opening the page</title></head><body><a href=\"$clean\">Open the page</a></body></html>\n";
        return true;
    }
    $held = $_COOKIE[$cookie] ?? '';
    if (!is_string($held) || !hash_equals($key, $held)) {
        return $answer(403, $forbidden);
    }

    $path = rawurldecode($rawPath);
    if (strpos($path, "\0") !== false) {
        return $notFound();
    }
    // Dot-names (dot-files, and the staging names of publish and save) and the page document or
    // an editor's copy of it (page.brindle~, page.brindle.bak, #page.brindle#).
    $refused = function ($name) {
        return $name[0] === '.' || stripos($name, '.brindle') !== false;
    };
    $names = array_values(array_filter(explode('/', $path), 'strlen'));
    foreach ($names as $name) {
        if ($refused($name)) {
            return $notFound();
        }
    }
    // The site's own files only: the real path, links resolved, lies inside the site, passes the
    // same name checks and is not the document under another name.
    $siteReal = realpath($site);
    $documentFile = $document === '' ? false : @stat($document);
    $ownFile = function ($file) use ($siteReal, $documentFile, $refused) {
        $real = realpath($file);
        if ($real === false || $siteReal === false) {
            return false;
        }
        $prefix = rtrim($siteReal, '/') . '/';
        if ($real !== $siteReal && strncmp($real, $prefix, strlen($prefix)) !== 0) {
            return false;
        }
        foreach (explode('/', substr($real, strlen($prefix))) as $name) {
            if ($name !== '' && $refused($name)) {
                return false;
            }
        }
        $info = @stat($real);
        return !($documentFile && $info && $info['dev'] === $documentFile['dev'] &&
                 $info['ino'] === $documentFile['ino']);
    };
    $run = function ($script) use ($site) {
        // PHP's server changes the working folder to each script's own; the page reads the site
        // relative to its root.
        chdir($site);
        // The page is published anew while the server runs; the opcode cache would keep the last
        // version for up to its revalidation time.
        if (function_exists('opcache_invalidate')) {
            opcache_invalidate($script, true);
        }
        include $script;
        return true;
    };
    if ($pageFolder !== '') {
        if ($names === array() || $names === array($page)) {
            return $run($pageFolder . '/' . $page);
        }
        if (count($names) === 1 && is_file($pageFolder . '/' . $names[0])) {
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
    } elseif ($names === array() && $page !== 'index.php') {
        $file = $site . '/' . $page;
        return is_file($file) && $ownFile($file) ? $run($file) : $notFound();
    }
    $file = $site . '/' . implode('/', $names);
    if (is_dir($file)) {
        // The index PHP's server would send, checked as any file.
        foreach (array('index.php', 'index.html') as $index) {
            if (is_file($file . '/' . $index)) {
                return $ownFile($file) && $ownFile($file . '/' . $index) ? false : $notFound();
            }
        }
        return $notFound();
    }
    return is_file($file) && $ownFile($file) ? false : $notFound();
})();
)PHP";
// 32 bytes from the system's random source, as hexadecimal digits. Throws HostError.
std::string NewServerKey()
{
    unsigned char bytes[32];
    // getrandom may return fewer bytes than asked, so the loop goes on where the last call
    // stopped: after 20 bytes the next call asks for 12 at bytes + 20.
    for (size_t got = 0; got < sizeof bytes;)
    {
        ssize_t count = getrandom(bytes + got, sizeof bytes - got, 0);
        // A call interrupted by a signal has delivered nothing, so it is repeated with got
        // unchanged. This test must come before the general failure below, which would turn a
        // harmless signal into an error.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw HostError(std::string("cannot make the server's key: ") + std::strerror(errno));
        got += static_cast<size_t>(count);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    // Each byte gives two digits, high half first: 0xA7 gives index 10, "a", then index 7, "7".
    // The 64 digits need no escaping in a URL, a cookie or HTML, so the key is the same text
    // wherever it is compared.
    for (unsigned char byte : bytes)
    {
        key += kHex[byte >> 4];
        key += kHex[byte & 15];
    }
    return key;
}

} // namespace

// Builds the router as PHP text: four assignments, then the fixed body, whose closure captures
// exactly these variables by name, so a renamed one must change in both places. An empty
// pageFolder tells the body that the page lies in the site itself, and an empty document that
// there is no file to compare served files with.
std::string SiteRouterScript(const RouterSettings& settings)
{
    std::string script =
        "<?php\n// Written by brindle for PHP's web server: it decides each request first.\n";
    script += "$key = " + PhpSingleQuoted(settings.key) + ";\n";
    script += "$pageFolder = " + PhpSingleQuoted(settings.pageFolder) + ";\n";
    script += "$page = " + PhpSingleQuoted(settings.page) + ";\n";
    script += "$document = " + PhpSingleQuoted(settings.document) + ";\n";
    // The body ends in a top-level return, and PHP's server acts on that value: false makes it
    // serve the requested path itself, anything else means the request is answered.
    return script + kRouterBody;
}

// The site as an absolute path without a trailing slash, links left unresolved. From /home/u, both
// "" and "." become "/home/u/." and then "/home/u/", which loses its slash below. When the path
// cannot be made absolute the result is empty, and the constructor's folder check refuses it.
std::string AbsoluteSiteFolder(const std::string& site)
{
    std::error_code error;
    std::string folder =
        std::filesystem::absolute(site.empty() ? "." : site, error).lexically_normal().string();
    // The root folder "/" is one character long and keeps its slash, since without it the path
    // would be empty.
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Returns once the server listens, and throws HostError when the site is no folder or a step
// fails. After a throw the destructor does not run, but members already built are still released,
// the private folder among them.
ServedSite::ServedSite(const Options& options)
    : m_site(AbsoluteSiteFolder(options.site)), m_page(options.page), m_document(options.document),
      m_key(NewServerKey())
{
    std::error_code error;
    // The error_code forms keep the filesystem library from throwing its own exception type here.
    if (!std::filesystem::is_directory(m_site, error))
        throw HostError("cannot serve " + options.site + ": " +
                        (std::filesystem::exists(m_site, error) ? "not a folder" : "no such folder"));
    m_private = std::make_unique<TemporaryFolder>("brindle-serve");
    if (options.privatePage)
    {
        // Left empty without privatePage, which is how the router tells the two cases apart. The
        // router looks into this folder at each request, so the page can be written or replaced
        // while the server runs.
        m_pageFolder = m_private->Path() + "/page";
        if (mkdir(m_pageFolder.c_str(), 0700) != 0)
            throw HostError("cannot create " + m_pageFolder + ": " + std::strerror(errno));
    }
    // The key lies only in the router, in the private folder no other user can open.
    RouterSettings router{m_key, m_pageFolder, options.page, {}};
    std::error_code missing;
    // The path must be absolute because the server works in the site folder, where a relative one
    // would mean another file. For a document that does not exist canonical gives an empty path,
    // and the router then compares with none.
    if (!options.document.empty())
        router.document = std::filesystem::canonical(options.document, missing).string();
    const std::string routerPath = m_private->Path() + "/router.php";
    WriteFileAtomically(routerPath, SiteRouterScript(router));

    // PHP's temporary folder, where the page keeps its walks, goes with the private folder.
    const std::string temporary = m_private->Path() + "/tmp";
    if (mkdir(temporary.c_str(), 0700) != 0)
        throw HostError("cannot create " + temporary + ": " + std::strerror(errno));
    LoopbackPhpServer::Options server;
    // These options go at the end of program because the server's starter puts "-S" and the
    // address right after it.
    server.program.insert(server.program.end(), {"-d", "sys_temp_dir=" + temporary});
    // Each setting is an argument of its own and passes through no shell, so a value with spaces
    // needs no quoting.
    for (const std::string& setting : options.phpSettings)
        server.program.insert(server.program.end(), {"-d", setting});
    // The folder after "-t" reaches the router as DOCUMENT_ROOT. The server changes to its working
    // folder before PHP starts, so a relative site path would be looked up from inside the site.
    server.arguments = {"-t", m_site, routerPath};
    server.workingFolder = m_site;
    server.logDescriptor = options.logDescriptor;
    server.port = options.port;
    m_server = std::make_unique<LoopbackPhpServer>(server);
}

// Releasing the server object stops PHP and waits for its end. Members go in reverse order of
// declaration, so the private folder has to be declared before the server to outlast it.
ServedSite::~ServedSite() = default;

std::string ServedSite::Address(const std::string& file) const
{
    return m_server->Address() + file + "?brindle-key=" + m_key;
}

// Writes a small page that sends the browser on to the keyed address, and returns its path. A
// program started with this path finds the key in the file's content, not in its own arguments.
// Each call rewrites the same open.html, so an earlier path leads to the file named last.
std::string ServedSite::OpenerFile(const std::string& file) const
{
    std::string path = m_private->Path() + "/open.html";
    WriteFileAtomically(
        path, "<!DOCTYPE html>\n<html><head><meta http-equiv=\"refresh\" content=\"0; url=" + Address(file) +
                  "\"><title>Opening the page</title></head><body><a href=\"" + Address(file) +
                  "\">Open the page</a></body></html>\n");
    return path;
}
