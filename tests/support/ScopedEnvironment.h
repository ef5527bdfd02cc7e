#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// Environment variables set or cleared for the life of the object: every
// variable it touched is put back as it was (set to its old value, or
// removed) when it goes. Header-only, so that suites that link no Tessaline
// library can use it too.
class CScopedEnvironment {
public:
    CScopedEnvironment() = default;
    ~CScopedEnvironment()
    {
        for (const Saved& saved : m_saved) {
            if (saved.set)
                ::setenv(saved.name.c_str(), saved.value.c_str(), 1);
            else
                ::unsetenv(saved.name.c_str());
        }
    }
    CScopedEnvironment(const CScopedEnvironment&) = delete;
    CScopedEnvironment& operator=(const CScopedEnvironment&) = delete;

    void Set(const char* name, const char* value)
    {
        Save(name);
        ::setenv(name, value, 1);
    }
    void Clear(const char* name)
    {
        Save(name);
        ::unsetenv(name);
    }

private:
    struct Saved {
        std::string name;
        bool set = false;
        std::string value;
    };

    // Only the value from before the first change is worth restoring.
    void Save(const char* name)
    {
        for (const Saved& saved : m_saved) {
            if (saved.name == name)
                return;
        }
        Saved saved;
        saved.name = name;
        if (const char* value = std::getenv(name)) {
            saved.set = true;
            saved.value = value;
        }
        m_saved.push_back(std::move(saved));
    }

    std::vector<Saved> m_saved;
};
