#pragma once

#include "app/online/WebServiceClient.h"
#include "fuzz/TextChecks.h"

#include <string>
#include <string_view>

// What must hold for any header text a web service answers: every answer
// the program takes from it is a dialog's text. False, with the reason,
// otherwise.
inline bool CheckWebReply(std::string_view bytes, std::string& problem)
{
    const std::string headers(bytes);
    for (const char* key : { "Result:", "Error:", "Version:", "DldURL:", "InfoURL:", "SessionID:", "UserID:",
             "TotalPage:", "CurrentPage:" }) {
        std::string value = "kept";
        CWebServiceClient::ParseReplyLine(headers, key, value);
        if (!IsDialogText(value, key, problem))
            return false;
    }
    return true;
}
