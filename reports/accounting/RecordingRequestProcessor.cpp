#include "reports/accounting/RecordingRequestProcessor.h"

#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/QbxmlParser.h"
#include "reports/accounting/QuickBooksError.h"

#include <cctype>
#include <stdexcept>

namespace {

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWithAnyCase(const std::string& text, const std::string& head)
{
    if (text.size() < head.size())
        return false;
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(head[i])))
            return false;
    }
    return true;
}

bool SameAnyCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && StartsWithAnyCase(a, b);
}

void CopyChildren(const CQbxmlElement& from, CQbxmlElement& into)
{
    for (const auto& child : from.GetChildren()) {
        CQbxmlElement& copy = into.AddChild(child->GetName());
        copy.SetText(child->GetText());
        CopyChildren(*child, copy);
    }
}

void SetField(CQbxmlElement& record, const std::string& name, const std::string& text)
{
    for (const auto& child : record.GetChildren()) {
        if (child->GetName() == name) {
            child->SetText(text);
            return;
        }
    }
    record.AddText(name, text);
}

} // namespace

CRecordingRequestProcessor::CRecordingRequestProcessor() = default;
CRecordingRequestProcessor::~CRecordingRequestProcessor() = default;

void CRecordingRequestProcessor::Record(const std::string& call)
{
    m_calls.push_back(call);
    const std::string name = call.substr(0, call.find(' '));
    auto failure = m_failures.find(name);
    if (failure != m_failures.end() && !failure->second.empty()) {
        std::string detail = std::move(failure->second.front());
        failure->second.pop_front();
        throw CQuickBooksError(kQbErrorFailed, std::move(detail));
    }
}

void CRecordingRequestProcessor::OpenConnection(
    const std::string& appId, const std::string& appName, int connectionType)
{
    Record("OpenConnection " + appId + " " + appName + " " + std::to_string(connectionType));
}

void CRecordingRequestProcessor::BeginSession(const std::string& companyFile, int openMode)
{
    Record("BeginSession " + companyFile + " " + std::to_string(openMode));
}

void CRecordingRequestProcessor::EndSession()
{
    Record("EndSession");
}

void CRecordingRequestProcessor::CloseConnection()
{
    Record("CloseConnection");
}

std::string CRecordingRequestProcessor::ProcessRequest(const std::string& requestSet)
{
    std::unique_ptr<CQbxmlElement> document = CQbxmlParser::Parse(requestSet);
    const CQbxmlElement* messages = document->FindChild("QBXMLMsgsRq");
    if (document->GetName() != "QBXML" || !messages || messages->GetChildren().empty())
        throw CQuickBooksError(kQbErrorFailed, "not a qbXML request set");
    const CQbxmlElement& request = *messages->GetChildren().front();
    m_texts.push_back(requestSet);
    m_requests.push_back(&request);
    m_documents.push_back(std::move(document));
    Record(request.GetName());

    auto queued = m_answers.find(request.GetName());
    if (queued != m_answers.end() && !queued->second.empty()) {
        std::string answer = std::move(queued->second.front());
        queued->second.pop_front();
        return answer;
    }
    return AnswerFromCompany(request.GetName(), request);
}

