#pragma once

#include <string>

// The folder into which projects from the online account are downloaded:
// the user's cache folder for the program, made when missing, ending in
// "/"; and the project file extension (".tsl").
class CDownloadFolder {
public:
    CDownloadFolder();
    const std::string& GetFolder() const { return m_folder; }
    const std::string& GetExtension() const { return m_extension; }
    // Another folder (the tests'); a "/" is added when it has none, and an
    // empty one stays empty (nothing is then downloaded or copied).
    void SetFolder(const std::string& folder);

private:
    std::string m_folder;
    std::string m_extension;
};

CDownloadFolder* GetDownloadFolder();
