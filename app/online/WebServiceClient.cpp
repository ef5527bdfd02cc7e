#include "app/online/WebServiceClient.h"

#include "app/online/OnlineStrings.h"
#include "app/online/OnlineText.h"
#include "app/online/RequestCancel.h"
#include "app/online/ServiceAddress.h"
#include "core/StringTable.h"
#include "core/TextCase.h"
#include "core/Utf8Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::atomic<std::int32_t> UploadProgressPerMille { 0 };

namespace {

constexpr std::size_t kBlockSize = 4096;

// A header name as HTTP allows it (a token), followed by the colon.
bool IsValidKey(const std::string& key)
{
    if (key.size() < 2 || key.back() != ':')
        return false;
    for (std::size_t i = 0; i + 1 < key.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        if (c <= 32 || c >= 127 || std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

bool IsValidValue(const std::string& value)
{
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

void RemoveAll(std::string& text, const std::string& part)
{
    if (part.empty())
        return;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// A failure before any connection to the server was made: the case the
// program reports as no network.
bool IsConnectFailure(CURLcode code, CURL* easy)
{
    if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_COULDNT_CONNECT)
        return true;
    if (code != CURLE_OPERATION_TIMEDOUT)
        return false;
    curl_off_t connected = 0;
    return curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected) == CURLE_OK && connected == 0;
}

} // namespace

std::int32_t ComputeUploadProgress(std::int64_t sent, std::int64_t length, std::int32_t batchCount, std::int32_t base)
{
    const std::int64_t whole = std::int64_t(batchCount > 0 ? batchCount : 1) * length;
    if (whole <= 0)
        return base;
    return static_cast<std::int32_t>(sent * 1000 / whole + base);
}

struct CWebServiceClient::Exchange {
    std::string url;
    bool loopback = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string replyHeaders;

    // The body sent by an upload.
    int source = -1;
    std::int64_t length = 0;
    std::int64_t sent = 0;
    std::int32_t batchCount = 1;
    std::int32_t* progressBase = nullptr;

    // The body kept by a download: written to partPath, moved to targetPath.
    bool receive = false;
    std::string targetPath;
    std::string partPath;
    int target = -1;
    bool targetFailed = false;

    ~Exchange()
    {
        if (source >= 0)
            ::close(source);
        if (target >= 0)
            ::close(target);
        curl_slist_free_all(headers);
        if (easy)
            curl_easy_cleanup(easy);
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* exchange = static_cast<Exchange*>(user);
        const std::string_view line(data, size * count);
        // An interim reply (100 Continue) is followed by the real one, whose
        // lines alone make the headers of the exchange.
        if (line.substr(0, 5) == "HTTP/")
            exchange->replyHeaders.clear();
        exchange->replyHeaders.append(line);
        return size * count;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user)
    {
        auto* exchange = static_cast<Exchange*>(user);
        const size_t bytes = size * count;
        if (!exchange->receive)
            return bytes;
        if (exchange->target < 0) {
            long status = 0;
            curl_easy_getinfo(exchange->easy, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200)
                return bytes;
            if (!exchange->OpenTarget())
                return 0;
        }
        for (size_t done = 0; done < bytes;) {
            const ssize_t written = ::write(exchange->target, data + done, bytes - done);
            if (written <= 0) {
                exchange->targetFailed = true;
                return 0;
            }
            done += static_cast<size_t>(written);
        }
        return bytes;
    }

    static size_t OnRead(char* buffer, size_t size, size_t count, void* user)
    {
        auto* exchange = static_cast<Exchange*>(user);
        const size_t room = std::min(size * count, kBlockSize);
        const ssize_t got = ::read(exchange->source, buffer, room);
        if (got < 0)
            return CURL_READFUNC_ABORT;
        if (got == 0)
            return 0;
        exchange->sent += got;
        UploadProgressPerMille.store(
            ComputeUploadProgress(exchange->sent, exchange->length, exchange->batchCount, *exchange->progressBase));
        return static_cast<size_t>(got);
    }

    bool OpenTarget()
    {
        partPath = targetPath + ".part";
        target = ::open(partPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        targetFailed = target < 0;
        return target >= 0;
    }
};

void CWebServiceClient::InitTransport()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CWebServiceClient::CWebServiceClient()
{
    InitTransport();
    m_multi = curl_multi_init();
}

CWebServiceClient::~CWebServiceClient()
{
    if (m_multi)
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void CWebServiceClient::SetTimeouts(long connectTimeoutMs, long stallTimeoutSeconds)
{
    m_connectTimeoutMs = connectTimeoutMs;
    m_stallTimeoutSeconds = stallTimeoutSeconds;
}

std::string CWebServiceClient::SendRequest(
    const std::string& url, const TslRequestFields& fields, const std::string& answerKey)
{
    return Run(Method::Get, url, fields, answerKey, std::string(), false, nullptr);
}

std::string CWebServiceClient::UploadFile(const std::string& url, const TslRequestFields& fields,
    const std::string& answerKey, const std::string& localPath)
{
    return Run(Method::Post, url, fields, answerKey, localPath, false, nullptr);
}

bool CWebServiceClient::ReceiveToFile(const std::string& url, const TslRequestFields& fields,
    const std::string& answerKey, const std::string& localPath)
{
    bool received = false;
    Run(Method::Get, url, fields, answerKey, localPath, true, &received);
    return received;
}

void CWebServiceClient::ParseReplyLine(const std::string& headers, const std::string& key, std::string& value)
{
    const std::size_t at = key.empty() ? std::string::npos : headers.find(key);
    if (at != std::string::npos) {
        value = headers.substr(at + key.size());
        // The line ends at its line feed, or at a carriage return: a bare
        // one would start another line wherever the value is shown.
        const std::size_t end = value.find_first_of("\r\n");
        if (end != std::string::npos)
            value.resize(end);
    }
    // Values are stored beside the user's own texts: a server's bytes that
    // are not UTF-8 go no further than here, nor zero bytes, which would end
    // the value early wherever it is sent back.
    std::erase(value, '\0');
    value = TrimBlanks(ToValidUtf8(value));
}

std::string CWebServiceClient::GetErrorText() const
{
    return m_errorText.empty() ? GetTslString(kUnknownErrorTextId) : ToDialogText(m_errorText);
}

void CWebServiceClient::Fail(std::int32_t state, std::string text)
{
    m_state = state;
    m_errorText = std::move(text);
}

void CWebServiceClient::SetHttpErrorText()
{
    m_errorText.clear();
    if (m_statusCode == 200)
        return;
    const std::string code = std::to_string(m_statusCode);
    const std::size_t at = m_rawHeaders.find(code);
    const std::size_t lineFeed = m_rawHeaders.find('\n');
    if (at == std::string::npos || lineFeed == std::string::npos || lineFeed <= at)
        return;
    std::string reason = m_rawHeaders.substr(at, lineFeed - at);
    RemoveAll(reason, code);
    m_errorText = TrimBlanks(reason);
}

bool CWebServiceClient::PrepareFields(const TslRequestFields& fields, Exchange& exchange)
{
    std::vector<std::string> names;
    for (const TslRequestField& field : fields) {
        if (!IsValidKey(field.key) || !IsValidValue(field.value))
            return false;
        const std::string name = field.key.substr(0, field.key.size() - 1);
        bool present = false;
        for (const std::string& other : names)
            present = present || EqualIgnoringCase(other, name);
        // A key already given is not added twice: the first value stands.
        if (present)
            continue;
        names.push_back(name);
        // An empty value is written "Key;", libcurl's form for sending "Key:"
        // with nothing after it (a bare "Key:" would remove the header).
        const std::string line = field.value.empty() ? name + ";" : field.key + field.value;
        exchange.headers = curl_slist_append(exchange.headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip before an upload's body, and no
    // form content type for it: the body is the file as it is.
    exchange.headers = curl_slist_append(exchange.headers, "Expect:");
    exchange.headers = curl_slist_append(exchange.headers, "Content-Type:");
    return true;
}

std::string CWebServiceClient::Run(Method method, const std::string& url, const TslRequestFields& fields,
    const std::string& answerKey, const std::string& localPath, bool receive, bool* received)
{
    m_state = kStateSuccess;
    m_statusCode = 0;
    m_rawHeaders.clear();
    m_errorText.clear();
    if (!IsPermittedServiceUrl(url)) {
        Fail(kStateTransferError, FillTslString(kRefusedAddressTextId, url));
        return std::string();
    }
    Exchange exchange;
    if (!PrepareFields(fields, exchange)) {
        Fail(kStateTransferError, GetTslString(kInvalidFieldTextId));
        return std::string();
    }
    if (method == Method::Post) {
        exchange.source = ::open(localPath.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (exchange.source < 0 || ::fstat(exchange.source, &info) != 0 || !S_ISREG(info.st_mode)) {
            Fail(kStateFileError, GetTslString(kUploadFileErrorTextId));
            return std::string();
        }
        exchange.length = info.st_size;
        exchange.batchCount = m_batchCount > 0 ? m_batchCount : 1;
        exchange.progressBase = &m_progressBase;
    }
    exchange.url = url;
    exchange.loopback = IsLoopbackUrl(url);
    exchange.receive = receive;
    exchange.targetPath = localPath;

    const int code = Transfer(exchange);
    CURL* easy = exchange.easy;
    m_rawHeaders = exchange.replyHeaders;
    long status = 0;
    if (easy)
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    m_statusCode = static_cast<std::uint32_t>(status);

    if (method == Method::Post && easy) {
        // libcurl reads no further than the announced length, so the file is
        // exhausted once that much was sent in a request that was started
        // (which an empty file's upload is as soon as its head went out).
        long headBytes = 0;
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &headBytes);
        if (exchange.sent == exchange.length && headBytes > 0)
            m_progressBase += 1000 / exchange.batchCount;
    }
    const bool cancelled = code == CURLE_ABORTED_BY_CALLBACK;
    if (code == CURLE_OK) {
        if (method == Method::Post)
            UploadProgressPerMille.store(m_progressBase);
        if (m_statusCode != 200) {
            m_state = kStateHttpError;
            SetHttpErrorText();
        }
    } else if (cancelled) {
        Fail(kStateTransferError, GetTslString(kCancelledTextId));
    } else if (easy && IsConnectFailure(static_cast<CURLcode>(code), easy)) {
        Fail(kStateNoNetwork, GetTslString(kNetworkTimeoutTextId));
    } else {
        std::string text = exchange.errorBuffer[0] ? std::string(exchange.errorBuffer)
                                                   : std::string(curl_easy_strerror(static_cast<CURLcode>(code)));
        if (exchange.targetFailed)
            text = std::string(curl_easy_strerror(CURLE_WRITE_ERROR)) + ": " + exchange.partPath;
        RemoveAll(text, "\r\n");
        Fail(kStateTransferError, TrimBlanks(text));
    }

    if (receive) {
        bool kept = false;
        if (m_state == kStateSuccess) {
            // A reply of 200 without a body still makes the (empty) file.
            if (exchange.target >= 0 || exchange.OpenTarget()) {
                kept = ::close(exchange.target) == 0;
                exchange.target = -1;
                kept = kept && std::rename(exchange.partPath.c_str(), localPath.c_str()) == 0;
            }
            if (!kept)
                Fail(kStateTransferError, std::string(curl_easy_strerror(CURLE_WRITE_ERROR)) + ": " + localPath);
        }
        if (!kept && !exchange.partPath.empty()) {
            if (exchange.target >= 0) {
                ::close(exchange.target);
                exchange.target = -1;
            }
            ::unlink(exchange.partPath.c_str());
        }
        if (received)
            *received = kept;
    }

    std::string value;
    if (m_state == kStateSuccess && !answerKey.empty())
        ParseReplyLine(m_rawHeaders, answerKey, value);
    return value;
}

int CWebServiceClient::Transfer(Exchange& exchange)
{
    CURLM* multi = static_cast<CURLM*>(m_multi);
    exchange.easy = curl_easy_init();
    CURL* easy = exchange.easy;
    if (!multi || !easy)
        return CURLE_FAILED_INIT;
    curl_easy_setopt(easy, CURLOPT_URL, exchange.url.c_str());
    // The proxy of the environment serves the outside servers; this
    // computer's own addresses are never sent through it.
    if (exchange.loopback)
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, exchange.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // HTTP/1.1 keeps the status line's reason phrase and the header names as
    // the server wrote them, which the replies are read by.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, m_connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, m_stallTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.headers);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
    if (exchange.source >= 0) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(exchange.length));
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Exchange::OnRead);
        curl_easy_setopt(easy, CURLOPT_READDATA, &exchange);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    CRequestCancel* cancel = m_cancel ? m_cancel : GetThreadRequestCancel();
    if (cancel && cancel->IsCancelled())
        return CURLE_ABORTED_BY_CALLBACK;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        return CURLE_FAILED_INIT;
    if (cancel)
        cancel->SetWaker([multi] { curl_multi_wakeup(multi); });
    CURLcode result = CURLE_OK;
    for (;;) {
        if (cancel && cancel->IsCancelled()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
                    result = message->data.result;
            }
            break;
        }
        // Wakes for the sockets, curl's own timers (the time-outs) and Cancel.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    if (cancel)
        cancel->SetWaker(nullptr);
    curl_multi_remove_handle(multi, easy);
    return result;
}
