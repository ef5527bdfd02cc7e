#pragma once

#include <memory>
#include <string>
#include <vector>

class CQbxmlElement;

// The first response of a qbXML response set: its element name (such as
// "CustomerQueryRs"), status code, severity and message, and the records it
// returned (its child elements whose names end in "Ret").
class CQbxmlResponse {
public:
    // Reads the response set. Text that is no qbXML response set (no
    // QBXML/QBXMLMsgsRs, no response in it, or a status code that is no
    // number) throws CQuickBooksError with a detail saying so.
    static CQbxmlResponse Parse(const std::string& text);

    const std::string& GetName() const { return m_name; }
    int GetStatusCode() const { return m_statusCode; }
    const std::string& GetStatusSeverity() const { return m_statusSeverity; }
    const std::string& GetStatusMessage() const { return m_statusMessage; }
    // The returned records; empty when the response holds none.
    const std::vector<const CQbxmlElement*>& GetRecords() const { return m_records; }

private:
    std::shared_ptr<CQbxmlElement> m_root;
    std::string m_name;
    int m_statusCode = 0;
    std::string m_statusSeverity;
    std::string m_statusMessage;
    std::vector<const CQbxmlElement*> m_records;
};
