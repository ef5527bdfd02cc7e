#include "core/ErrorRecord.h"

#include <cstddef>

namespace {

// Only ASCII letters fold; the bytes of multi-byte characters compare as they
// are, so a UTF-8 name is never mangled.
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

CErrorRecord::CErrorRecord(const std::string& path, int line)
    : m_fileName(FileNameFromPath(path))
    , m_path(path)
    , m_lineText(std::to_string(line))
    , m_line(line)
{
}

bool CErrorRecord::IsSamePlace(const CErrorRecord* other) const
{
    return other != nullptr && SameIgnoringCase(other->m_lineText, m_lineText)
        && SameIgnoringCase(other->m_fileName, m_fileName);
}

std::string CErrorRecord::FileNameFromPath(const std::string& path)
{
    // Source paths come with either separator: the compiler's own and those
    // recorded on Windows.
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}
