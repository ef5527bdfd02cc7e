#pragma once

#include <string>

// The small services the online parts share: what the program reports itself
// as to its servers, and whether a server can be reached at all. Holds no
// state between calls; made on the stack where it is needed.
class CWebServiceBase {
public:
    CWebServiceBase() = default;
    virtual ~CWebServiceBase() = default;

    // "TSL5".
    std::string GetProductCode() const;
    // "5.0.14.72": four dot-separated numbers.
    std::string GetVersionText() const;
    // True when a connection to the address's server can be made within the
    // connect time-out (a refused address never can). Blocks while it tries.
    bool CheckConnection(const std::string& url) const;
};

// The program never runs on the Windows 9x family, whose connectivity check
// was skipped; kept so callers read as the servers' protocol expects.
inline bool IsWin9xPlatform()
{
    return false;
}
