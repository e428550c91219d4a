// serve: the page served with PHP's built-in web server on 127.0.0.1 until Ctrl+C, SIGTERM or
// SIGHUP; over its site from a private folder, or published into --out first.
#include "Commands.h"

#include "host/base/HostError.h"
#include "host/base/Numbers.h"
#include "host/document/DocumentFile.h"
#include "host/listing/Host.h"
#include "host/publish/PublishPage.h"
#include "host/publish/PublishReport.h"
#include "host/publish/SiteFolder.h"
#include "host/serve/ServedSite.h"

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The signals that stop serve, and SIGCHLD for the server's end. They are taken by waiting for
// them, not by handlers; blocked before the server starts, so one that comes meanwhile waits.
// SIGHUP and SIGINT stay ignored when serve was started so (nohup, or in the background of a
// script), as a program that does not take them would.
sigset_t ServeSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGHUP, SIGINT, SIGTERM, SIGCHLD})
    {
        struct sigaction inherited = {};
        bool ignored = (signal == SIGHUP || signal == SIGINT) &&
                       sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN;
        if (!ignored)
            sigaddset(&signals, signal);
    }
    return signals;
}

int ParsePort(const CommandLine& line)
{
    std::optional<std::string> text = line.Value("port");
    if (!text)
        return 0;
    std::optional<int> port = ParseInt32(*text);
    if (!port || *port < 1 || *port > 65535)
        throw UsageError("--port: '" + *text + "' is not a port number from 1 to 65535");
    int bound = *port;
    if (int error = TryLoopbackPort(bound); error != 0)
        throw HostError("cannot serve on 127.0.0.1:" + *text + ": " + std::strerror(error) +
                        "; choose another port with --port N, or leave --port out for a free one");
    return *port;
}

std::unique_ptr<ServedSite> Serve(const ServedSite::Options& options)
{
    try
    {
        return std::make_unique<ServedSite>(options);
    }
    catch (const HostError& fault)
    {
        if (options.logDescriptor >= 0 || std::strncmp(fault.what(), "PHP's web server", 16) != 0)
            throw;
        throw HostError(std::string(fault.what()) + "; --verbose shows PHP's own messages");
    }
}
} // namespace

void RunServe(const CommandLine& line)
{
    const std::string& path = line.operands[0];
    ServedSite::Options options;
    options.port = ParsePort(line);
    options.logDescriptor = line.Has("verbose") ? STDERR_FILENO : -1;
    options.document = path;
    std::optional<std::string> out = line.Value("out");
    if (out)
    {
        std::vector<std::string> written = PublishDocument(line, *out);
        const bool newSite = RememberPublishTarget(path, out, line.Value("page"));
        options.page = written.front();
        std::fputs(DescribePublished(*out, written).c_str(), stdout);
        if (newSite)
            std::fputs((DescribeNewSiteFolder(path, *out) + "\n").c_str(), stdout);
        options.site = *out;
    }

    sigset_t signals = ServeSignals();
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    std::unique_ptr<ServedSite> served;
    if (out)
        served = Serve(options);
    else
    {
        // The page as the document holds it now, run over the site's real files.
        Host host(HostOptionsOf(line));
        PageDocument document = LoadPublishedDocument(line);
        options.page = PageFileNameOf(document);
        options.site =
            TrustedSiteFolderOf(path, document, "serve",
                                "give the folder yourself: brindle serve " + path + " --out " +
                                    SiteFolderOf(path, document) + " (which publishes the page there first)");
        options.privatePage = true;
        served = Serve(options);
        PublishPage(host, path, document, served->PageFolder(), WarnOnStandardError, served->Site());
    }
    LoopbackPhpServer& server = served->Server();

    // The address with its key, for the owner alone: the server lets in only a browser that
    // opened it.
    if (out)
        std::printf("Serving %s at %s (Ctrl+C stops it)\n", path.c_str(), served->Address().c_str());
    else
        std::printf("Serving %s over its site folder %s at %s (Ctrl+C stops it)\n", path.c_str(),
                    options.site.c_str(), served->Address().c_str());
    std::fflush(stdout);
    while (true)
    {
        siginfo_t info;
        int signal = sigwaitinfo(&signals, &info);
        if (signal == SIGCHLD)
        {
            if (std::optional<int> status = server.Ended())
                throw HostError("the PHP server stopped (" + DescribeEnd(*status) + ")");
        }
        else if (signal > 0)
            return; // the server stops as served goes
    }
}
