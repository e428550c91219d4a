// The host command `brindle` from BRINDLE_BINARY_DIR/bin, run as its own program, as a user would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct PageListing
{
    std::string id;
    std::vector<std::string> settings; // NAME=VALUE, as `brindle set` takes them
};

// Makes the page document (`new`, `add`, `set`) with the listings in their order and publishes it to
// site/index.php. Throws with the command's messages when a step fails.
void PublishPage(const std::vector<PageListing>& listings, const std::filesystem::path& document,
                 const std::filesystem::path& site);
// Makes the demo's page document with tools/demo_page.sh, as tools/demo.sh does. Throws with the
// script's messages when it fails.
void MakeDemoPage(const std::filesystem::path& document);
