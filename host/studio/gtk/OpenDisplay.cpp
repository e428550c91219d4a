#include "OpenDisplay.h"

#include "host/base/DisplayFault.h"
#include "host/drawing/SessionSettings.h"

#include <gtk/gtk.h>

void OpenDisplay()
{
    // The file and colour choosers keep their settings in GTK's settings store.
    KeepSettingsInMemoryWithoutSessionBus();
    if (!gtk_init_check(nullptr, nullptr))
        throw DisplayFault();
}
