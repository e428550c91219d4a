// serve: the page answers on the printed address, the server hands out only what a site needs, and
// it ends with serve, however serve ends.
#include "HostFixture.h"

#include "support/ChildProcess.h"
#include "support/FolderSnapshot.h"
#include "support/HeadlessChromium.h"
#include "support/HttpClient.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <netinet/in.h>
#include <regex>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace
{
// The address of the "Serving ..." line once the command has printed it; port 0 when it ends first.
ServedAddress AwaitAddress(ChildProcess& serve, const std::string& outputPath)
{
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         std::chrono::steady_clock::now() < deadline;)
    {
        if (ServedAddress address = FindServedAddress(ReadFile(outputPath)); address.port != 0)
            return address;
        if (!serve.Running())
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

// Whether the process's signal mask or dispositions (SigBlk, SigIgn, SigCgt of /proc/PID/status)
// hold the signal.
bool SignalIn(pid_t pid, const std::string& field, int signal)
{
    std::istringstream status(ReadFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return (std::stoull(line.substr(field.size() + 1), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Processes whose command line names the address.
size_t ProcessesServing(int port)
{
    std::string address = "127.0.0.1:" + std::to_string(port);
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        std::string name = entry.path().filename().string();
        // Only the entries of /proc whose names are all digits are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string commandLine;
        // A process can end between the listing of /proc and this read. It then no longer counts,
        // so the failure is skipped.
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
    // Port 0 in the address lets the system choose a free port, and getsockname then reads back
    // which one it was. The socket is already open at this point because member initialisers run
    // before the body.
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
    // The close-on-exec flag keeps the programs started by the test from inheriting the socket, so
    // the port is held by the test process alone.
    int m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_port = 0;
};

// serve run as a user runs it, its private folders under the test's own temporary folder.
struct Serving
{
    std::unique_ptr<ChildProcess> process;
    int port = 0;
    ServedAddress address;
    // The owner's browser's request: with the key as its cookie.
    HttpResponse Get(const std::string& target) const
    {
        return HttpGet(port, target, address.CookieHeader());
    }
    // The address as serve prints it.
    std::string Printed() const
    {
        return "http://127.0.0.1:" + std::to_string(port) + "/?brindle-key=" + address.key;
    }
};

class ServeTest : public HostTest
{
protected:
    // Colours that publish has no contrast warning for, so serve's own lines are all there is.
    static constexpr const char* kReadableColours[] = {"folder-color=#595959", "file-color=#595959"};
    std::string NewReadablePage()
    {
        std::string page = NewPage();
        EXPECT_EQ(RunBrindle({"set", page, kReadableColours[0], kReadableColours[1]}).exitStatus, 0);
        return page;
    }
    // wrapper runs brindle, as nohup does.
    Serving StartServe(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& wrapper = {})
    {
        std::filesystem::create_directories(Path("tmp"));
        ChildProcess::Options options;
        options.arguments = {"env", "TMPDIR=" + Path("tmp")};
        options.arguments.insert(options.arguments.end(), wrapper.begin(), wrapper.end());
        options.arguments.insert(options.arguments.end(), {BrindlePath(), "serve"});
        options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
        options.outputPath = Path("out");
        options.errorPath = Path("err");
        Write(Path("out"), "");
        Serving serving{std::make_unique<ChildProcess>(options), 0, {}};
        serving.address = AwaitAddress(*serving.process, Path("out"));
        serving.port = serving.address.port;
        EXPECT_NE(serving.port, 0) << Read(Path("err"));
        return serving;
    }
    // True once the port is closed, no process names it and the private folders are gone.
    bool AwaitNothingLeft(int port)
    {
        for (int wait = 0; wait < 250; ++wait)
        {
            if (!PortAccepts(port) && ProcessesServing(port) == 0 && std::filesystem::is_empty(Path("tmp")))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};
} // namespace

// Whatever ends serve ends its server: the signals it stops on, and SIGKILL, which it never sees.
TEST_F(ServeTest, ServeAnswersOnThePrintedAddressAndItsServerEndsWithItHoweverItEnds)
{
    std::string page = NewReadablePage();
    WriteFile(Path("site/files/report.pdf"), "pdf");
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL})
    {
        SCOPED_TRACE(strsignal(signal));
        Serving serve = StartServe({page, "--out", Path("site")});
        ASSERT_NE(serve.port, 0);
        // The first serve --out records the site folder and says so.
        const std::string recorded =
            signal == SIGTERM ? "site folder of " + page + " is now " + Path("site") + "\n" : "";
        EXPECT_EQ(Read(Path("out")),
                  "Published " + Path("site") + "/index.php and 1 file it needs: fontawesome-webfont.ttf\n" +
                      recorded + "Serving " + page + " at " + serve.Printed() + " (Ctrl+C stops it)\n");
        HttpResponse response = serve.Get("/");
        EXPECT_EQ(response.status, 200);
        EXPECT_NE(response.body.find(">report.pdf</a>"), std::string::npos) << response.body;

        kill(serve.process->Pid(), signal);
        EXPECT_EQ(serve.process->Wait(), signal == SIGKILL ? 128 + SIGKILL : 0);
        EXPECT_TRUE(AwaitNothingLeft(serve.port));
        EXPECT_EQ(Read(Path("err")), "");
    }

    // Started to outlive its terminal, serve keeps serving after SIGHUP.
    Serving serve = StartServe({page, "--out", Path("site")}, {"nohup"});
    ASSERT_NE(serve.port, 0);
    // Ignored and not blocked, SIGHUP is dropped as it is sent: serve can neither take it then nor
    // wait for it later, so it runs on right after the kill.
    const pid_t pid = serve.process->Pid();
    EXPECT_TRUE(SignalIn(pid, "SigIgn", SIGHUP));
    EXPECT_FALSE(SignalIn(pid, "SigBlk", SIGHUP));
    kill(pid, SIGHUP);
    EXPECT_TRUE(serve.process->Running());
    EXPECT_EQ(serve.Get("/").status, 200);
    EXPECT_EQ(serve.process->Stop(), 0);
    EXPECT_TRUE(AwaitNothingLeft(serve.port));
}

// What the server hands out, the same over the site and for a published folder: a site's files and
// folders with an index, and nothing else. The FIFO is listed by the page but not opened.
TEST_F(ServeTest, TheServerHandsOutOnlyWhatASiteNeeds)
{
    const std::string page = Path("site/page.brindle");
    std::filesystem::create_directories(Path("site"));
    ASSERT_EQ(RunBrindle({"new", page}).exitStatus, 0);
    ASSERT_EQ(RunBrindle({"set", page, "folder=./files/", "file-types=pdf"}).exitStatus, 0);
    WriteFile(Path("site/files/report.pdf"), "pdf");
    WriteFile(Path("site/files/.hidden.pdf"), "hidden");
    WriteFile(Path("site/.brindle-publish-Ab12Cd/index.php"), "<?php echo 'staged';");
    WriteFile(Path("site/.index.php.brindle-Xy34Zw"), "<?php echo 'left over';");
    WriteFile(Path("site/old/index.html"), "old page");
    ASSERT_EQ(mkfifo(Path("site/files/pipe.pdf").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", Path("site/files/zero.pdf"));
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    std::string socketPath = Path("site/files/socket.pdf");
    ASSERT_LT(socketPath.size(), sizeof socketAddress.sun_path);
    socketPath.copy(socketAddress.sun_path, socketPath.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress), 0);
    // Links out of the site, to the document or into a hidden folder, and copies of the document.
    WriteFile(Path("outside/index.html"), "outside");
    WriteFile(Path("site/.git/config"), "secret");
    std::filesystem::create_symlink("/etc/passwd", Path("site/files/passwd.txt"));
    std::filesystem::create_directory_symlink("../../outside", Path("site/files/outside"));
    std::filesystem::create_symlink("../page.brindle", Path("site/files/page.txt"));
    std::filesystem::create_directory_symlink("../.git", Path("site/files/git"));
    std::filesystem::create_symlink("../old/index.html", Path("site/files/old.html"));
    std::filesystem::create_hard_link(page, Path("site/files/copy.txt"));
    for (std::string copy :
         {"page.brindle~", "page.brindle.bak", "page.brindle.orig", "#page.brindle#", ".page.brindle.swp"})
        WriteFile(Path("site/" + copy), "a copy");

    const struct
    {
        std::string target;
        int status;
    } cases[] = {
        {"/", 200},
        {"/index.php", 200},
        {"/files/report.pdf", 200},
        {"/old/", 200},
        {"/fontawesome-webfont.ttf", 200},
        {"/page.brindle", 404},
        {"/PAGE.BRINDLE", 404},
        {"/files/.hidden.pdf", 404},
        {"/.brindle-publish-Ab12Cd/index.php", 404},
        {"/.index.php.brindle-Xy34Zw", 404},
        {"/%2Eindex.php.brindle-Xy34Zw", 404},
        {"/files/../page.brindle", 404},
        {"/files/pipe.pdf", 404},
        {"/files/zero.pdf", 404},
        {"/files/socket.pdf", 404},
        {"/files/", 404},
        {"/nope.pdf", 404},
        {"/files/passwd.txt", 404},
        {"/files/outside/", 404},
        {"/files/outside/index.html", 404},
        {"/files/page.txt", 404},
        {"/files/git/config", 404},
        {"/files/copy.txt", 404},
        {"/files/old.html", 200},
        {"/page.brindle~", 404},
        {"/page.brindle.bak", 404},
        {"/page.brindle.orig", 404},
        {"/%23page.brindle%23", 404},
        {"/.page.brindle.swp", 404},
    };
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{page}, std::vector<std::string>{page, "--out", Path("site")}})
    {
        SCOPED_TRACE(arguments.size() == 1 ? "over the site" : "published into the site");
        Serving serve = StartServe(arguments);
        ASSERT_NE(serve.port, 0);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.target);
            HttpResponse response = serve.Get(c.target);
            EXPECT_EQ(response.status, c.status);
            if (c.status == 404)
            {
                EXPECT_EQ(response.body, "Not found\n");
            }
        }
        EXPECT_NE(serve.Get("/").body.find(">pipe.pdf</a>"), std::string::npos);
        EXPECT_EQ(serve.Get("/files/report.pdf").body, "pdf");
        EXPECT_EQ(serve.Get("/old/").body, "old page");
        EXPECT_EQ(serve.process->Stop(), 0);
        EXPECT_TRUE(AwaitNothingLeft(serve.port));
    }
    close(listener);
}

// Only the owner's browser gets anything of the site: another user of the machine, without the
// key, gets 403 also for the owner's own 0600 file, which the server could read; a request by
// another host name (a page elsewhere pointing its name at 127.0.0.1) gets 421. The key in the
// printed address becomes a cookie the page's scripts cannot read, and the browser goes on to the
// address without it; PHP's log never shows it.
TEST_F(ServeTest, TheServerLetsInOnlyItsOwnersBrowserByItsOwnName)
{
    const std::string page = NewReadablePage();
    WriteFile(Path("site/files/secret.txt"), "the owner's secret");
    chmod(Path("site/files/secret.txt").c_str(), 0600);
    Serving serve = StartServe({page, "--out", Path("site"), "--verbose"});
    ASSERT_NE(serve.port, 0);
    const std::string port = std::to_string(serve.port);
    const std::string forbidden =
        "Forbidden: this server lets in only the browser that opened the address brindle printed\n";

    const struct
    {
        std::string target, headers;
        int status;
    } cases[] = {
        {"/files/secret.txt", "", 403},
        {"/files/secret.txt", "Cookie: brindle-key-" + port + "=" + std::string(64, '0') + "\r\n", 403},
        {"/files/secret.txt?brindle-key=" + serve.address.key.substr(1), "", 403},
        {"/files/secret.txt", serve.address.CookieHeader(), 200},
        {"/files/secret.txt", serve.address.CookieHeader() + "Host: localhost:" + port + "\r\n", 200},
        {"/files/secret.txt", serve.address.CookieHeader() + "Host: rebound.example:" + port + "\r\n", 421},
        {"/files/secret.txt", serve.address.CookieHeader() + "Host: 127.0.0.1\r\n", 421},
        {"/files/secret.txt", serve.address.CookieHeader() + "Host: 127.0.0.1:1\r\n", 421},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.target + " " + c.headers);
        HttpResponse response = HttpGet(serve.port, c.target, c.headers);
        EXPECT_EQ(response.status, c.status) << response.headers;
        if (c.status == 421)
        {
            EXPECT_TRUE(response.headers.starts_with("HTTP/1.1 421 Misdirected Request\r\n"))
                << response.headers;
        }
        EXPECT_EQ(response.body, c.status == 200   ? "the owner's secret"
                                 : c.status == 403 ? forbidden
                                                   : "Misdirected request: this server answers only "
                                                     "http://127.0.0.1:" +
                                                         port + "/\n");
    }

    // Another user of the machine, with the address but not the key.
    ProgramRun stranger = RunProgram(
        "setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "php", "-r",
                    "$c = stream_context_create(['http' => ['ignore_errors' => true]]);"
                    "$b = file_get_contents($argv[1], false, $c); echo $http_response_header[0], '|', $b;",
                    "http://127.0.0.1:" + port + "/files/secret.txt"});
    ASSERT_EQ(stranger.exitStatus, 0) << stranger.err;
    EXPECT_EQ(stranger.out, "HTTP/1.1 403 Forbidden|" + forbidden);
    stranger = RunProgram("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "php", "-r",
                                      "echo @file_get_contents($argv[1]) === false ? 'refused' : 'served';",
                                      "http://127.0.0.1:" + port + "/"});
    EXPECT_EQ(stranger.out, "refused");

    // The owner's first request: the cookie, and on to the address without the key, other
    // parameters kept.
    HttpResponse first = HttpGet(serve.port, "/files/?view=1&brindle-key=" + serve.address.key + "&x");
    EXPECT_EQ(first.status, 200);
    EXPECT_NE(first.headers.find("\r\nSet-Cookie: brindle-key-" + port + "=" + serve.address.key +
                                 "; path=/; HttpOnly; SameSite=Strict\r\n"),
              std::string::npos)
        << first.headers;
    EXPECT_NE(first.body.find("<meta http-equiv=\"refresh\" content=\"0; url=/files/?view=1&amp;x\">"),
              std::string::npos)
        << first.body;
    {
        HeadlessChromium browser;
        browser.Navigate(serve.Printed(), 2);
        EXPECT_EQ(browser.Evaluate("location.href + ' [' + document.cookie + ']'"),
                  "http://127.0.0.1:" + port + "/ []");
        EXPECT_EQ(browser.Evaluate("fetch('files/secret.txt').then(r => r.text())"), "the owner's secret");
    }
    EXPECT_EQ(serve.process->Stop(), 0);
    EXPECT_EQ(Read(Path("err")).find(serve.address.key), std::string::npos) << Read(Path("err"));
}

