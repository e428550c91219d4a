// brindle studio DOC: the page document in one window, edited as in the website builder.
#include "StudioWindow.h"

#include "host/Commands.h"
#include "host/HostError.h"

void RunStudio(const CommandLine& line)
{
    if (!gtk_init_check(nullptr, nullptr))
        throw HostError("cannot open the display (is DISPLAY set?)");
    Gtk::Main::init_gtkmm_internals();
    Host host(line);
    StudioPage page(host, line.operands[0]);
    StudioWindow window(host, page);
    window.signal_hide().connect([] { gtk_main_quit(); });
    gtk_main();
}
