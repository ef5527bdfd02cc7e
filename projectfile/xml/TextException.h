#pragma once

#include <exception>
#include <string>

// The failure the XML library and its text type throw: one message from the
// string table, kept with its id so that callers can tell a read-only target
// (32888) from a damaged file (41448) without comparing texts. Callers show
// GetText() to the user.
class CTextException : public std::exception {
public:
    explicit CTextException(unsigned int id);

    unsigned int GetId() const { return m_id; }
    const std::string& GetText() const { return m_text; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    unsigned int m_id = 0;
    std::string m_text;
};

// Throws CTextException for the string-table id.
[[noreturn]] void ThrowTextException(unsigned int id);
