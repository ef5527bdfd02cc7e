#pragma once

#include <exception>
#include <source_location>
#include <string>

class CActivityLogBase;
class CErrorRecord;
class CObjectList;

// Kinds of the code that failed.
constexpr int kTslKindEstimate = 0;
constexpr int kTslKindModel = 1; // the model and the command manager
constexpr int kTslKindDraw = 2; // drawing states, the plan view, the layout estimator
constexpr int kTslKindNoClass = 3;

// Severities; kTslSeverityNull asks Fill to derive one from the kind.
constexpr int kTslSeverityHigh = 0;
constexpr int kTslSeverityMid = 1;
constexpr int kTslSeverityLow = 2;
constexpr int kTslSeverityNull = 3;

constexpr unsigned int kNoErrorMessageId = 41820u; // "No error message!"

// The one process-wide error record. It is never thrown: a catch site fills
// it with what it knows and writes it to the activity log under "EXCEPTION";
// nothing reaches the user from here. It also remembers each distinct catch
// site (file name and line) once, in the order of first report, in a list it
// owns.
class CTslException {
public:
    CTslException();
    CTslException(const CTslException&) = delete;
    CTslException& operator=(const CTslException&) = delete;
    virtual ~CTslException();

    // Records one failure and returns this record, so that WriteToLog can
    // follow at once. The caught exception may be null; its message is taken
    // now, so the record stays sound after the handler ends. A severity of 3
    // becomes the kind (for kinds 0 to 2).
    CTslException* Fill(int kind, const std::string& sourcePath, int line, const std::exception* caught,
        unsigned int messageId, int severity);

    // Writes "EXCEPTION" and the report to the process-wide log (or to the
    // given one). Never throws.
    void WriteToLog();
    void WriteToLog(CActivityLogBase& log);

    // Kind text, file name, line text and message text, joined by blanks.
    std::string GetReportText();
    // The caught exception's message ("No error message!" when it gave
    // none), else the string-table text of the message id.
    std::string GetMessageText();

    // Copies the message text into the buffer, cut (at a whole UTF-8
    // character) to one less than the capacity and always terminated, and
    // returns 1; returns 0 for a null buffer or no room. The help context is
    // left untouched.
    int GetErrorMessage(char* buffer, unsigned int capacity, unsigned int* helpContext = nullptr);

    int GetKind() const { return m_kind; }
    int GetSeverity() const { return m_severity; }
    unsigned int GetMessageId() const { return m_messageId; }
    std::string GetKindText() const { return m_kindText; }
    std::string GetSeverityText() const { return m_severityText; }
    // Local time of the latest Fill, "%y%m%d%H%M%S".
    std::string GetTimeStamp() const { return m_timeStamp; }
    std::string GetSourceFileName() const;
    std::string GetLineText() const;
    bool HasCaughtException() const { return m_hasCaught; }

    // The catch site of the latest Fill (owned by the list), or null.
    CErrorRecord* GetCurrentRecord() const { return m_currentRecord; }
    // Every distinct catch site so far, as CErrorRecord pointers.
    CObjectList* GetRecordList() const { return m_records; }

private:
    void AddRecord(CErrorRecord* record);

    int m_kind = kTslKindNoClass;
    int m_severity = kTslSeverityNull;
    unsigned int m_messageId = kNoErrorMessageId;
    std::string m_kindText;
    std::string m_severityText;
    CErrorRecord* m_currentRecord = nullptr;
    std::string m_messageText;
    bool m_hasCaught = false;
    std::string m_caughtMessage;
    std::string m_timeStamp;
    CObjectList* m_records = nullptr;
};

// The one record, made on first use and destroyed at exit.
CTslException* GetTslException();

// What a catch handler does: fills the process-wide record with its kind,
// the caller's file and line, the caught exception (or none), message 41820
// and severity 3, and writes it to the activity log.
void RecordTslException(int kind, const std::exception* caught = nullptr,
    std::source_location where = std::source_location::current());
