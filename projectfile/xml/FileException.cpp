#include "projectfile/xml/FileException.h"

#include <cstring>

CFileException::CFileException(const std::string& path, int error)
    : std::runtime_error(path + ": " + std::strerror(error))
    , m_path(path)
    , m_error(error)
{
}
