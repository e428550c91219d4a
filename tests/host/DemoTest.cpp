// tools/demo.sh as a user runs it: twice at once, each on a free port, and once on a taken port.
#include "HostFixture.h"

#include "support/ChildProcess.h"
#include "support/HttpClient.h"

#include <chrono>
#include <csignal>
#include <memory>
#include <sstream>
#include <thread>

namespace
{
// A running demo and the files its output goes to, kept together because the tests read those
// files both while it runs and after it has ended.
struct Demo
{
    std::unique_ptr<ChildProcess> process;
    std::string outputPath;
    std::string errorPath;
};

Demo StartDemo(const std::string& outputPath, const std::string& errorPath, const std::string& port)
{
    ChildProcess::Options options;
    // env first drops a PORT inherited from whoever runs the tests, so an empty port really means
    // a free one. The assignment has to stand before "bash", since env takes the first word
    // without "=" as the program to run.
    options.arguments = {"env", "-u", "PORT"};
    if (!port.empty())
        options.arguments.push_back("PORT=" + port);
    options.arguments.insert(options.arguments.end(), {"bash", "tools/demo.sh"});
    options.workingFolder = BRINDLE_SOURCE_DIR;
    options.outputPath = outputPath;
    options.errorPath = errorPath;
    // Creates the file empty before the process starts, so that AwaitAddress can read it from its
    // first turn.
    WriteFile(outputPath, "");
    return {std::make_unique<ChildProcess>(options), outputPath, errorPath};
}

// The address the demo serves on, once it says so; port 0 when it ends first.
ServedAddress AwaitAddress(Demo& demo)
{
    // The limit is this long because the script sets up and builds brindle before it serves.
    // Reaching it also gives port 0, so a caller has one value to check for both failures.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
         std::chrono::steady_clock::now() < deadline;)
    {
        if (ServedAddress address = FindServedAddress(ReadFile(demo.outputPath)); address.port != 0)
            return address;
        if (!demo.process->Running())
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}
} // namespace

TEST_F(HostTest, DemosRunSideBySideOnFreePortsAndATakenPortIsRefusedClearly)
{
    // Both are started before either is awaited, so that their builds and servers overlap.
    Demo first = StartDemo(Path("first.out"), Path("first.err"), "");
    Demo second = StartDemo(Path("second.out"), Path("second.err"), "");
    ServedAddress firstAddress = AwaitAddress(first);
    ServedAddress secondAddress = AwaitAddress(second);
    const int firstPort = firstAddress.port, secondPort = secondAddress.port;
    ASSERT_NE(firstPort, 0) << ReadFile(first.errorPath);
    ASSERT_NE(secondPort, 0) << ReadFile(second.errorPath);
    EXPECT_NE(firstPort, secondPort);
    const std::string start =
        "demo: setting up and building brindle...\n"
        "demo: serving on a free port; set PORT to choose one (PORT=8080 bash tools/demo.sh)\n"
        "Published ";
    // Only the beginning is compared, as what follows depends on the folder and the port.
    EXPECT_EQ(ReadFile(first.outputPath).substr(0, start.size()), start);
    for (const ServedAddress& address : {firstAddress, secondAddress})
    {
        HttpResponse page = HttpGet(address.port, "/", address.CookieHeader());
        EXPECT_EQ(page.status, 200);
        EXPECT_NE(page.body.find(">readme.pdf</a>"), std::string::npos);
    }

    // The first demo must still be running here, since it is what holds the port; that is why both
    // are stopped only further down.
    Demo taken = StartDemo(Path("taken.out"), Path("taken.err"), std::to_string(firstPort));
    EXPECT_EQ(taken.process->Wait(), 1);
    std::string port = std::to_string(firstPort);
    EXPECT_EQ(
        ReadFile(taken.errorPath),
        "brindle: cannot serve on 127.0.0.1:" + port +
            ": Address already in use; choose another port with --port N, or leave --port out for a free "
            "one\n"
            "demo: the server did not run; set PORT to another port, or leave it unset for a free one\n");
    EXPECT_EQ(ReadFile(taken.outputPath).find("Serving"), std::string::npos);

    for (Demo* demo : {&first, &second})
    {
        EXPECT_EQ(demo->process->Stop(), 0);
        // Only the demo's and brindle's own lines, though the page was requested: no line of PHP's
        // log, nor of the server's readiness check.
        std::istringstream lines(ReadFile(demo->outputPath));
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.rfind("demo: ", 0) == 0 || line.rfind("Published ", 0) == 0 ||
                        line.rfind("site folder of ", 0) == 0 || line.rfind("Serving ", 0) == 0)
                << line;
        EXPECT_EQ(ReadFile(demo->errorPath), "");
    }
    // A server that outlived its script would still accept connections on these ports.
    EXPECT_FALSE(PortAccepts(firstPort));
    EXPECT_FALSE(PortAccepts(secondPort));
}
