/*
 * Runs the brindle command and the demo script as child programs that build page documents.
 * PublishPage goes through the listings in order, so the document exists before anything is added
 * to it, and publishes once after the last. A failed `new`, `add` or `set`, or a failed script,
 * becomes an exception.
 */
#include "BrindleCommand.h"

#include "RunProgram.h"

#include <stdexcept>

namespace
{
void RunBrindleStep(const std::vector<std::string>& arguments)
{
    ProgramRun run = RunBrindle(arguments);
    if (run.exitStatus == 0)
        return;
    std::string command = "brindle";
    for (const std::string& argument : arguments)
        command += " " + argument;
    throw std::runtime_error("failed: " + command + "\n" + run.err);
}
} // namespace

void PublishPage(const std::vector<PageListing>& listings, const std::filesystem::path& document,
                 const std::filesystem::path& site)
{
    for (const PageListing& listing : listings)
    {
        // Compares addresses and not ids, so a later listing with the first one's id still goes to
        // `add`. With no listings, front() is not reached.
        bool first = &listing == &listings.front();
        RunBrindleStep({first ? "new" : "add", document.string(), "--id", listing.id});
        // A listing without settings keeps those it was created with, and `set` is not run for it.
        if (listing.settings.empty())
            continue;
        std::vector<std::string> set = {"set", document.string(), "--listing", listing.id};
        set.insert(set.end(), listing.settings.begin(), listing.settings.end());
        RunBrindleStep(set);
    }
    RunBrindle({"publish", document.string(), "--out", site.string()});
}

void MakeDemoPage(const std::filesystem::path& document)
{
    ProgramRun run = RunProgram(
        "bash", {std::string(BRINDLE_SOURCE_DIR) + "/tools/demo_page.sh", BrindlePath(), document.string()});
    if (run.exitStatus != 0)
        throw std::runtime_error("tools/demo_page.sh failed:\n" + run.err);
}
