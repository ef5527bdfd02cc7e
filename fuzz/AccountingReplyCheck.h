#pragma once

#include "fuzz/TextChecks.h"
#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/QbxmlResponse.h"
#include "reports/accounting/QuickBooksError.h"

#include <string>
#include <string_view>
#include <vector>

// What must hold for any bytes answered by the accounting program: the
// answer is refused as no qbXML answer, or every name and text of it is
// valid UTF-8 and its status message a dialog's text. False, with the
// reason, otherwise.
inline bool CheckAccountingReply(std::string_view bytes, std::string& problem)
{
    try {
        const CQbxmlResponse response = CQbxmlResponse::Parse(std::string(bytes));
        if (!IsDialogText(response.GetStatusMessage(), "the status message", problem))
            return false;
        // Walked without recursion: the answer may nest as deep as the
        // parser allows.
        std::vector<const CQbxmlElement*> open(response.GetRecords().begin(), response.GetRecords().end());
        while (!open.empty()) {
            const CQbxmlElement* element = open.back();
            open.pop_back();
            if (!IsValidUtf8(element->GetName()) || !IsValidUtf8(element->GetText())) {
                problem = "an element's name or text is not UTF-8";
                return false;
            }
            for (const auto& child : element->GetChildren())
                open.push_back(child.get());
        }
    } catch (const CQuickBooksError&) {
    }
    return true;
}
