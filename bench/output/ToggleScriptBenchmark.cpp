// The published toggle script on a listing of 10,000 entries in headless Chromium: the time of the
// page's DOMContentLoaded handlers, where the script marks every folder and gives its link a click
// handler, against a reference page whose script only marks the folders.
#include "support/BrindleCommand.h"
#include "support/HeadlessChromium.h"
#include "support/PhpServer.h"
#include "support/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 9; // 1,000 folders and 9,000 files: 10,000 entries

constexpr char kReferenceScript[] = R"(<script>
document.addEventListener("DOMContentLoaded", function()
{
   var allFolders = document.querySelectorAll("#files li > ul");
   for (var i = 0; i < allFolders.length; i++)
      allFolders[i].parentNode.classList.add('folder');
});
</script>
)";

// The page, its reference copy, the server and the browser, made once for every benchmark of the run.
struct ServedToggle
{
    ScratchFolder scratch;
    fs::path site = scratch.Path() / "site";
    std::unique_ptr<PhpServer> server;
    std::unique_ptr<HeadlessChromium> browser;

    ServedToggle()
    {
        for (int folder = 0; folder < kFolders; ++folder)
        {
            fs::path path = site / "files" / ("folder" + std::to_string(folder));
            fs::create_directories(path);
            for (int file = 0; file < kFilesPerFolder; ++file)
            {
                int fd =
                    open((path / ("file" + std::to_string(file) + ".pdf")).c_str(), O_WRONLY | O_CREAT, 0644);
                if (fd >= 0)
                    close(fd);
            }
        }
        PublishPage({{"files", {}}}, scratch.Path() / "page.brindle", site);
        std::string page = ReadFile(site / "index.php");
        size_t start = page.find("<script>"), end = page.find("</script>\r\n");
        if (start == std::string::npos || end == std::string::npos)
            throw std::runtime_error("the published page has no head script");
        WriteFile(site / "reference.php", page.replace(start, end + 11 - start, kReferenceScript));
        WriteFile(site / "favicon.ico", "");
        MakeReadableByAll(site);
        server = std::make_unique<PhpServer>(site, scratch.Path() / "server.log");
        browser = std::make_unique<HeadlessChromium>();
    }

    // Loads the page and returns how long its DOMContentLoaded handlers ran, in seconds.
    double HandlerTime(const std::string& page)
    {
        browser->Navigate("http://127.0.0.1:" + std::to_string(server->Port()) + "/" + page);
        std::string marked =
            browser->Evaluate("String(document.querySelectorAll('#files li.folder').length)");
        if (marked != std::to_string(kFolders))
            throw std::runtime_error(page + " marked " + marked + " folders");
        return std::stod(browser->Evaluate(
                   "(e => String(e.domContentLoadedEventEnd - e.domContentLoadedEventStart))"
                   "(performance.getEntriesByType('navigation')[0])")) /
               1000;
    }
};

ServedToggle& Served()
{
    static ServedToggle served;
    return served;
}

void BM_ToggleScript(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(Served().HandlerTime("index.php"));
}
BENCHMARK(BM_ToggleScript)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_MarkFoldersOnly(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(Served().HandlerTime("reference.php"));
}
BENCHMARK(BM_MarkFoldersOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Both pages in each iteration, so the ratio compares runs under the same machine load.
void BM_ToggleOverMarking(benchmark::State& state)
{
    double toggle = 0, reference = 0;
    for (auto _ : state)
    {
        double one = Served().HandlerTime("index.php");
        double other = Served().HandlerTime("reference.php");
        toggle += one;
        reference += other;
        state.SetIterationTime(one + other);
    }
    state.counters["toggle_over_marking"] = toggle / reference;
}
BENCHMARK(BM_ToggleOverMarking)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
} // namespace

BENCHMARK_MAIN();
