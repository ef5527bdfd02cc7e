#include "reports/accounting/QuickBooksError.h"

CQuickBooksError::CQuickBooksError(long code, std::string detail)
    : std::runtime_error(detail.empty() ? std::string("QuickBooks request failed") : detail)
    , m_code(code)
    , m_detail(std::move(detail))
{
}
