// brindle studio [DOC]: the page document in one window, edited as in the website builder.
#include "OpenDisplay.h"
#include "StudioWindow.h"

#include "host/commands/Commands.h"

// The library's entry for the command's RunStudio; a HostError goes back to the command.
extern "C" __attribute__((visibility("default"))) void BrindleRunStudio(const CommandLine& line)
{
    // The module and the document first, so that a fault in them is reported as such, also
    // where no display can be opened.
    Host host(line);
    StudioPage page(host, line.operands.empty() ? std::string("Untitled.brindle") : line.operands[0]);
    OpenDisplay();
    Gtk::Main::init_gtkmm_internals();
    StudioWindow window(host, page);
    window.signal_hide().connect([] { gtk_main_quit(); });
    gtk_main();
}
