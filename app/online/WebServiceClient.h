#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class CRequestCancel;

// One request parameter, sent as the header line key + value: the key carries
// its own colon ("UserName:") and nothing is put between the two.
struct TslRequestField {
    std::string key;
    std::string value;
};
using TslRequestFields = std::vector<TslRequestField>;

// The HTTP client of every online operation. Parameters travel as request
// header lines, answers come back as response header lines ("Key: value");
// only an upload (POST) sends a body and only ReceiveToFile keeps one.
//
// Every exchange blocks the calling thread until it is over, so a client is
// run on a worker (see CWebServiceTask) and belongs to one thread at a time.
// Only https addresses are reached, with the server's certificate and host
// name checked; plain http only to this computer (IsPermittedServiceUrl).
// A connection that cannot be made within the connect time-out, and a
// transfer that moves no byte for the stall time-out, end the exchange; so
// does a cancellation, at once. Redirects are not followed.
//
// After each exchange the state tells how it went, the raw headers hold the
// reply's status line and header lines (CR LF separated, as received) and
// the error text the message for the user. Neither the parameters nor the
// answers are ever logged.
class CWebServiceClient {
public:
    // The outcome of the last exchange.
    static constexpr std::int32_t kStateFileError = 0; // the local file to send could not be opened
    static constexpr std::int32_t kStateNoNetwork = 1; // the server could not be reached
    static constexpr std::int32_t kStateTransferError = 2; // the exchange failed or was cancelled
    static constexpr std::int32_t kStateHttpError = 4; // the server answered with a status other than 200
    static constexpr std::int32_t kStateSuccess = 5;

    static constexpr long kDefaultConnectTimeoutMs = 30000;
    static constexpr long kDefaultStallTimeoutSeconds = 60;

    CWebServiceClient();
    CWebServiceClient(const CWebServiceClient&) = delete;
    CWebServiceClient& operator=(const CWebServiceClient&) = delete;
    virtual ~CWebServiceClient();

    // A GET carrying the fields and no body. Answers the trimmed value of the
    // answer key in the reply: empty when the key is empty or missing, or
    // when the exchange failed.
    std::string SendRequest(const std::string& url, const TslRequestFields& fields, const std::string& answerKey);
    // A POST carrying the fields and the whole local file as the body,
    // streamed in 4096-byte blocks; moves UploadProgressPerMille on as it
    // sends. Answers as SendRequest.
    std::string UploadFile(const std::string& url, const TslRequestFields& fields, const std::string& answerKey,
        const std::string& localPath);
    // A GET whose reply body, when the status is 200, becomes the local file.
    // The body is written beside it first and moved into place only once it
    // is complete, so a failed download leaves an older file as it was.
    bool ReceiveToFile(const std::string& url, const TslRequestFields& fields, const std::string& answerKey,
        const std::string& localPath);

    // Finds the first occurrence of key anywhere in the header text (case
    // matters) and sets value to the rest of its line (up to a line feed or
    // a carriage return); then trims value and makes it valid UTF-8
    // (core/Utf8Text.h) without zero bytes. A key that does not occur leaves value as it was
    // (trimmed).
    static void ParseReplyLine(const std::string& headers, const std::string& key, std::string& value);

    // The error text as a dialog may show it, or the general "Unknown
    // error!" text when it is empty.
    std::string GetErrorText() const;
    std::int32_t GetState() const { return m_state; }
    std::uint32_t GetStatusCode() const { return m_statusCode; }
    const std::string& GetRawHeaders() const { return m_rawHeaders; }

    // The token that stops this client's exchanges; without one, the calling
    // thread's token (GetThreadRequestCancel) is used. Not owned.
    void SetCancel(CRequestCancel* cancel) { m_cancel = cancel; }
    void SetTimeouts(long connectTimeoutMs, long stallTimeoutSeconds);

    // Sets libcurl up for the process, once, before anything else uses it.
    static void InitTransport();

protected:
    std::int32_t m_state = kStateSuccess;
    // How many uploads share one progress run, and the per-mille progress
    // reached by those of the run already finished.
    std::int32_t m_batchCount = 1;
    std::int32_t m_progressBase = 0;
    std::uint32_t m_statusCode = 0;
    std::string m_rawHeaders;
    std::string m_errorText;

private:
    enum class Method { Get, Post };
    struct Exchange;

    std::string Run(Method method, const std::string& url, const TslRequestFields& fields,
        const std::string& answerKey, const std::string& localPath, bool receive, bool* received);
    bool PrepareFields(const TslRequestFields& fields, Exchange& exchange);
    int Transfer(Exchange& exchange);
    void Fail(std::int32_t state, std::string text);
    void SetHttpErrorText();

    void* m_multi = nullptr;
    CRequestCancel* m_cancel = nullptr;
    long m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    long m_stallTimeoutSeconds = kDefaultStallTimeoutSeconds;
};

// The per-mille progress of an upload that has sent `sent` of `length` bytes,
// one of `batchCount` uploads sharing the run, after the finished ones
// reached `base`. In 64 bits, so files over 2 GB report right.
std::int32_t ComputeUploadProgress(std::int64_t sent, std::int64_t length, std::int32_t batchCount, std::int32_t base);

// The per-mille progress (0 to 1000) of the running upload: written by the
// uploading worker, read by the progress dialog's timer.
extern std::atomic<std::int32_t> UploadProgressPerMille;
