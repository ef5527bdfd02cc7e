#include "app/online/LibSecretStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kSecretServiceName = "org.freedesktop.secrets";
constexpr int kBusTimeoutMs = 2000;

const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "com.tessaline.Account",
        SECRET_SCHEMA_NONE,
        {
            { "file", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "key", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// Whether the bus reply of a name query holds the service's name.
bool ReplyHas(GVariant* reply, bool list)
{
    if (!reply)
        return false;
    bool found = false;
    if (!list) {
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        found = owned != FALSE;
    } else {
        GVariantIter* names = nullptr;
        g_variant_get(reply, "(as)", &names);
        const gchar* name = nullptr;
        while (names && g_variant_iter_loop(names, "&s", &name))
            found = found || std::strcmp(name, kSecretServiceName) == 0;
        if (names)
            g_variant_iter_free(names);
    }
    g_variant_unref(reply);
    return found;
}

} // namespace

bool CLibSecretStore::IsServiceAvailable()
{
    // Without an address GLib would try to launch a bus of its own.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address)
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    bool available = false;
    for (const char* method : { "NameHasOwner", "ListActivatableNames" }) {
        const bool list = std::strcmp(method, "ListActivatableNames") == 0;
        GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", method, list ? nullptr : g_variant_new("(s)", kSecretServiceName),
            list ? G_VARIANT_TYPE("(as)") : G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, kBusTimeoutMs, nullptr,
            &error);
        g_clear_error(&error);
        if (ReplyHas(reply, list)) {
            available = true;
            break;
        }
    }
    g_object_unref(bus);
    return available;
}

bool CLibSecretStore::Store(const std::string& file, const std::string& key, const std::string& secret)
{
    GError* error = nullptr;
    const gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Tessaline online account",
        secret.c_str(), nullptr, &error, "file", file.c_str(), "key", key.c_str(), nullptr);
    g_clear_error(&error);
    return stored != FALSE;
}

std::optional<std::string> CLibSecretStore::Lookup(const std::string& file, const std::string& key)
{
    GError* error = nullptr;
    gchar* secret
        = secret_password_lookup_sync(Schema(), nullptr, &error, "file", file.c_str(), "key", key.c_str(), nullptr);
    g_clear_error(&error);
    if (!secret)
        return std::nullopt;
    std::string value(secret);
    secret_password_free(secret);
    return value;
}

bool CLibSecretStore::Remove(const std::string& file, const std::string& key)
{
    GError* error = nullptr;
    // Answers false also when there was nothing to remove, which is no failure.
    secret_password_clear_sync(Schema(), nullptr, &error, "file", file.c_str(), "key", key.c_str(), nullptr);
    const bool failed = error != nullptr;
    g_clear_error(&error);
    return !failed;
}
