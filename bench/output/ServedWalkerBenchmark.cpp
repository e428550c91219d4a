// The published folder walker served by PHP's web server, side by side in each round with `find -type f`
// over the same tree and with a plain walker page that writes the same HTML (is_dir per entry, each link
// built from the whole path). The 1,000,000-file tree is made only when BRINDLE_BENCH_MILLION is set.
#include "FileTree.h"
#include "support/BrindleCommand.h"
#include "support/ChildProcess.h"
#include "support/PhpServer.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr char kPlainWalker[] = R"PHP(<?php
function plainWalk($dir, $ext_to_show)
{
   foreach (scandir($dir) as $file)
   {
      if ($file == '.' || $file == '..')
      {
         continue;
      }
      $path = $dir . '/' . $file;
      if (is_dir($path))
      {
         echo "<li><a href=\"#\">" . htmlspecialchars($file) . "</a><ul class=\"open\">\r\n";
         plainWalk($path, $ext_to_show);
         echo "</ul>\r\n</li>\r\n";
      }
      elseif (in_array(strtolower(pathinfo($file, PATHINFO_EXTENSION)), $ext_to_show, true))
      {
         $href = implode('/', array_map('rawurlencode', explode('/', $path)));
         echo "<li><a href=\"" . htmlspecialchars($href) . "\" target=\"_blank\">" . htmlspecialchars($file) . "</a></li>\r\n";
      }
   }
}
echo "<ul id=\"listing1\">\r\n";
plainWalk('./files', array("jpg", "mp3", "pdf"));
echo "</ul>";
)PHP";

// A tree of `top` folders each holding `sub` folders, 50 files in every folder; the published page, the
// plain walker page and the server.
struct ServedSite
{
    ScratchFolder scratch;
    fs::path site = scratch.Path() / "site";
    fs::path files = site / "files";
    std::unique_ptr<PhpServer> server;

    ServedSite(int top, int sub)
    {
        MakeFileTree(files, top, sub);
        // Without the store of walks, so that every request walks (stored_page_benchmark measures the store).
        PublishPage({{"listing1", {"page-cache=off"}}}, scratch.Path() / "page.brindle", site);
        WriteFile(site / "plain.php", kPlainWalker);
        MakeReadableByAll(site);
        server = std::make_unique<PhpServer>(site, scratch.Path() / "server.log");
    }
};

std::string Fetch(const ServedSite& site, const char* page)
{
    HttpResponse answer = site.server->Get(page);
    if (answer.status != 200)
        std::fprintf(stderr, "%s answered %d\n", page, answer.status);
    return answer.body;
}

void RunFind(const ServedSite& site)
{
    ChildProcess::Options find;
    find.arguments = {"find", site.files.string(), "-type", "f"};
    ChildProcess(find).Wait();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// All three in each round, so the ratios compare runs under the same machine load.
void BM_WalkerAgainstFindAndPlain(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    ServedSite site(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::string page = Fetch(site, "/index.php");
    size_t start = page.find("<ul id=\"listing1\">");
    // The listing ends where its named region does.
    size_t end = page.find("</ul>\r\n</section>", start);
    if (start == std::string::npos || end == std::string::npos ||
        page.substr(start, end + 5 - start) != Fetch(site, "/plain.php"))
    {
        state.SkipWithError("the plain walker's listing differs from the published one");
        return;
    }
    std::vector<double> walker, plain, find;
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    for (auto _ : state)
    {
        auto t0 = Clock::now();
        Fetch(site, "/index.php");
        auto t1 = Clock::now();
        Fetch(site, "/plain.php");
        auto t2 = Clock::now();
        RunFind(site);
        auto t3 = Clock::now();
        walker.push_back(seconds(t1 - t0));
        plain.push_back(seconds(t2 - t1));
        find.push_back(seconds(t3 - t2));
        state.SetIterationTime(walker.back());
    }
    state.counters["files"] = FileTreeSize(state.range(0), state.range(1));
    state.counters["walker_ms"] = Median(walker) * 1000;
    state.counters["plain_ms"] = Median(plain) * 1000;
    state.counters["find_ms"] = Median(find) * 1000;
    state.counters["walker_over_find"] = Median(walker) / Median(find);
    state.counters["walker_over_plain"] = Median(walker) / Median(plain);
}
// {top folders, sub-folders in each}: 1,000, 10,000 and 100,000 files.
BENCHMARK(BM_WalkerAgainstFindAndPlain)
    ->Args({4, 4})
    ->Args({8, 24})
    ->Args({40, 49})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

[[maybe_unused]] const bool kMillionRegistered =
    std::getenv("BRINDLE_BENCH_MILLION") &&
    benchmark::RegisterBenchmark("BM_WalkerAgainstFindAndPlain", BM_WalkerAgainstFindAndPlain)
        ->Args({400, 49})
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
} // namespace

BENCHMARK_MAIN();
