// The published page under load: nginx with PHP-FPM, 32 clients for 20 seconds on a 10,000-file tree.
// Long, so outside the default test run: `ctest --test-dir build -C Load -R served_load --verbose`.
#include "support/BrindleCommand.h"
#include "support/NginxPhpFpm.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Every answer is compared with the expected page; the figures come out as one line.
constexpr char kCheckAnswers[] = R"LUA(
init = function(args)
    local file = io.open(args[1], "rb")
    expected = file:read("*a")
    file:close()
    answers, mismatches = 0, 0
end
response = function(status, headers, body)
    answers = answers + 1
    if status ~= 200 or body ~= expected then
        mismatches = mismatches + 1
    end
end
local threads = {}
setup = function(thread)
    table.insert(threads, thread)
end
done = function(summary, latency, requests)
    local answered, mismatched = 0, 0
    for _, thread in ipairs(threads) do
        answered = answered + thread:get("answers")
        mismatched = mismatched + thread:get("mismatches")
    end
    local errors = summary.errors
    io.write(string.format(
        "requests_per_second=%.1f p50_ms=%.2f p99_ms=%.2f answered=%d mismatched=%d errors=%d\n",
        summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
        latency:percentile(99) / 1000, answered, mismatched,
        errors.connect + errors.read + errors.write + errors.status + errors.timeout))
end
)LUA";

// 200 folders of 50 files, two levels deep, a third of them of the listed types.
void MakeTree(const fs::path& files)
{
    // The index is i % 10, so each extension goes to five of a folder's 50 files. Case varies on
    // purpose in "PDF" and "Jpg".
    constexpr const char* kExtensions[] = {"jpg",  "mp3", "pdf", "txt",  "PDF",
                                           "docx", "png", "Jpg", "html", "zip"};
    // Sub -1 stands for the top folder itself, so each of the 8 top folders gives 1 + 24 folders:
    // 8 * 25 * 50 = 10,000 files.
    for (int top = 0; top < 8; ++top)
        for (int sub = -1; sub < 24; ++sub)
        {
            fs::path folder = files / ("top" + std::to_string(top));
            if (sub >= 0)
                folder /= "sub" + std::to_string(sub);
            fs::create_directories(folder);
            // The descriptor is closed at once, which leaves an empty file: the tree supplies
            // names, not content.
            for (int i = 0; i < 50; ++i)
                close(open((folder / ("file" + std::to_string(i) + "." + kExtensions[i % 10])).c_str(),
                           O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        }
}
} // namespace

TEST(ServedLoad, EveryAnswerUnderLoadIsTheWholePage)
{
    // Declared before the server, so it is destroyed after it and the site folder outlives the
    // processes that serve it.
    ScratchFolder scratch;
    fs::path site = scratch.Path() / "site";
    MakeTree(site / "files");
    PublishPage({{"listing1", {}}}, scratch.Path() / "page.brindle", site);
    MakeReadableByAll(site);
    NginxPhpFpm server(site, {}, 16);

    // One request without load supplies the reference body. The checks on it must come first, or
    // the load run would compare every answer with a bad page.
    HttpResponse page = server.Get("/index.php");
    ASSERT_EQ(page.status, 200);
    // 42 % 10 is 2, which picks "pdf"; sub23 is the last subfolder of each top folder.
    ASSERT_NE(page.body.find("sub23/file42.pdf"), std::string::npos); // the tree is walked, not only the page
    WriteFile(scratch.Path() / "expected.html", page.body);
    WriteFile(scratch.Path() / "check.lua", kCheckAnswers);

    // The argument after "--" reaches the script's init as args[1]. Each of the 4 threads has its
    // own Lua state, so the counters are kept per thread and added up in done.
    ProgramRun load = RunProgram("wrk", {"-t4", "-c32", "-d20s", "--timeout", "10s", "-s",
                                         (scratch.Path() / "check.lua").string(),
                                         "http://127.0.0.1:" + std::to_string(server.Port()) + "/index.php",
                                         "--", (scratch.Path() / "expected.html").string()});
    ASSERT_EQ(load.exitStatus, 0) << load.err;
    // wrk prints its own report first, so the script's line has to be searched for.
    size_t figures = load.out.find("requests_per_second=");
    ASSERT_NE(figures, std::string::npos) << load.out;
    std::cout << load.out.substr(figures);
    EXPECT_NE(load.out.find(" mismatched=0 errors=0"), std::string::npos) << load.out;
    // With no answers at all, mismatched=0 would hold without anything having been compared.
    EXPECT_EQ(load.out.find(" answered=0 "), std::string::npos);

    server.Stop();
    std::string log = server.Log();
    // The search is case-sensitive: PHP writes "Warning", PHP-FPM "WARNING", and nginx puts its
    // level in brackets.
    for (const char* fault :
         {"Warning", "Notice", "Fatal", "WARNING", "ERROR", "[error]", "[crit]", "[alert]"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault << " in the server logs:\n"
                                                      << log.substr(0, 3000);
}
