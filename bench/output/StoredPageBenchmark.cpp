// The published page under nginx and PHP-FPM (4 workers, pm static), asked for by 8 clients that
// accept gzip, side by side in one run with nginx handing out the same page as a pre-compressed static
// file (gzip_static), with a PHP script that only hands out those compressed bytes, and with the page
// published with page-cache=off, which walks on every request; the page and the script again behind an
// nginx with FastCGI buffers large enough for the page.
// Loopback only; each load lasts a few seconds.
#include "FileTree.h"
#include "support/BrindleCommand.h"
#include "support/NginxPhpFpm.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <regex>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr const char* kGzip = "Accept-Encoding: gzip";

struct Load
{
    double requestsPerSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
};

double Milliseconds(const std::string& figure, const std::string& unit)
{
    double value = std::stod(figure);
    return unit == "us" ? value / 1000 : unit == "s" ? value * 1000 : value;
}

// wrk with 2 threads and 8 connections for `seconds`, its figures read from --latency's table.
Load RunWrk(int port, const std::string& target, int seconds)
{
    ProgramRun run = RunProgram("wrk", {"-t2", "-c8", "-d" + std::to_string(seconds) + "s", "--latency", "-H",
                                        kGzip, "http://127.0.0.1:" + std::to_string(port) + target});
    Load load;
    std::smatch found;
    if (std::regex_search(run.out, found, std::regex(R"(Requests/sec:\s+([0-9.]+))")))
        load.requestsPerSecond = std::stod(found[1]);
    if (std::regex_search(run.out, found, std::regex(R"(\n\s+50%\s+([0-9.]+)(us|ms|s))")))
        load.p50Ms = Milliseconds(found[1], found[2]);
    if (std::regex_search(run.out, found, std::regex(R"(\n\s+99%\s+([0-9.]+)(us|ms|s))")))
        load.p99Ms = Milliseconds(found[1], found[2]);
    if (run.exitStatus != 0 || load.requestsPerSecond == 0 || run.out.find("Non-2xx") != std::string::npos)
        std::fprintf(stderr, "wrk on %s: %s%s\n", target.c_str(), run.out.c_str(), run.err.c_str());
    return load;
}

void BM_StoredPageAgainstStaticFile(benchmark::State& state)
{
    ScratchFolder scratch;
    fs::path site = scratch.Path() / "site";
    MakeFileTree(site / "files", state.range(0), state.range(1));
    PublishPage({{"listing1", {}}}, scratch.Path() / "page.brindle", site);
    PublishPage({{"listing1", {"folder=../files/", "page-cache=off"}}}, scratch.Path() / "walked.brindle",
                site / "walked");
    MakeReadableByAll(site);
    NginxPhpFpm server(site, {}, 4);
    // nginx keeps a FastCGI answer beyond its 32 KB of buffers in a temporary file; a site owner can
    // give it room for a big page in memory instead. Same site, its own PHP-FPM and store.
    NginxPhpFpm roomy(site, {}, 4, "fastcgi_buffers 64 8k;");

    // The same bytes as a static file, and compressed beside it.
    HttpResponse page = server.Get("/index.php");
    WriteFile(site / "static.html", page.body);
    RunProgram("gzip", {"-k", "-6", (site / "static.html").string()});
    // PHP doing nothing but hand out those compressed bytes: what PHP-FPM itself costs.
    WriteFile(site / "bytes.php", "<?php\nheader('Content-Encoding: gzip');\nreadfile('static.html.gz');\n");
    MakeReadableByAll(site);

    // Stored walks are trusted once the tree has not changed for two seconds before the walk.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (int warm = 0; warm < 3; ++warm)
    {
        server.Get("/index.php", std::string(kGzip) + "\r\n");
        roomy.Get("/index.php", std::string(kGzip) + "\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
    for (NginxPhpFpm* each : {&server, &roomy})
        if (Gunzip(scratch.Path(), each->Get("/index.php", std::string(kGzip) + "\r\n").body) != page.body)
        {
            state.SkipWithError("the stored page differs from the walked one");
            return;
        }

    Load live, file, bytes, walked, roomyLive, roomyBytes;
    for (auto _ : state)
    {
        file = RunWrk(server.Port(), "/static.html", 5);
        bytes = RunWrk(server.Port(), "/bytes.php", 5);
        live = RunWrk(server.Port(), "/index.php", 5);
        walked = RunWrk(server.Port(), "/walked/index.php", 3);
        roomyBytes = RunWrk(roomy.Port(), "/bytes.php", 5);
        roomyLive = RunWrk(roomy.Port(), "/index.php", 5);
    }
    state.counters["files"] = FileTreeSize(state.range(0), state.range(1));
    state.counters["page_rps"] = live.requestsPerSecond;
    state.counters["page_p50_ms"] = live.p50Ms;
    state.counters["page_p99_ms"] = live.p99Ms;
    state.counters["static_rps"] = file.requestsPerSecond;
    state.counters["static_p50_ms"] = file.p50Ms;
    state.counters["static_p99_ms"] = file.p99Ms;
    state.counters["bytes_php_rps"] = bytes.requestsPerSecond;
    state.counters["walked_rps"] = walked.requestsPerSecond;
    state.counters["walked_p50_ms"] = walked.p50Ms;
    state.counters["page_over_static"] = live.requestsPerSecond / file.requestsPerSecond;
    state.counters["bytes_php_over_static"] = bytes.requestsPerSecond / file.requestsPerSecond;
    state.counters["walked_over_static"] = walked.requestsPerSecond / file.requestsPerSecond;
    state.counters["roomy_page_rps"] = roomyLive.requestsPerSecond;
    state.counters["roomy_page_p50_ms"] = roomyLive.p50Ms;
    state.counters["roomy_page_p99_ms"] = roomyLive.p99Ms;
    state.counters["roomy_bytes_php_rps"] = roomyBytes.requestsPerSecond;
    state.counters["roomy_page_over_static"] = roomyLive.requestsPerSecond / file.requestsPerSecond;
}
// {top folders, sub-folders in each}: 10,000 files in 200 folders, 100,000 in 2,000.
BENCHMARK(BM_StoredPageAgainstStaticFile)
    ->Args({8, 24})
    ->Args({40, 49})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
} // namespace

BENCHMARK_MAIN();
