// The toolkit on the user's display, for the commands that open windows.
#pragma once

// Opens the display; throws HostError with the one message every command gives when it cannot.
void OpenDisplay();
