#include "support/TempHome.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

CTempHome::CTempHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tsl-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_root = pattern;
    const char* names[kVariables]
        = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" };
    const char* folders[kVariables] = { "home", "config", "data", "cache", "run" };
    for (int i = 0; i < kVariables; ++i) {
        m_saved[i].name = names[i];
        if (const char* value = std::getenv(names[i])) {
            m_saved[i].set = true;
            m_saved[i].value = value;
        }
        std::filesystem::create_directories(m_root / folders[i]);
        ::setenv(names[i], (m_root / folders[i]).c_str(), 1);
    }
}

CTempHome::~CTempHome()
{
    for (const Saved& saved : m_saved) {
        if (saved.set)
            ::setenv(saved.name.c_str(), saved.value.c_str(), 1);
        else
            ::unsetenv(saved.name.c_str());
    }
    std::error_code ignored;
    std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_root, ignored);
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
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string CTempHome::ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
