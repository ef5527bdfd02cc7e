#include "core/ErrorRecord.h"

#include "core/TextCase.h"

#include <cstddef>

CErrorRecord::CErrorRecord(const std::string& path, int line)
    : m_fileName(FileNameFromPath(path))
    , m_path(path)
    , m_lineText(std::to_string(line))
    , m_line(line)
{
}

bool CErrorRecord::IsSamePlace(const CErrorRecord* other) const
{
    return other != nullptr && EqualIgnoringCase(other->m_lineText, m_lineText)
        && EqualIgnoringCase(other->m_fileName, m_fileName);
}

std::string CErrorRecord::FileNameFromPath(const std::string& path)
{
    // Source paths come with either separator: the compiler's own and those
    // recorded on Windows.
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}
