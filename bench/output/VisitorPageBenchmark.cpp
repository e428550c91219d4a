// The published page over a tree of 100,000 files, published closed, in headless Chromium: the time
// from navigation to a settled frame and the time of one folder click by the mouse (from the input
// event to the end of the frame that shows the folder open), with the host's rule that takes closed lists out
// of layout against the same page with the listing's own style sheet alone. And the bytes the page travels
// in, plain and compressed, under PHP's web server and nginx with PHP-FPM.
#include "support/BrindleCommand.h"
#include "support/HeadlessChromium.h"
#include "support/NginxPhpFpm.h"
#include "support/PhpServer.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr int kTopFolders = 100;
constexpr int kSubFolders = 10;
constexpr int kFilesPerFolder = 100; // 100 x 10 x 100: 100,000 files in 1,100 folders

constexpr char kClosedListRule[] = "#files li ul:not(.open)\r\n{\r\n   display: none;\r\n}\r\n";

// A settled frame: two animation frames after the load event, in milliseconds since navigation.
constexpr char kSettled[] = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => "
                            "r(String(performance.now())))))";

// Before a user's click on the first folder: the click's time, from the input event to the end of the
// frame that shows the opened folder, once it comes; and where to click.
constexpr char kAwaitFolderClick[] = R"JS((() => {
    const link = document.querySelector('#files > li > a');
    window.folderClicked = new Promise((done, fail) => link.addEventListener('click', e => {
        const start = e.timeStamp;
        requestAnimationFrame(() => setTimeout(() => {
            if (link.nextElementSibling.classList.contains('open'))
                done(String(performance.now() - start));
            else
                fail(new Error('the folder did not open'));
        }));
    }, {once: true}));
    const box = link.getBoundingClientRect();
    return JSON.stringify([box.left + box.width / 2, box.top + box.height / 2]);
})())JS";

struct Timings
{
    double settled; // seconds
    double click;   // seconds
};

// The tree, both pages, the servers and the browser, made once for every benchmark of the run.
struct ServedTree
{
    ScratchFolder scratch;
    fs::path site = scratch.Path() / "site";
    std::unique_ptr<PhpServer> server;
    std::unique_ptr<HeadlessChromium> browser;

    ServedTree()
    {
        for (int top = 0; top < kTopFolders; ++top)
            for (int sub = 0; sub < kSubFolders; ++sub)
            {
                fs::path folder =
                    site / "files" / ("folder" + std::to_string(top)) / ("part" + std::to_string(sub));
                fs::create_directories(folder);
                for (int file = 0; file < kFilesPerFolder; ++file)
                {
                    int fd = open((folder / ("report" + std::to_string(file) + ".pdf")).c_str(),
                                  O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                    if (fd >= 0)
                        close(fd);
                }
            }
        PublishPage({{"files", {"expand-tree=0", "folder-color=#595959", "file-color=#595959"}}},
                    scratch.Path() / "page.brindle", site);
        std::string page = ReadFile(site / "index.php");
        size_t rule = page.find(kClosedListRule);
        if (rule == std::string::npos)
            throw std::runtime_error("the published page has no closed-list rule");
        WriteFile(site / "module-sheet-only.php", page.erase(rule, std::size(kClosedListRule) - 1));
        MakeReadableByAll(site);
        server = std::make_unique<PhpServer>(site, scratch.Path() / "server.log");
        browser = std::make_unique<HeadlessChromium>();
        browser->SetWindowSize(1000, 800);
    }

    Timings Measure(const std::string& page)
    {
        browser->Navigate("http://127.0.0.1:" + std::to_string(server->Port()) + "/" + page);
        double settled = std::stod(browser->Evaluate(kSettled)) / 1000;
        rapidjson::Document centre;
        centre.Parse(browser->Evaluate(kAwaitFolderClick).c_str());
        browser->Click(centre[0].GetDouble(), centre[1].GetDouble());
        return {settled, std::stod(browser->Evaluate("window.folderClicked")) / 1000};
    }
};

ServedTree& Served()
{
    static ServedTree served;
    return served;
}

void MeasurePage(benchmark::State& state, const std::string& page)
{
    double clicks = 0;
    for (auto _ : state)
    {
        Timings timings = Served().Measure(page);
        clicks += timings.click;
        state.SetIterationTime(timings.settled);
    }
    state.counters["click_ms"] = 1000 * clicks / double(state.iterations());
}

// Manual time: navigation to a settled frame.
void BM_SettleWithHostRule(benchmark::State& state)
{
    MeasurePage(state, "index.php");
}
BENCHMARK(BM_SettleWithHostRule)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_SettleWithModuleSheetOnly(benchmark::State& state)
{
    MeasurePage(state, "module-sheet-only.php");
}
BENCHMARK(BM_SettleWithModuleSheetOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Both pages in each iteration, so the ratios compare runs under the same machine load.
void BM_HostRuleOverModuleSheet(benchmark::State& state)
{
    Timings host{}, module{};
    for (auto _ : state)
    {
        Timings one = Served().Measure("index.php");
        Timings other = Served().Measure("module-sheet-only.php");
        host.settled += one.settled;
        host.click += one.click;
        module.settled += other.settled;
        module.click += other.click;
        state.SetIterationTime(one.settled + other.settled);
    }
    state.counters["settle_speedup"] = module.settled / host.settled;
    state.counters["click_speedup"] = module.click / host.click;
}
BENCHMARK(BM_HostRuleOverModuleSheet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The page fetched plain (the anchor) and compressed in each iteration; manual time: both fetches.
void MeasureTransfer(benchmark::State& state, const PageServer& server)
{
    size_t plainBytes = 0, compressedBytes = 0;
    double plainSeconds = 0, compressedSeconds = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        HttpResponse plain = server.Get("/index.php");
        auto middle = std::chrono::steady_clock::now();
        HttpResponse compressed = server.Get("/index.php", "Accept-Encoding: gzip, deflate, br\r\n");
        auto end = std::chrono::steady_clock::now();
        if (plain.status != 200 || compressed.headers.find("Content-Encoding: gzip") == std::string::npos)
            throw std::runtime_error("the page did not come, or not compressed: " + compressed.headers);
        plainBytes = plain.body.size();
        compressedBytes = compressed.body.size();
        plainSeconds += std::chrono::duration<double>(middle - start).count();
        compressedSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["plain_MB"] = double(plainBytes) / 1e6;
    state.counters["compressed_MB"] = double(compressedBytes) / 1e6;
    state.counters["plain_ms"] = 1000 * plainSeconds / double(state.iterations());
    state.counters["compressed_ms"] = 1000 * compressedSeconds / double(state.iterations());
}

void BM_TransferPhpCli(benchmark::State& state)
{
    MeasureTransfer(state, *Served().server);
}
BENCHMARK(BM_TransferPhpCli)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_TransferNginxFpm(benchmark::State& state)
{
    static NginxPhpFpm server(Served().site);
    MeasureTransfer(state, server);
}
BENCHMARK(BM_TransferNginxFpm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
} // namespace

BENCHMARK_MAIN();
