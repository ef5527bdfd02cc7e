#pragma once

#include <stdexcept>
#include <string>

// Failure codes of a request processor, the values the accounting SDK's own
// errors carry.
constexpr long kQbErrorFailed = static_cast<long>(0x80004005u);
constexpr long kQbErrorNoInterface = static_cast<long>(0x80004002u);
constexpr long kQbErrorInvalidPointer = static_cast<long>(0x80004003u);

// What a request processor throws when QuickBooks cannot be reached or answers
// with something that is no qbXML answer. The detail, when there is one, is a
// complete sentence for the user (for example where a request was written and
// which answer is awaited); without one the caller shows its own message.
class CQuickBooksError : public std::runtime_error {
public:
    CQuickBooksError(long code, std::string detail);

    long GetCode() const { return m_code; }
    const std::string& GetDetail() const { return m_detail; }

private:
    long m_code = kQbErrorFailed;
    std::string m_detail;
};
