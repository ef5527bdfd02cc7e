#pragma once

#include "support/TempFolder.h"

#include <fstream>
#include <string>

// A private folder for one test, removed with everything in it afterwards.
class TempFolder : public CTempFolder {
public:
    TempFolder()
        : CTempFolder("tsl-projectfile")
    {
    }

    std::string File(const std::string& name) const { return (Path() / name).string(); }
};

// Writes the bytes as the whole file; unlike WriteTestFile it makes no folder.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::string& path)
{
    return ReadTestFile(path);
}
