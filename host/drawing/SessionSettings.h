// Where GTK keeps its settings (the file and colour choosers' own). Its default store, dconf,
// writes through the session bus; without one, every write prints warnings.
#pragma once

// Before GTK starts: when GSETTINGS_BACKEND is not set and no session bus answers (none is
// named and none listens at $XDG_RUNTIME_DIR/bus), settings are kept in memory for the process.
// Nothing is started to find a bus.
void KeepSettingsInMemoryWithoutSessionBus();
