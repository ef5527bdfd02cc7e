#pragma once

#include "app/online/WebServiceClient.h"
#include "fuzz/TextChecks.h"

#include <string>
#include <string_view>

// What must hold for any header text a web service answers: every answer
// the program takes from it is valid UTF-8 on one line (dialogs show it
// without its control characters), and the error text a dialog's text.
// False, with the reason, otherwise.
inline bool CheckWebReply(std::string_view bytes, std::string& problem)
{
    const std::string headers(bytes);
    for (const char* key : { "Result:", "Error:", "Version:", "DldURL:", "InfoURL:", "SessionID:", "UserID:",
             "TotalPage:", "CurrentPage:" }) {
        std::string value = "kept";
        CWebServiceClient::ParseReplyLine(headers, key, value);
        if (!IsValidUtf8(value) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            problem = std::string(key) + " is not one line of UTF-8: " + value;
            return false;
        }
    }
    return true;
}
