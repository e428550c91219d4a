// The studio's page settings: a small dialog for the page's title and description, the texts the
// published page gives browsers, search engines and screen readers.
#pragma once

#include "host/studio/StudioPage.h"

#include <gtkmm.h>

// Runs the dialog over parent; OK takes the texts as one undo step. Throws HostError for text the
// page cannot hold (StudioPage::SetPageTexts), leaving the page as it was.
void EditPageSettings(Gtk::Window& parent, StudioPage& page);
