// brindle studio [DOC]: the page document in one window, edited as in the website builder.
#include "OpenDisplay.h"
#include "StudioWindow.h"

#include "host/commands/Commands.h"

// The library's entry for the command's RunStudio; a HostError goes back to the command.
extern "C" __attribute__((visibility("default"))) void BrindleRunStudio(const CommandLine& line)
{
    OpenDisplay();
    Gtk::Main::init_gtkmm_internals();
    Host host(line);
    // Without a file (from the menu), an untitled page: nothing is written until Save As names one.
    StudioPage page(host, line.operands.empty() ? std::string() : line.operands[0]);
    StudioWindow window(host, page);
    window.signal_hide().connect([] { gtk_main_quit(); });
    gtk_main();
}
