#include "OpenDisplay.h"

#include "host/HostError.h"

#include <gtk/gtk.h>

void OpenDisplay()
{
    if (!gtk_init_check(nullptr, nullptr))
        throw HostError("cannot open the display (is DISPLAY set?)");
}
