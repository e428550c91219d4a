// The published folder walker served by PHP's web server, against `find` over the same tree.
#include "support/BrindleCommand.h"
#include "support/ChildProcess.h"
#include "support/PhpServer.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr int kTopFolders = 40;
constexpr int kFoldersPerTop = 49;  // 40 + 40 * 49 = 2,000 folders
constexpr int kFilesPerFolder = 50; // 100,000 files
// The listing shows jpg, mp3 and pdf; the other types are walked past.
constexpr const char* kExtensions[] = {"jpg",  "mp3", "pdf", "txt",  "PDF",
                                       "docx", "png", "Jpg", "html", "zip"};

void FillFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    for (int i = 0; i < kFilesPerFolder; ++i)
    {
        std::string name = "file" + std::to_string(i) + "." + kExtensions[i % std::size(kExtensions)];
        int fd = open((folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0)
            close(fd);
    }
}

// The tree, the published page and the server, made once for every benchmark of the run.
struct ServedSite
{
    ScratchFolder scratch;
    fs::path site = scratch.Path() / "site";
    fs::path files = site / "files";
    std::unique_ptr<PhpServer> server;

    ServedSite()
    {
        for (int top = 0; top < kTopFolders; ++top)
        {
            fs::path folder = files / ("top" + std::to_string(top));
            FillFolder(folder);
            for (int sub = 0; sub < kFoldersPerTop; ++sub)
                FillFolder(folder / ("sub" + std::to_string(sub)));
        }
        PublishPage({{"listing1", {}}}, scratch.Path() / "page.brindle", site);
        MakeReadableByAll(site);
        server = std::make_unique<PhpServer>(site, scratch.Path() / "server.log");
    }
};

ServedSite& Site()
{
    static ServedSite site;
    return site;
}

size_t FetchPage()
{
    HttpResponse page = Site().server->Get("/index.php");
    if (page.status != 200)
        std::fprintf(stderr, "the page answered %d\n", page.status);
    return page.body.size();
}

void RunFind()
{
    // Its listing goes to /dev/null, as the page's bytes are only counted.
    ChildProcess::Options find;
    find.arguments = {"find", Site().files.string()};
    ChildProcess(find).Wait();
}

void BM_ServedWalker(benchmark::State& state)
{
    Site(); // made before the clock starts
    size_t bytes = 0;
    for (auto _ : state)
        bytes = FetchPage();
    state.counters["page_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * kTopFolders * (kFoldersPerTop + 1) * kFilesPerFolder);
}
BENCHMARK(BM_ServedWalker)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FindSameTree(benchmark::State& state)
{
    Site();
    for (auto _ : state)
        RunFind();
    state.SetItemsProcessed(state.iterations() * kTopFolders * (kFoldersPerTop + 1) * kFilesPerFolder);
}
BENCHMARK(BM_FindSameTree)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both in each iteration, so the ratio compares runs under the same machine load.
void BM_WalkerOverFind(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Site();
    Clock::duration walker{}, find{};
    for (auto _ : state)
    {
        auto start = Clock::now();
        FetchPage();
        auto middle = Clock::now();
        RunFind();
        walker += middle - start;
        find += Clock::now() - middle;
    }
    state.counters["walker_over_find"] =
        std::chrono::duration<double>(walker).count() / std::chrono::duration<double>(find).count();
}
BENCHMARK(BM_WalkerOverFind)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
