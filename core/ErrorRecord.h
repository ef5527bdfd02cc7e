#pragma once

#include <string>

// One catch site that has reported a failure: its source path and line.
class CErrorRecord {
public:
    CErrorRecord(const std::string& path, int line);
    virtual ~CErrorRecord() = default;

    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetPath() const { return m_path; }
    const std::string& GetLineText() const { return m_lineText; }
    int GetLine() const { return m_line; }

    // True when the other record names the same file (ignoring its folder and
    // the case of its letters) and the same line; false for null.
    bool IsSamePlace(const CErrorRecord* other) const;

    // The part of the path after its last separator ('/' or '\'); the whole
    // path when it has none.
    static std::string FileNameFromPath(const std::string& path);

private:
    std::string m_fileName;
    std::string m_path;
    std::string m_lineText;
    int m_line = 0;
};
