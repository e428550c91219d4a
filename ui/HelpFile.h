// The help command of the property pages: the PDF document beside the module file.
#pragma once

#include "platform/CString.h"
#include "platform/window/WindowTypes.h"

// The module file's path with ".tqx64", then ".tqx", then ".utqx" replaced by ".pdf" wherever
// they occur.
CString HelpFilePathFor(const CString& modulePath);
// Hands `path` to the desktop's viewer through xdg-open, without a shell; does not wait.
void OpenWithSystemViewer(const CString& path);
// Opens the help document of the module file that holds the sheet's dialog resources; nothing is
// reported.
void OpenHelpFile();
// The pages' help command: opens the help document when `notification` (a WM_NOTIFY record,
// or 0) is the sheet's PSN_HELP.
void OpenHelpFileOnRequest(LPARAM notification);