// serve says only its own lines; PHP's log, which --verbose shows, holds no line of the readiness
// check, only the server's start and the requests.
TEST_F(ServeTest, ServeSaysItsOwnLinesAndVerboseShowsPhpsLogWithoutTheReadinessCheck)
{
    std::string page = NewReadablePage();
    WriteFile(Path("files/report.pdf"), "pdf");
    for (bool verbose : {false, true})
    {
        SCOPED_TRACE(verbose ? "--verbose" : "quiet");
        std::vector<std::string> arguments = {page};
        if (verbose)
            arguments.push_back("--verbose");
        Serving serve = StartServe(arguments);
        ASSERT_NE(serve.port, 0);
        EXPECT_EQ(serve.Get("/files/report.pdf").status, 200);
        EXPECT_EQ(serve.process->Stop(), 0);
        const std::string site = std::filesystem::path(page).parent_path().string();
        EXPECT_EQ(Read(Path("out")), "Serving " + page + " over its site folder " + site + " at " +
                                         serve.Printed() + " (Ctrl+C stops it)\n");
        const std::string log = Read(Path("err"));
        const std::string time = "\\[[^\\]\n]*\\] ", client = time + "127\\.0\\.0\\.1:[0-9]+ ";
        const std::regex phpLog(time + "PHP [0-9.]+ Development Server \\(http://127\\.0\\.0\\.1:" +
                                std::to_string(serve.port) + "\\) started\n" + client + "Accepted\n" +
                                client + "\\[200\\]: GET /files/report\\.pdf\n" + client + "Closing\n");
        if (verbose)
            EXPECT_TRUE(std::regex_match(log, phpLog)) << log;
        else
            EXPECT_EQ(log, "");
    }
}

