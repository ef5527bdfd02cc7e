#include "reports/accounting/QbxmlRequestSet.h"

CQbxmlRequestSet::CQbxmlRequestSet(std::string country, int major, int minor)
    : m_country(std::move(country))
    , m_major(major)
    , m_minor(minor)
{
}

CQbxmlElement& CQbxmlRequestSet::AppendRequest(const std::string& name)
{
    m_requests.push_back(std::make_unique<CQbxmlElement>(name));
    return *m_requests.back();
}

std::string CQbxmlRequestSet::ToText() const
{
    static const char* const kOnError[] = { "stopOnError", "continueOnError", "rollbackOnError" };
    // The US dialect is the bare version; the others carry their country.
    const std::string prefix = m_country == "US" ? std::string() : m_country;
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"" + prefix
        + std::to_string(m_major) + "." + std::to_string(m_minor) + "\"?>\n<QBXML>\n";
    out += "  <QBXMLMsgsRq onError=\"";
    out += kOnError[static_cast<int>(m_onError)];
    out += "\">\n";
    for (const auto& request : m_requests)
        request->Write(out, 2);
    out += "  </QBXMLMsgsRq>\n</QBXML>\n";
    return out;
}
