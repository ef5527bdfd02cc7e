#include "WTCommon/Settings.h"

#include "WTCommon/OsVersion.h"
#include "WTCommon/Registry.h"

#include <cstdlib>
#include <unistd.h>

bool IsPipeSupportEnabled()
{
    uint32_t value = 0;
    if (!RegReadDword(kPreferencesSubkey, "WintabPipeSupport", value)) {
        return false;
    }
    std::string description;
    int osClass = 0;
    GetOsVersionClass(description, osClass);
    return osClass > kOsClassWindowsNT4 && value != 0;
}

uint32_t GetTcpPort()
{
    uint32_t port = 0;
    if (RegReadDword(kPreferencesSubkey, "WintabPortTCP", port) && port <= 0xFFFF) {
        return port;
    }
    Utils::RegWriteDword(kPreferencesSubkey, "WintabPortTCP", kDefaultTcpPort);
    return kDefaultTcpPort;
}

bool IsCitrixSupportEnabled()
{
    uint32_t value = 0;
    if (RegReadDword(kPreferencesSubkey, "WintabCitrixSupport", value)) {
        return value != 0;
    }
    Utils::RegWriteDword(kPreferencesSubkey, "WintabCitrixSupport", 0);
    return false;
}

std::string GetPipePath()
{
    std::string path;
    if (RegReadString(kPreferencesSubkey, "WintabPipePath", path) && !path.empty()) {
        return path;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') {
        return std::string(runtime) + "/AVWTClientPipe";
    }
    return "/tmp/AVWTClientPipe-" + std::to_string(::getuid());
}
