#pragma once

#include <stdexcept>
#include <string>

// A failure of the operating system while a file is read or written (disk
// full, I/O error), as opposed to a file whose content is refused, which is a
// CTextException. It carries the path and the system's error number.
class CFileException : public std::runtime_error {
public:
    CFileException(const std::string& path, int error);

    const std::string& GetPath() const { return m_path; }
    int GetError() const { return m_error; }

private:
    std::string m_path;
    int m_error = 0;
};
