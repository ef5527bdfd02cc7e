#include "reports/accounting/QbxmlResponse.h"

#include "core/StringTable.h"
#include "core/Utf8Text.h"
#include "reports/accounting/AccountingStrings.h"
#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/QbxmlParser.h"
#include "reports/accounting/QuickBooksError.h"

#include <charconv>

namespace {

[[noreturn]] void NotAResponse()
{
    throw CQuickBooksError(kQbErrorFailed, GetTslString(kQbStringNotAnAnswer));
}

bool EndsWith(const std::string& text, const char* tail)
{
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

CQbxmlResponse CQbxmlResponse::Parse(const std::string& text)
{
    CQbxmlResponse response;
    response.m_root = CQbxmlParser::Parse(text);
    if (response.m_root->GetName() != "QBXML")
        NotAResponse();
    const CQbxmlElement* messages = response.m_root->FindChild("QBXMLMsgsRs");
    if (!messages || messages->GetChildren().empty())
        NotAResponse();
    const CQbxmlElement& first = *messages->GetChildren().front();
    response.m_name = first.GetName();
    const std::string code = first.GetAttribute("statusCode");
    const char* const begin = code.data();
    const char* const end = begin + code.size();
    const auto [stop, error] = std::from_chars(begin, end, response.m_statusCode);
    if (code.empty() || error != std::errc() || stop != end)
        NotAResponse();
    response.m_statusSeverity = first.GetAttribute("statusSeverity");
    // Shown in the export's messages as QuickBooks words it, less what no
    // dialog should show.
    response.m_statusMessage = ToDialogText(first.GetAttribute("statusMessage"));
    for (const auto& child : first.GetChildren()) {
        if (EndsWith(child->GetName(), "Ret"))
            response.m_records.push_back(child.get());
    }
    return response;
}