std::string CRecordingRequestProcessor::AnswerFromCompany(
    const std::string& requestName, const CQbxmlElement& request)
{
    const auto kindOf = [&](const char* tail) {
        return requestName.substr(0, requestName.size() - std::char_traits<char>::length(tail));
    };
    if (EndsWith(requestName, "QueryRq")) {
        const std::string list = kindOf("QueryRq");
        const CQbxmlElement* filter = request.FindChild("NameFilter");
        const std::string wanted = filter ? filter->GetChildText("Name") : std::string();
        std::string records;
        for (const auto& record : m_company[list]) {
            if (StartsWithAnyCase(record->GetChildText("Name"), wanted))
                record->Write(records, 3);
        }
        if (records.empty())
            return MakeAnswer(list + "QueryRs", 1, "A query request did not find a matching object in QuickBooks");
        return MakeAnswer(list + "QueryRs", 0, "Status OK", records);
    }
    if (EndsWith(requestName, "AddRq")) {
        const std::string list = kindOf("AddRq");
        const CQbxmlElement* fields = request.FindChild(list + "Add");
        const std::string name = fields ? fields->GetChildText("Name") : std::string();
        if (!name.empty() && FindRecord(list, name)) {
            return MakeAnswer(list + "AddRs", 3100,
                "The name \"" + name + "\" of the list element is already in use.");
        }
        auto record = std::make_unique<CQbxmlElement>(list + "Ret");
        record->AddText("ListID", std::to_string(0x80000000 + m_nextListId++) + "-1");
        record->AddText("EditSequence", "1");
        if (fields)
            CopyChildren(*fields, *record);
        std::string text;
        record->Write(text, 3);
        m_company[list].push_back(std::move(record));
        return MakeAnswer(list + "AddRs", 0, "Status OK", text);
    }
    if (EndsWith(requestName, "ModRq")) {
        const std::string list = kindOf("ModRq");
        const CQbxmlElement* fields = request.FindChild(list + "Mod");
        const std::string listId = fields ? fields->GetChildText("ListID") : std::string();
        for (const auto& record : m_company[list]) {
            if (record->GetChildText("ListID") != listId)
                continue;
            const std::string sequence = record->GetChildText("EditSequence");
            if (fields->GetChildText("EditSequence") != sequence)
                return MakeAnswer(list + "ModRs", 3200, "The provided edit sequence is out-of-date.");
            for (const auto& field : fields->GetChildren()) {
                if (field->GetName() != "ListID" && field->GetName() != "EditSequence")
                    SetField(*record, field->GetName(), field->GetText());
            }
            SetField(*record, "EditSequence", std::to_string(std::stoi(sequence) + 1));
            std::string text;
            record->Write(text, 3);
            return MakeAnswer(list + "ModRs", 0, "Status OK", text);
        }
        return MakeAnswer(list + "ModRs", 3120, "Object \"" + listId + "\" specified in the request cannot be found.");
    }
    return MakeAnswer(requestName.substr(0, requestName.size() - 1) + "s", 1010, "Unsupported request");
}

const CQbxmlElement* CRecordingRequestProcessor::FindRecord(const std::string& list, const std::string& name) const
{
    const auto records = m_company.find(list);
    if (records == m_company.end())
        return nullptr;
    for (const auto& record : records->second) {
        if (SameAnyCase(record->GetChildText("Name"), name))
            return record.get();
    }
    return nullptr;
}

std::vector<std::string> CRecordingRequestProcessor::GetRequestNames() const
{
    std::vector<std::string> names;
    for (const CQbxmlElement* request : m_requests)
        names.push_back(request->GetName());
    return names;
}

const CQbxmlElement& CRecordingRequestProcessor::GetRequest(int n) const
{
    return *m_requests.at(static_cast<std::size_t>(n));
}

void CRecordingRequestProcessor::QueueAnswer(const std::string& requestName, std::string responseSet)
{
    m_answers[requestName].push_back(std::move(responseSet));
}

void CRecordingRequestProcessor::FailAt(const std::string& callName, std::string detail)
{
    m_failures[callName].push_back(std::move(detail));
}

void CRecordingRequestProcessor::AddRecord(const std::string& list, const std::string& name,
    const std::vector<std::pair<std::string, std::string>>& fields)
{
    auto record = std::make_unique<CQbxmlElement>(list + "Ret");
    record->AddText("ListID", std::to_string(0x80000000 + m_nextListId++) + "-1");
    record->AddText("EditSequence", "1");
    record->AddText("Name", name);
    for (const auto& field : fields)
        record->AddText(field.first, field.second);
    m_company[list].push_back(std::move(record));
}

int CRecordingRequestProcessor::CountRecords(const std::string& list) const
{
    const auto records = m_company.find(list);
    return records == m_company.end() ? 0 : static_cast<int>(records->second.size());
}

std::string CRecordingRequestProcessor::GetRecordField(
    const std::string& list, const std::string& name, const std::string& field) const
{
    const CQbxmlElement* record = FindRecord(list, name);
    return record ? record->GetChildText(field) : std::string();
}

std::string CRecordingRequestProcessor::MakeAnswer(
    const std::string& responseName, int statusCode, const std::string& statusMessage, const std::string& records)
{
    const char* severity = statusCode == 0 || statusCode == 1 ? "Info" : statusCode < 1000 ? "Warn" : "Error";
    std::string out = "<?xml version=\"1.0\" ?>\n<QBXML>\n  <QBXMLMsgsRs>\n    <" + responseName
        + " statusCode=\"" + std::to_string(statusCode) + "\" statusSeverity=\"" + severity
        + "\" statusMessage=\"" + EscapeQbxmlText(statusMessage, true) + "\">\n";
    out += records;
    out += "    </" + responseName + ">\n  </QBXMLMsgsRs>\n</QBXML>\n";
    return out;
}
