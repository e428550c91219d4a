// Where the host's warnings go, each one sentence without the "brindle: warning: " the commands
// print before it: standard error for the commands, the window for the studio. Its own header, as
// publishing and the icon font checks below it both take one.
#pragma once

#include <functional>
#include <string>

using PublishWarnings = std::function<void(const std::string& warning)>;
void WarnOnStandardError(const std::string& warning);
