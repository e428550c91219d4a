// The demo page as Lighthouse scores it, as a phone and as a desktop would load it, served by PHP on
// 127.0.0.1 and read by the pinned Lighthouse in Debian's chromium; nothing is fetched from further
// away. The scores are kept in build/test-output/lighthouse-scores.txt.
#include "support/BrindleCommand.h"
#include "support/PhpServer.h"
#include "support/RunProgram.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

TEST(LighthouseTest, TheDemoScoresFullMarksButForPerformanceAtNinetyFiveOrMore)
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

    const std::map<std::string, double> least = {
        {"performance", 95}, {"accessibility", 100}, {"best-practices", 100}, {"seo", 100}};
    std::string scores;
    for (const char* form : {"mobile", "desktop"})
    {
        SCOPED_TRACE(form);
        const fs::path report = scratch.Path() / (std::string(form) + ".json");
        std::vector<std::string> arguments = {
            "CHROME_PATH=/usr/bin/chromium",
            "node",
            (fs::path(BRINDLE_SOURCE_DIR) / "node_modules/lighthouse/cli/index.js").string(),
            address,
            "--chrome-flags=--headless=new --no-sandbox --user-data-dir=" + (scratch.Path() / form).string(),
            "--only-categories=performance,accessibility,best-practices,seo",
            "--output=json",
            "--output-path=" + report.string(),
            "--quiet"};
        if (std::string(form) == "desktop")
            arguments.push_back("--preset=desktop");
        ProgramRun run = RunProgram("env", arguments);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        rapidjson::Document result;
        result.Parse(ReadFile(report).c_str());
        ASSERT_TRUE(result.IsObject());
        ASSERT_FALSE(result.HasMember("runtimeError")) << ReadFile(report).substr(0, 2000);
        scores += std::string(form) + " (Lighthouse " + result["lighthouseVersion"].GetString() + "):";
        for (const auto& [category, minimum] : least)
        {
            const double score = result["categories"][category.c_str()]["score"].GetDouble() * 100;
            scores += " " + category + " " + std::to_string(std::lround(score));
            std::string failing;
            for (const auto& audit : result["audits"].GetObject())
                if (audit.value["score"].IsNumber() && audit.value["score"].GetDouble() < 1)
                    failing += std::string(" ") + audit.name.GetString();
            EXPECT_GE(score, minimum) << category << "; audits below full marks:" << failing;
        }
        scores += "\n";
    }
    const fs::path output = fs::path(BRINDLE_BINARY_DIR) / "test-output";
    fs::create_directories(output);
    WriteFile(output / "lighthouse-scores.txt", scores);
    server.Stop();
}
