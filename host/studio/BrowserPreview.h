// Open in browser: the page published into a temporary folder, served by PHP's built-in web
// server on 127.0.0.1 at a free port, and opened with xdg-open. The server runs, and the folder
// stays, until the preview goes (when the studio window closes).
#pragma once

#include "SpawnedProgram.h"
#include "StudioPage.h"

#include <memory>

class BrowserPreview
{
public:
    BrowserPreview() = default;
    ~BrowserPreview();
    BrowserPreview(const BrowserPreview&) = delete;
    BrowserPreview& operator=(const BrowserPreview&) = delete;

    // Publishes the page as it is now (saved or not) and opens it; a server started before
    // serves the new version. Returns the address. Throws HostError.
    std::string Show(StudioPage& page);

private:
    void StartServer();

    std::string m_folder;
    std::unique_ptr<SpawnedProgram> m_server;
    int m_port = 0;
    std::vector<std::unique_ptr<SpawnedProgram>> m_openers;
};
