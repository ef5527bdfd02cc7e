#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

// Points HOME and the XDG folders at a fresh temporary folder for the life of
// the object, so that the tablet library's settings and its pipe never touch
// the user's own, and restores the previous values afterwards. The SSH session
// variables are cleared, so the service address is the loopback address even
// when the tests run over SSH.
//   <root>/home, <root>/config (XDG_CONFIG_HOME), <root>/etc (XDG_CONFIG_DIRS),
//   <root>/run (XDG_RUNTIME_DIR)
class CWtTestEnvironment {
public:
    CWtTestEnvironment();
    CWtTestEnvironment(const CWtTestEnvironment&) = delete;
    CWtTestEnvironment& operator=(const CWtTestEnvironment&) = delete;

    const std::filesystem::path& Root() const { return m_root.Path(); }
    std::filesystem::path UserFile() const { return Root() / "config/Arvendel/Stylomark.ini"; }
    std::filesystem::path SystemFile() const { return Root() / "etc/Arvendel/Stylomark.ini"; }

    // Writes a whole settings file ("[Preferences]\n..." text as given).
    static void WriteFile(const std::filesystem::path& path, const std::string& text);
    static std::string ReadFile(const std::filesystem::path& path);

private:
    // Declared in this order so that the variables are restored before the
    // folder they point at goes.
    CTempFolder m_root { "wt-test" };
    CScopedEnvironment m_environment;
};
