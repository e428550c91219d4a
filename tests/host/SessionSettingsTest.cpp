// GTK's settings without a session bus: kept in memory, quietly, unless the caller chose.
#include "host/drawing/SessionSettings.h"

#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// Each case sets up the environment, makes the call and reads the outcome back from
// GSETTINGS_BACKEND.
TEST(SessionSettingsTest, WithoutABusThatAnswersSettingsStayInMemory)
{
    ScratchFolder runtime; // no bus socket in it
    struct Case
    {
        const char* name;
        std::optional<std::string> address, backend;
        const char* expected;
    };
    const Case cases[] = {
        {"no bus named or in the runtime folder", std::nullopt, std::nullopt, "memory"},
        {"a named bus that nobody serves", "unix:path=" + (runtime.Path() / "none").string(), std::nullopt,
         "memory"},
        {"a bus only to be started", "autolaunch:", std::nullopt, "memory"},
        {"the caller's own choice", std::nullopt, "keyfile", "keyfile"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this, a bus socket in the real runtime folder of whoever runs the test could be
        // found.
        ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.Path().string());
        ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", c.address);
        // Set anew in each pass, or the "memory" left by one case would look like the caller's own
        // choice in the next.
        ScopedVariable backend("GSETTINGS_BACKEND", c.backend);
        KeepSettingsInMemoryWithoutSessionBus();
        const char* chosen = std::getenv("GSETTINGS_BACKEND");
        // getenv gives null for an unset variable; as "" it simply fails to match.
        EXPECT_STREQ(chosen ? chosen : "", c.expected);
    }
}
} // namespace
