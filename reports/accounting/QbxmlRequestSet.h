#pragma once

#include "reports/accounting/QbxmlElement.h"

#include <memory>
#include <string>
#include <vector>

// What a request set does when one of its requests fails.
enum class EQbOnError { StopOnError = 0, ContinueOnError = 1, RollbackOnError = 2 };

// One qbXML request set: the country and version of the qbXML dialect, the
// on-error attribute and the requests in order. ToText gives the document
// that is handed to the request processor.
class CQbxmlRequestSet {
public:
    CQbxmlRequestSet(std::string country, int major, int minor);
    CQbxmlRequestSet(const CQbxmlRequestSet&) = delete;
    CQbxmlRequestSet& operator=(const CQbxmlRequestSet&) = delete;

    void SetOnError(EQbOnError onError) { m_onError = onError; }
    // Appends a request element (such as "CustomerQueryRq") and returns it.
    CQbxmlElement& AppendRequest(const std::string& name);
    int GetRequestCount() const { return static_cast<int>(m_requests.size()); }

    // The declaration, the qbXML version instruction ("3.0" for the US,
    // "CA3.0" and so on elsewhere) and QBXML/QBXMLMsgsRq with the requests.
    std::string ToText() const;

private:
    std::string m_country;
    int m_major = 0;
    int m_minor = 0;
    EQbOnError m_onError = EQbOnError::StopOnError;
    std::vector<std::unique_ptr<CQbxmlElement>> m_requests;
};
