#pragma once

#include "reports/accounting/QbRequestProcessor.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CQbxmlElement;

// A request processor for tests and trials that plays QuickBooks: it records
// every call and every request set, answers from a small company file held in
// memory, and lets a script put its own answers or failures in between.
//
// The company file keeps records by list (the request name without "QueryRq",
// "AddRq" or "ModRq": "Customer", "Account", "ItemNonInventory",
// "ItemSalesTax", "Vendor", "SalesTaxCode", "Estimate", ...). A query answers
// the records whose Name starts with the filter's name, in any case, as
// QuickBooks does, and status 1 when there is none; an add stores its fields
// with a new ListID and EditSequence, and refuses a name already in the list
// with status 3100; a mod by ListID and EditSequence replaces the fields it
// names. Every request set is parsed, so a request that is no well-formed
// qbXML fails the exchange.
class CRecordingRequestProcessor : public CQbRequestProcessor {
public:
    CRecordingRequestProcessor();
    ~CRecordingRequestProcessor() override;
    CRecordingRequestProcessor(const CRecordingRequestProcessor&) = delete;
    CRecordingRequestProcessor& operator=(const CRecordingRequestProcessor&) = delete;

    void OpenConnection(const std::string& appId, const std::string& appName, int connectionType) override;
    void BeginSession(const std::string& companyFile, int openMode) override;
    std::string ProcessRequest(const std::string& requestSet) override;
    void EndSession() override;
    void CloseConnection() override;

    // Every call in order: "OpenConnection <id> <name> <type>",
    // "BeginSession <file> <mode>", the request name of each request set
    // (such as "CustomerQueryRq"), "EndSession", "CloseConnection".
    const std::vector<std::string>& GetCalls() const { return m_calls; }
    // The request sets as sent, in order.
    const std::vector<std::string>& GetRequestTexts() const { return m_texts; }
    // The request names, in order.
    std::vector<std::string> GetRequestNames() const;
    // The first request of request set n (from 0).
    const CQbxmlElement& GetRequest(int n) const;

    // The next request of that name gets this response set instead of the
    // company file's answer; several queue up in order.
    void QueueAnswer(const std::string& requestName, std::string responseSet);
    // The next call of that name ("OpenConnection", "BeginSession", a request
    // name, ...) throws CQuickBooksError with the detail (empty: none).
    void FailAt(const std::string& callName, std::string detail = std::string());

    // Puts a record with the name (and the fields, name-value pairs) in the list.
    void AddRecord(const std::string& list, const std::string& name,
        const std::vector<std::pair<std::string, std::string>>& fields = {});
    int CountRecords(const std::string& list) const;
    // The record's field text, empty when there is no such record or field.
    std::string GetRecordField(const std::string& list, const std::string& name, const std::string& field) const;

    // A response set holding one response with the status and the records
    // (XML text of "...Ret" elements).
    static std::string MakeAnswer(const std::string& responseName, int statusCode,
        const std::string& statusMessage, const std::string& records = std::string());

private:
    void Record(const std::string& call);
    std::string AnswerFromCompany(const std::string& requestName, const CQbxmlElement& request);
    const CQbxmlElement* FindRecord(const std::string& list, const std::string& name) const;

    std::vector<std::string> m_calls;
    std::vector<std::string> m_texts;
    std::vector<std::unique_ptr<CQbxmlElement>> m_documents;
    std::vector<const CQbxmlElement*> m_requests;
    std::map<std::string, std::deque<std::string>> m_answers;
    std::map<std::string, std::deque<std::string>> m_failures;
    std::map<std::string, std::vector<std::unique_ptr<CQbxmlElement>>> m_company;
    int m_nextListId = 1;
};
