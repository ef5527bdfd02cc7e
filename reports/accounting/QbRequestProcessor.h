#pragma once

#include <string>

// Connection type of OpenConnection: QuickBooks on this computer.
constexpr int kQbConnectLocal = 1;
// Open mode of BeginSession: single-user or multi-user, whichever is open.
constexpr int kQbOpenModeDoNotCare = 2;

// The door to QuickBooks: one connection, one session with the company file,
// and qbXML request sets in, qbXML response sets out. Every call blocks until
// the other side answers. Every failure throws CQuickBooksError; a call
// returns only when it did what it says. The processor keeps nothing of one
// request for the next beyond what its own exchange needs.
class CQbRequestProcessor {
public:
    virtual ~CQbRequestProcessor() = default;

    virtual void OpenConnection(const std::string& appId, const std::string& appName, int connectionType) = 0;
    // An empty company file means the one open in QuickBooks.
    virtual void BeginSession(const std::string& companyFile, int openMode) = 0;
    // One whole qbXML request set (UTF-8 text); returns the response set.
    virtual std::string ProcessRequest(const std::string& requestSet) = 0;
    virtual void EndSession() = 0;
    virtual void CloseConnection() = 0;
};
