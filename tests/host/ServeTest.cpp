// serve: the published page answers on the printed address until the command is stopped.
#include "HostFixture.h"

#include "support/ChildProcess.h"
#include "support/HttpClient.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <netinet/in.h>
#include <regex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
// The port of the "Serving ..." line once the command has printed it; 0 when it ends first.
int AwaitAddress(ChildProcess& serve, const std::string& outputPath)
{
    static const std::regex kServing(
        "Serving .* at http://127\\.0\\.0\\.1:([0-9]+)/ \\(Ctrl\\+C stops it\\)\n");
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         std::chrono::steady_clock::now() < deadline;)
    {
        std::smatch match;
        std::string output = ReadFile(outputPath);
        if (std::regex_search(output, match, kServing))
            return std::stoi(match[1]);
        if (!serve.Running())
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// Processes whose command line names the address.
size_t ProcessesServing(int port)
{
    std::string address = "127.0.0.1:" + std::to_string(port);
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string commandLine;
        try
        {
            commandLine = ReadFile(entry.path() / "cmdline");
        }
        catch (const std::exception&)
        {
            continue;
        }
        count += commandLine.find(address) != std::string::npos;
    }
    return count;
}

// A socket listening on a free port of 127.0.0.1, as another program would hold it.
class TakenPort
{
public:
    TakenPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_fd, 1) != 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot take a port");
        m_port = ntohs(address.sin_port);
    }
    ~TakenPort() { close(m_fd); }
    int Port() const { return m_port; }

private:
    int m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_port = 0;
};
} // namespace

TEST_F(HostTest, ServeAnswersOnThePrintedAddressAndStopsCleanly)
{
    std::string page = NewPage();
    WriteFile(Path("site/files/report.pdf"), "pdf");
    for (int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(strsignal(signal));
        ChildProcess::Options options;
        options.arguments = {BrindlePath(), "serve", page, "--out", Path("site")};
        options.outputPath = Path("out");
        options.errorPath = Path("err");
        Write(Path("out"), "");
        ChildProcess serve(options);
        int port = AwaitAddress(serve, Path("out"));
        ASSERT_NE(port, 0) << ReadFile(Path("err"));
        EXPECT_EQ(ReadFile(Path("out")),
                  "Published " + Path("site") +
                      "/index.php and 1 file it needs: fontawesome-webfont.ttf\nServing " + page +
                      " at http://127.0.0.1:" + std::to_string(port) + "/ (Ctrl+C stops it)\n");
        HttpResponse response = HttpGet(port, "/");
        EXPECT_EQ(response.status, 200);
        EXPECT_NE(response.body.find(">report.pdf</a>"), std::string::npos) << response.body;

        kill(serve.Pid(), signal);
        EXPECT_EQ(serve.Wait(), 0);
        EXPECT_FALSE(PortAccepts(port));
        EXPECT_EQ(ProcessesServing(port), 0u);
    }
}

TEST_F(HostTest, ServeOnATakenPortSaysWhy)
{
    std::string page = NewPage();
    TakenPort taken;
    std::string port = std::to_string(taken.Port());
    ProgramRun run = RunBrindle({"serve", page, "--out", Path("site"), "--port", port});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "brindle: cannot serve on 127.0.0.1:" + port +
                  ": Address already in use; choose another port with --port N, or leave --port out for "
                  "a free one\n");
    EXPECT_FALSE(Exists(Path("site")));

    for (std::string wrong : {"0", "65536", "http"})
    {
        run = RunBrindle({"serve", page, "--out", Path("site"), "--port", wrong});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "brindle: --port: '" + wrong +
                               "' is not a port number from 1 to 65535\nTry 'brindle serve --help'.\n");
    }
}
