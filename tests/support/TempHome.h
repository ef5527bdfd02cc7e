#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

// Points HOME and the XDG folders at a fresh temporary folder for the life of
// the object and restores the previous values afterwards, so that tests never
// touch the user's own files:
//   <root>/home (HOME), <root>/config (XDG_CONFIG_HOME), <root>/data
//   (XDG_DATA_HOME), <root>/cache (XDG_CACHE_HOME), <root>/run (XDG_RUNTIME_DIR)
class CTempHome {
public:
    CTempHome();
    CTempHome(const CTempHome&) = delete;
    CTempHome& operator=(const CTempHome&) = delete;

    const std::filesystem::path& Root() const { return m_root.Path(); }
    std::filesystem::path Home() const { return Root() / "home"; }
    std::filesystem::path DataHome() const { return Root() / "data"; }
    std::filesystem::path RuntimeDir() const { return Root() / "run"; }
    std::filesystem::path CacheHome() const { return Root() / "cache"; }

    // Sets or (with null) removes a variable; the five above are restored
    // when the object goes.
    static void SetVariable(const char* name, const char* value);

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);
    static std::string ReadFile(const std::filesystem::path& path);

private:
    // Declared in this order so that the variables are restored before the
    // folder they point at goes.
    CTempFolder m_root { "tsl-test" };
    CScopedEnvironment m_environment;
};
