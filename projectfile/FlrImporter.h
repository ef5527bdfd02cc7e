#pragma once

#include <string>

// Importers of legacy project files (".flr"): the keyword text layout, whose
// lines CFlrLine splits, and the older XML layout. Neither layout's vocabulary
// is known to this program, so both report the file as not supported (0) and
// change nothing; the caller shows the open-failure message.
class CFlrImporter {
public:
    explicit CFlrImporter(const std::string& path)
        : m_path(path)
    {
    }
    // 1 when the file was imported; 0 when it cannot be.
    int Import();

private:
    std::string m_path;
};

// The older XML project layout; 1 when imported, 0 when it cannot be.
int ImportFlrXml(const std::string& path);
