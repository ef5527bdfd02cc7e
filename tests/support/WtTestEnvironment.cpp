#include "support/WtTestEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

CWtTestEnvironment::CWtTestEnvironment()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "wt-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_root = pattern;
    const char* names[5]
        = { "HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR", "XDG_DATA_HOME" };
    const char* folders[5] = { "home", "config", "etc", "run", "data" };
    for (int i = 0; i < 2; ++i) {
        const char* name = i == 0 ? "SSH_CONNECTION" : "SSH_CLIENT";
        m_saved[5 + i].name = name;
        if (const char* value = std::getenv(name)) {
            m_saved[5 + i].set = true;
            m_saved[5 + i].value = value;
        }
        ::unsetenv(name);
    }
    for (int i = 0; i < 5; ++i) {
        m_saved[i].name = names[i];
        if (const char* value = std::getenv(names[i])) {
            m_saved[i].set = true;
            m_saved[i].value = value;
        }
        std::filesystem::create_directories(m_root / folders[i]);
        ::setenv(names[i], (m_root / folders[i]).c_str(), 1);
    }
}

CWtTestEnvironment::~CWtTestEnvironment()
{
    for (const Saved& saved : m_saved) {
        if (saved.set) {
            ::setenv(saved.name.c_str(), saved.value.c_str(), 1);
        } else {
            ::unsetenv(saved.name.c_str());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void CWtTestEnvironment::WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string CWtTestEnvironment::ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
