#include "WTCommon/OsVersion.h"

#include <charconv>
#include <sys/utsname.h>

namespace {

// Reads the next decimal number of a release text such as "6.1.0-18-amd64".
int NextNumber(const char*& at, const char* end)
{
    while (at < end && (*at < '0' || *at > '9')) {
        ++at;
    }
    int value = 0;
    auto [next, ec] = std::from_chars(at, end, value);
    if (ec != std::errc()) {
        return 0;
    }
    at = next;
    return value;
}

} // namespace

void GetOsVersionClass(std::string& description, int& osClass)
{
    description.clear();
    osClass = kOsClassUnknown;
    utsname name {};
    if (::uname(&name) != 0) {
        description = "NO Version Reported";
        return;
    }
    std::string release = name.release;
    const char* at = release.data();
    const char* end = release.data() + release.size();
    int major = NextNumber(at, end);
    int minor = NextNumber(at, end);
    int build = NextNumber(at, end);

    osClass = kOsClassWindowsXP;
    description = std::string(name.sysname) + " version " + std::to_string(major) + "."
        + std::to_string(minor) + " " + name.version + " (Build " + std::to_string(build & 0xFFFF) + ")";
}
