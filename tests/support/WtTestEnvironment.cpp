#include "support/WtTestEnvironment.h"

CWtTestEnvironment::CWtTestEnvironment()
{
    m_environment.Clear("SSH_CONNECTION");
    m_environment.Clear("SSH_CLIENT");
    const char* names[]
        = { "HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR", "XDG_DATA_HOME" };
    const char* folders[] = { "home", "config", "etc", "run", "data" };
    for (int i = 0; i < 5; ++i) {
        std::filesystem::create_directories(Root() / folders[i]);
        m_environment.Set(names[i], (Root() / folders[i]).c_str());
    }
}

void CWtTestEnvironment::WriteFile(const std::filesystem::path& path, const std::string& text)
{
    WriteTestFile(path, text);
}

std::string CWtTestEnvironment::ReadFile(const std::filesystem::path& path)
{
    return ReadTestFile(path);
}
