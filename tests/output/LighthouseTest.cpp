// The demo page as Lighthouse scores it, as a phone and as a desktop would load it, served by PHP on
// 127.0.0.1 and read by the pinned Lighthouse in Debian's chromium; nothing is fetched from further
// away. The scores are kept in build/test-output/lighthouse-scores.txt.
//
// The performance score adds up times (paint, blocking, main-thread work) that follow the machine's
// speed and load, so it is kept, not asserted: speed goals live in the benchmarks. What the page
// itself decides is asserted: full marks in every performance audit not measured in time (layout
// shift, bytes, compression, unused rules, the document's size).
#include "support/BrindleCommand.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(LighthouseTest, TheDemoScoresFullMarksAndEveryPerformanceAuditOfThePageItself)
{
    ScratchFolder scratch;
    const fs::path site = scratch.Path() / "site";
    fs::create_directories(site);
    fs::copy(fs::path(BRINDLE_SOURCE_DIR) / "demo/files", site / "files", fs::copy_options::recursive);
    MakeDemoPage(scratch.Path() / "page.brindle");
    ProgramRun publish =
        RunBrindle({"publish", (scratch.Path() / "page.brindle").string(), "--out", site.string()});
    ASSERT_EQ(publish.exitStatus, 0) << publish.err;
    MakeReadableByAll(site);
    PhpServer server(site, scratch.Path() / "server.log");
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port()) + "/index.php";

    const std::vector<std::string> fullMarks = {"accessibility", "best-practices", "seo"};
    std::string scores;
    for (const char* form : {"mobile", "desktop"})
    {
        SCOPED_TRACE(form);
        const fs::path report = scratch.Path() / (std::string(form) + ".json");
        std::vector<std::string> arguments = {
            "CHROME_PATH=/usr/bin/chromium",
            // The browser's own temporary files (its profile's lock) go with the scratch folder.
            "TMPDIR=" + scratch.Path().string(), "node",
            (fs::path(BRINDLE_SOURCE_DIR) / "node_modules/lighthouse/cli/index.js").string(), address,
            "--chrome-flags=--headless=new --no-sandbox --user-data-dir=" + (scratch.Path() / form).string(),
            "--only-categories=performance,accessibility,best-practices,seo", "--output=json",
            "--output-path=" + report.string(), "--quiet"};
        if (std::string(form) == "desktop")
            arguments.push_back("--preset=desktop");
        ProgramRun run = RunProgram("env", arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        rapidjson::Document result;
        result.Parse(ReadFile(report).c_str());
        ASSERT_TRUE(result.IsObject());
        ASSERT_FALSE(result.HasMember("runtimeError")) << ReadFile(report).substr(0, 2000);
        scores += std::string(form) + " (Lighthouse " + result["lighthouseVersion"].GetString() + "):";
        const auto& audits = result["audits"];
        auto below = [&](const rapidjson::Value& audit)
        { return audit["score"].IsNumber() && audit["score"].GetDouble() < 1; };
        for (const char* category : {"performance", "accessibility", "best-practices", "seo"})
        {
            const double score = result["categories"][category]["score"].GetDouble() * 100;
            scores += std::string(" ") + category + " " + std::to_string(std::lround(score));
        }
        scores += "\n";
        for (const std::string& category : fullMarks)
        {
            std::string failing;
            for (const auto& audit : audits.GetObject())
                if (below(audit.value))
                    failing += std::string(" ") + audit.name.GetString();
            EXPECT_EQ(result["categories"][category.c_str()]["score"].GetDouble(), 1)
                << category << "; audits below full marks:" << failing;
        }
        for (const auto& reference : result["categories"]["performance"]["auditRefs"].GetArray())
        {
            const rapidjson::Value& audit = audits[reference["id"].GetString()];
            // The document's latency insight judges the server's response time too.
            const bool timed = (audit.HasMember("numericUnit") && audit["numericUnit"] == "millisecond") ||
                               reference["id"] == "document-latency-insight";
            EXPECT_FALSE(!timed && below(audit))
                << reference["id"].GetString() << ": " << audit["score"].GetDouble();
        }
    }
    const fs::path output = fs::path(BRINDLE_BINARY_DIR) / "test-output";
    fs::create_directories(output);
    WriteFile(output / "lighthouse-scores.txt", scores);
    server.Stop();
}