TEST_F(ServeTest, ServeOnATakenPortSaysWhy)
{
    std::string page = NewPage();
    // Lives until the test ends, so the port stays occupied while serve tries to use it.
    TakenPort taken;
    std::string port = std::to_string(taken.Port());
    ProgramRun run = RunBrindle({"serve", page, "--out", Path("site"), "--port", port});
    // A port in use gives status 1, and a malformed option below gives 2 with the hint at the help
    // text.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "brindle: cannot serve on 127.0.0.1:" + port +
                  ": Address already in use; choose another port with --port N, or leave --port out for "
                  "a free one\n");
    // A failed start leaves no site folder behind, although --out would have created one.
    EXPECT_FALSE(Exists(Path("site")));

    // 0 and 65536 lie just outside the range at either end.
    for (std::string wrong : {"0", "65536", "http"})
    {
        run = RunBrindle({"serve", page, "--out", Path("site"), "--port", wrong});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "brindle: --port: '" + wrong +
                               "' is not a port number from 1 to 65535\nTry 'brindle serve --help'.\n");
    }
}

// Without --out the page runs as the document holds it over the site's real files, from a private
// folder: its resource comes from there, the site's older index.php is not run, and nothing in the
// site changes, not even a time.
TEST_F(ServeTest, ServeWithoutOutRunsThePageOverTheSiteAndWritesNothingThere)
{
    const std::string page = Path("page.brindle");
    ASSERT_EQ(RunBrindle({"new", page, "--site", Path("site")}).exitStatus, 0);
    ASSERT_EQ(
        RunBrindle({"set", page, "file-types=pdf,txt", kReadableColours[0], kReadableColours[1]}).exitStatus,
        0);
    WriteFile(Path("site/files/report.pdf"), "pdf");
    WriteFile(Path("site/files/docs/notes.txt"), "notes");
    WriteFile(Path("site/index.php"), "<?php echo 'an older page';");
    const std::string before = FolderSnapshot(Path("site"));

    Serving serve = StartServe({page});
    ASSERT_NE(serve.port, 0);
    EXPECT_EQ(Read(Path("out")), "Serving " + page + " over its site folder " + Path("site") + " at " +
                                     serve.Printed() + " (Ctrl+C stops it)\n");
    {
        // The printed address, then the page without the key, the key kept as a cookie.
        HeadlessChromium browser;
        browser.Navigate(serve.Printed(), 2);
        EXPECT_EQ(browser.Evaluate("location.href + ' ' + document.cookie"),
                  "http://127.0.0.1:" + std::to_string(serve.port) + "/ ");
        EXPECT_EQ(browser.Evaluate("[...document.querySelectorAll('#listing1 a')].map(a => a.textContent)"
                                   ".join(' ')"),
                  "docs notes.txt report.pdf");
        EXPECT_EQ(browser.Evaluate("fetch('files/docs/notes.txt').then(r => r.text())"), "notes");
        EXPECT_EQ(browser.Evaluate("String(document.body.innerText.includes('an older page'))"), "false");
        // Only the browser's own guess at an icon fails to load.
        for (const std::string& error : browser.Errors())
            EXPECT_NE(error.find("/favicon.ico\""), std::string::npos) << error;
    }
    EXPECT_NE(serve.Get("/fontawesome-webfont.ttf").headers.find("Content-Type: font/ttf"),
              std::string::npos);
    EXPECT_EQ(serve.process->Stop(), 0);
    EXPECT_TRUE(AwaitNothingLeft(serve.port));
    EXPECT_EQ(FolderSnapshot(Path("site")), before);
    EXPECT_EQ(Read(Path("err")), "");
}

TEST_F(ServeTest, ServeOverAMissingSiteFolderSaysSoAndLeavesNothing)
{
    const std::string page = Path("page.brindle");
    ASSERT_EQ(RunBrindle({"new", page, "--site", Path("nowhere")}).exitStatus, 0);
    // The folder is created here because this test does not go through StartServe, and the final
    // check needs it to exist.
    std::filesystem::create_directories(Path("tmp"));
    // Runs to its end without polling for an address, since serve is expected to fail before it
    // prints one.
    ProgramRun run = RunProgram("env", {"TMPDIR=" + Path("tmp"), BrindlePath(), "serve", page});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "brindle: cannot serve " + Path("nowhere") + ": no such folder\n");
    EXPECT_EQ(run.out, "");
    // The missing folder must not be created as a side effect of trying to serve it.
    EXPECT_FALSE(Exists(Path("nowhere")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("tmp")));
}
