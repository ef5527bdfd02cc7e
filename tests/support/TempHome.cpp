#include "support/TempHome.h"

#include <cstdlib>

CTempHome::CTempHome()
{
    const char* names[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" };
    const char* folders[] = { "home", "config", "data", "cache", "run" };
    for (int i = 0; i < 5; ++i) {
        std::filesystem::create_directories(Root() / folders[i]);
        m_environment.Set(names[i], (Root() / folders[i]).c_str());
    }
}

void CTempHome::SetVariable(const char* name, const char* value)
{
    if (value == nullptr)
        ::unsetenv(name);
    else
        ::setenv(name, value, 1);
}

void CTempHome::WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    WriteTestFile(path, bytes);
}

std::string CTempHome::ReadFile(const std::filesystem::path& path)
{
    return ReadTestFile(path);
}
