#include "SessionSettings.h"

#include <gio/gio.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{
const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The bus that the environment names, else the one of the user's runtime folder; empty for
// none. GLib's own search would go on to start one (autolaunch), which is left behind running.
std::string SessionBusAddress()
{
    if (const char* address = Environment("DBUS_SESSION_BUS_ADDRESS"))
        return address;
    const char* runtime = Environment("XDG_RUNTIME_DIR");
    if (!runtime)
        return {};
    std::string socket = std::string(runtime) + "/bus";
    struct stat status = {};
    if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return {};
    return "unix:path=" + socket;
}

bool SessionBusAnswers()
{
    std::string address = SessionBusAddress();
    if (address.empty() || address.starts_with("autolaunch:"))
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus)
    {
        g_error_free(error);
        return false;
    }
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return true;
}
} // namespace

void KeepSettingsInMemoryWithoutSessionBus()
{
    if (!Environment("GSETTINGS_BACKEND") && !SessionBusAnswers())
        setenv("GSETTINGS_BACKEND", "memory", 1);
}
