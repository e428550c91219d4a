// brindle studio [DOC]: the page document in one window, edited as in the website builder.
#include "OpenDisplay.h"
#include "StudioWindow.h"

#include "host/commands/Commands.h"
#include "host/core/HostError.h"
#include "host/core/Numbers.h"

// The library's entry for the command's RunStudio; a HostError goes back to the command.
extern "C" __attribute__((visibility("default"))) void BrindleRunStudio(const CommandLine& line)
{
    std::optional<int> width;
    if (std::optional<std::string> given = line.Value("width"))
    {
        width = ParseInt32(*given);
        if (!width || *width < kLeastViewWidth || *width > kGreatestViewWidth)
            throw HostError("--width: '" + *given + "' is not a whole number from " +
                            std::to_string(kLeastViewWidth) + " to " + std::to_string(kGreatestViewWidth));
    }
    OpenDisplay();
    Gtk::Main::init_gtkmm_internals();
    Host host(line);
    StudioPage page(host, line.operands.empty() ? std::string("Untitled.brindle") : line.operands[0]);
    if (width)
        page.ShowAtWidth(width);
    StudioWindow window(host, page);
    window.signal_hide().connect([] { gtk_main_quit(); });
    gtk_main();
}
