// brindle studio [DOC]: the page document in one window, edited as in the website builder.
#include "OpenDisplay.h"
#include "StudioWindow.h"

#include "host/listing/Host.h"

// The library's entry for the command's RunStudio: the host's options, the document's path (none
// for a new page) and the width to show it at (none for the layout's own); a HostError goes back to
// the command.
extern "C" __attribute__((visibility("default"))) void
BrindleRunStudio(const HostOptions& options, const std::optional<std::string>& path, std::optional<int> width)
{
    // The module and the document first, so that a fault in them is reported as such, also
    // where no display can be opened.
    Host host(options);
    // Without a file (from the menu), an untitled page: nothing is written until Save As names one.
    StudioPage page(host, path.value_or(std::string()));
    if (width)
        page.ShowAtWidth(width);
    OpenDisplay();
    Gtk::Main::init_gtkmm_internals();
    StudioWindow window(host, page);
    window.signal_hide().connect([] { gtk_main_quit(); });
    gtk_main();
}
