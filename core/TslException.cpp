#include "core/TslException.h"

#include "core/ActivityLog.h"
#include "core/ErrorRecord.h"
#include "core/ObjectList.h"
#include "core/StringTable.h"

#include <cstring>
#include <ctime>

namespace {

const char* const kKindNames[] = { "Estimate", "Model", "Draw", "No class" };
const char* const kSeverityNames[] = { "High", "Mid", "Low", "Null" };

// Class-library messages were read into a buffer of 512 characters.
constexpr size_t kCaughtMessageLimit = 511;

// The longest prefix of at most limit bytes that does not split a UTF-8
// character.
size_t Utf8PrefixLength(const std::string& text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u)
        --length;
    return length;
}

std::string LocalTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts {};
    ::localtime_r(&now, &parts);
    char text[32];
    if (std::strftime(text, sizeof(text), "%y%m%d%H%M%S", &parts) == 0)
        return std::string();
    return text;
}

} // namespace

CTslException::CTslException()
    : m_records(CreateObjectList())
{
}

CTslException::~CTslException()
{
    if (m_records != nullptr) {
        const int count = m_records->GetCount();
        for (int i = 0; i < count; ++i)
            delete static_cast<CErrorRecord*>(m_records->GetAt(i));
        DestroyObjectList(m_records);
    }
}

CTslException* CTslException::Fill(int kind, const std::string& sourcePath, int line,
    const std::exception* caught, unsigned int messageId, int severity)
{
    m_kind = kind;
    m_severity = severity;
    m_messageId = messageId;
    // Called from catch handlers, perhaps after an allocation failed: without
    // memory for the site the report simply goes without a file and line.
    try {
        m_currentRecord = new CErrorRecord(sourcePath, line);
    } catch (...) {
        m_currentRecord = nullptr;
    }
    m_hasCaught = caught != nullptr;
    m_caughtMessage.clear();
    if (caught != nullptr) {
        const char* what = caught->what();
        if (what != nullptr) {
            m_caughtMessage = what;
            m_caughtMessage.resize(Utf8PrefixLength(m_caughtMessage, kCaughtMessageLimit));
        }
    }
    m_messageText.clear();
    m_timeStamp.clear();
    m_kindText.clear();
    m_severityText.clear();
    if (m_severity == kTslSeverityNull && m_kind >= kTslKindEstimate && m_kind <= kTslKindDraw)
        m_severity = m_kind;
    if (m_kind >= 0 && m_kind <= 3)
        m_kindText = kKindNames[m_kind];
    if (m_severity >= 0 && m_severity <= 3)
        m_severityText = kSeverityNames[m_severity];
    m_timeStamp = LocalTimeStamp();
    AddRecord(m_currentRecord);
    return this;
}

void CTslException::AddRecord(CErrorRecord* record)
{
    if (record == nullptr)
        return;
    if (m_records == nullptr) {
        m_records = CreateObjectList();
        if (m_records == nullptr) {
            // Nowhere to keep it: drop the site rather than leak it.
            delete record;
            m_currentRecord = nullptr;
            return;
        }
        m_records->Add(record);
        return;
    }
    const int count = m_records->GetCount();
    for (int i = 0; i < count; ++i) {
        auto* known = static_cast<CErrorRecord*>(m_records->GetAt(i));
        if (known != nullptr && known->IsSamePlace(record)) {
            m_currentRecord = known;
            delete record;
            return;
        }
    }
    m_records->Add(record);
}

void CTslException::WriteToLog()
{
    try {
        WriteToLog(*GetActivityLog());
    } catch (...) {
        // Reporting a failure must never cause one.
    }
}

void CTslException::WriteToLog(CActivityLogBase& log)
{
    try {
        log.WriteEntry(kLogException, GetReportText());
    } catch (...) {
        // Reporting a failure must never cause one.
    }
}

std::string CTslException::GetReportText()
{
    return m_kindText + " " + GetSourceFileName() + " " + GetLineText() + " " + GetMessageText();
}

std::string CTslException::GetMessageText()
{
    if (m_hasCaught)
        m_messageText = m_caughtMessage.empty() ? GetTslString(kNoErrorMessageId) : m_caughtMessage;
    else
        m_messageText = GetTslString(m_messageId);
    return m_messageText;
}

int CTslException::GetErrorMessage(char* buffer, unsigned int capacity, unsigned int* /*helpContext*/)
{
    if (buffer == nullptr || capacity == 0)
        return 0;
    const std::string text = GetMessageText();
    const size_t length = Utf8PrefixLength(text, capacity - 1u);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return 1;
}

std::string CTslException::GetSourceFileName() const
{
    return m_currentRecord == nullptr ? std::string() : m_currentRecord->GetFileName();
}

std::string CTslException::GetLineText() const
{
    return m_currentRecord == nullptr ? std::string() : m_currentRecord->GetLineText();
}

CTslException* GetTslException()
{
    static CTslException record;
    return &record;
}

void RecordTslException(int kind, const std::exception* caught, std::source_location where)
{
    try {
        GetTslException()
            ->Fill(kind, where.file_name(), static_cast<int>(where.line()), caught, kNoErrorMessageId,
                kTslSeverityNull)
            ->WriteToLog();
    } catch (...) {
        // Called from catch handlers: nothing may escape.
    }
}
