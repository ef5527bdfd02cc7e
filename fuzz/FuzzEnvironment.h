#pragma once

#include "platform/MessageBox.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// What a fuzz target of the engine needs around it: a private folder that
// HOME and the XDG folders point into, so that nothing reaches the user's
// own files, and a message-box platform that answers every box with its
// default button without showing it. TSL_FUZZ_FOLDER names a folder to use
// instead (kept, so that the files of one run can be looked at).
class CFuzzEnvironment : public CMessageBoxPlatform {
public:
    CFuzzEnvironment()
    {
        if (const char* given = std::getenv("TSL_FUZZ_FOLDER")) {
            m_folder = given;
            m_keep = true;
        } else {
            // In memory where there is such a folder: every save syncs its file.
            char pattern[] = "/dev/shm/tsl-fuzz-XXXXXX";
            const char* made = ::mkdtemp(pattern);
            char fallback[] = "/tmp/tsl-fuzz-XXXXXX";
            if (!made)
                made = ::mkdtemp(fallback);
            if (made)
                m_folder = made;
        }
        for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" })
            ::setenv(name, m_folder.c_str(), 1);
        InstallMessageBoxPlatform(this);
    }

    ~CFuzzEnvironment() override
    {
        InstallMessageBoxPlatform(nullptr);
        std::error_code ignored;
        if (!m_keep && !m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }

    const std::string& Folder() const { return m_folder; }

    int ShowMessageBox(const std::string&, const std::string&, unsigned int type, TslWindow*) override
    {
        return MessageBoxDefaultButton(type);
    }
    bool IsLiveWindow(const TslWindow*) override { return false; }
    TslWindow* GetFocusWindow() override { return nullptr; }
    TslWindow* GetMainWindow() override { return nullptr; }

private:
    std::string m_folder;
    bool m_keep = false;
};

// The one environment of a fuzz target, made on first use.
inline CFuzzEnvironment& FuzzEnvironment()
{
    static CFuzzEnvironment environment;
    return environment;
}
