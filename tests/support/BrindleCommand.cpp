#include "BrindleCommand.h"

#include "ChildProcess.h"
#include "ScratchFolder.h"

#include <stdexcept>

namespace
{
void RunBrindle(std::vector<std::string> arguments, const std::filesystem::path& document)
{
    arguments.insert(arguments.begin(), BRINDLE_BINARY_DIR "/bin/brindle");
    std::filesystem::path messages = document.string() + ".messages";
    if (RunProgram(arguments, "/dev/null", messages.string()) == 0)
        return;
    std::string command;
    for (const std::string& argument : arguments)
        command += " " + argument;
    throw std::runtime_error("failed:" + command + "\n" + ReadFile(messages));
}
} // namespace

void PublishPage(const std::vector<PageListing>& listings, const std::filesystem::path& document,
                 const std::filesystem::path& site)
{
    for (const PageListing& listing : listings)
    {
        bool first = &listing == &listings.front();
        RunBrindle({first ? "new" : "add", document.string(), "--id", listing.id}, document);
        if (listing.settings.empty())
            continue;
        std::vector<std::string> set = {"set", document.string(), "--listing", listing.id};
        set.insert(set.end(), listing.settings.begin(), listing.settings.end());
        RunBrindle(set, document);
    }
    RunBrindle({"publish", document.string(), "--out", site.string()}, document);
}
