#include "OpenDisplay.h"

#include "host/core/DisplayFault.h"
#include "host/core/SessionSettings.h"

#include <gtk/gtk.h>

void OpenDisplay()
{
    // The file and colour choosers keep their settings in GTK's settings store.
    KeepSettingsInMemoryWithoutSessionBus();
    if (!gtk_init_check(nullptr, nullptr))
        throw DisplayFault();
}
