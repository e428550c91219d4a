// The fixture of tests that read a published page in headless Chromium over PHP's web server: one
// browser for the suite, a scratch folder for the page document and its site, and after each test a
// failure for every browser console error and PHP diagnostic that test caused.
#pragma once

#include "support/HeadlessChromium.h"
#include "support/PageServer.h"
#include "support/PhpDiagnostics.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class BrowserPageTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { browser = std::make_unique<HeadlessChromium>(); }
    static void TearDownTestSuite() { browser.reset(); }

    // The page gives its icon inline: a request for favicon.ico would show in the console as a 404.
    void SetUp() override { m_errorsBefore = browser->Errors().size(); }

    void TearDown() override
    {
        const std::vector<std::string>& errors = browser->Errors();
        for (size_t i = m_errorsBefore; i < errors.size(); ++i)
            ADD_FAILURE() << "browser: " << errors[i];
        if (!server)
            return;
        server->Stop();
        std::string log = server->Log();
        ExpectNoPhpDiagnostics(log, "the server log");
    }

    std::filesystem::path Site() const { return scratch.Path() / "site"; }
    std::string Document() const { return (scratch.Path() / "page.brindle").string(); }

    void Brindle(const std::vector<std::string>& arguments)
    {
        ProgramRun run = RunBrindle(arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
    }

    // Alpha (a.pdf, Beta with b.jpg), Gamma (c.mp3), top.pdf.
    void SmallTree()
    {
        for (const char* path :
             {"files/Alpha/a.pdf", "files/Alpha/Beta/b.jpg", "files/Gamma/c.mp3", "files/top.pdf"})
            WriteFile(Site() / path, path);
    }

    // Serves the published site with PHP's web server.
    void StartServer()
    {
        MakeReadableByAll(Site());
        server = std::make_unique<PhpServer>(Site(), scratch.Path() / "server.log");
    }

    // Loads the served page at this window size.
    void Load(int width = 800, int height = 600)
    {
        browser->SetWindowSize(width, height);
        browser->Navigate("http://127.0.0.1:" + std::to_string(server->Port()) + "/index.php");
    }

    static inline std::unique_ptr<HeadlessChromium> browser;
    ScratchFolder scratch;
    std::unique_ptr<PhpServer> server;

private:
    size_t m_errorsBefore = 0;
};
