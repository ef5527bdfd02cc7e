#include "app/online/OnlineStrings.h"
#include "app/online/ServiceAddress.h"
#include "app/online/WebServiceClient.h"
#include "app/online/WebServiceTask.h"
#include "app/online/LoopbackServer.h"
#include "core/StringTable.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <filesystem>
#include <thread>
#include <fstream>
#include <mutex>

namespace {

struct ReplyLineCase {
    const char* name;
    const char* headers;
    const char* key;
    const char* before;
    const char* expected;
};

constexpr ReplyLineCase kReplyLines[] = {
    { "InnerBlanksKept", "HTTP/1.1 200 OK\r\nSessionID: abc 123 \r\nUserID: 7\r\n\r\n", "SessionID:", "", "abc 123" },
    { "BlankAfterColon", "HTTP/1.1 200 OK\r\nResult: 1\r\n\r\n", "Result:", "", "1" },
    { "MissingKeyKeepsValue", "HTTP/1.1 200 OK\r\nResult: 1\r\n\r\n", "UserID:", " 42 ", "42" },
    { "MissingKeyWithoutValue", "HTTP/1.1 200 OK\r\n\r\n", "Result:", "", "" },
    { "FirstOccurrenceInsideAnotherName", "HTTP/1.1 200 OK\r\nXResult: 2\r\nResult: 1\r\n\r\n", "Result:", "", "2" },
    { "CaseMatters", "HTTP/1.1 200 OK\r\nresult: 2\r\nResult: 1\r\n\r\n", "Result:", "", "1" },
    { "LastLineWithoutLineFeed", "HTTP/1.1 200 OK\r\nResult: OK ", "Result:", "", "OK" },
    { "BareLineFeedKeepsLastCharacter", "HTTP/1.1 200 OK\nResult: OK\nUserID: 7\n", "Result:", "", "OK" },
    { "EmptyValueStaysOnItsLine", "HTTP/1.1 200 OK\nResult:\nUserID: 7\n", "Result:", "x", "" },
    { "NotUtf8AndABareCarriageReturn", "HTTP/1.1 200 OK\r\nError: M\xFCller\rSessionID: x\r\n", "Error:", "",
        "M\xEF\xBF\xBDller" },
};

class ReplyLineTest : public testing::TestWithParam<ReplyLineCase> {};

TEST_P(ReplyLineTest, TakesTheRestOfTheKeysLine)
{
    const ReplyLineCase& c = GetParam();
    std::string value = c.before;
    CWebServiceClient::ParseReplyLine(c.headers, c.key, value);
    EXPECT_EQ(value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyLineTest, testing::ValuesIn(kReplyLines),
    [](const testing::TestParamInfo<ReplyLineCase>& info) { return std::string(info.param.name); });

struct AddressCase {
    const char* name;
    const char* url;
    bool permitted;
};

constexpr AddressCase kAddresses[] = {
    { "HttpsAnyHost", "https://ws.example.com/Tsl5WS/", true },
    { "HttpLoopback", "http://127.0.0.1:8080/x", true },
    { "HttpLoopbackRange", "http://127.5.6.7/x", true },
    { "HttpLocalhost", "http://LocalHost/x", true },
    { "HttpIpv6Loopback", "http://[::1]:99/x", true },
    { "HttpOtherHost", "http://example.com/Tsl5WS/", false },
    { "HttpHostStartingWithLoopbackDigits", "http://127.0.0.1.example.com/", false },
    { "OtherScheme", "ftp://127.0.0.1/x", false },
    { "FileScheme", "file:///etc/passwd", false },
    { "NoScheme", "ws.example.com/Tsl5WS/", false },
    { "Empty", "", false },
};

class ServiceAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(ServiceAddressTest, OnlyHttpsOrLoopbackHttp)
{
    EXPECT_EQ(IsPermittedServiceUrl(GetParam().url), GetParam().permitted);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ServiceAddressTest, testing::ValuesIn(kAddresses),
    [](const testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// A client whose batch of uploads the test sets, as the account client does.
class CBatchClient : public CWebServiceClient {
public:
    void SetBatch(std::int32_t count)
    {
        m_batchCount = count;
        m_progressBase = 0;
    }
    std::int32_t ProgressBase() const { return m_progressBase; }
};

class WebServiceClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        httplib::Server& server = m_server.Server();
        server.Get("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lastRequest = request;
            response.set_header("Result", "1");
            response.set_header("SessionID", "abc 123 ");
            response.set_content("ignored body", "text/plain");
        });
        server.Post("/upload", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lastRequest = request;
            response.set_header("Result", "OK");
        });
        server.Get("/busy", [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
        server.Get("/file", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<tsl5_411/>", "text/xml");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_release.wait_for(lock, std::chrono::seconds(20), [this] { return m_released; });
            response.set_header("Result", "late");
        });
        m_server.Start();
    }
    void TearDown() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
        m_server.Stop();
    }

    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = (m_folder.Path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    httplib::Request LastRequest()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastRequest;
    }

    CLoopbackServer m_server;
    CTempFolder m_folder { "tsl-online" };
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
    httplib::Request m_lastRequest;
};

TEST_F(WebServiceClientTest, SendsFieldsAsHeaderLinesAndReadsTheAnswers)
{
    CWebServiceClient client;
    const std::string answer = client.SendRequest(m_server.Url("/echo"),
        { { "UserName:", "smith" }, { "Domain:", "" }, { "UserName:", "second" }, { "Password:", "p w" } },
        "SessionID:");
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateSuccess);
    EXPECT_EQ(answer, "abc 123");
    std::string result;
    CWebServiceClient::ParseReplyLine(client.GetRawHeaders(), "Result:", result);
    EXPECT_EQ(result, "1");
    EXPECT_EQ(client.GetRawHeaders().rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_EQ(client.GetErrorText(), "Unknown error! Please contact our customer service representatives.");

    const httplib::Request request = LastRequest();
    EXPECT_EQ(request.get_header_value("UserName"), "smith");
    EXPECT_EQ(request.get_header_value_count("UserName"), 1u);
    EXPECT_EQ(request.get_header_value("Password"), "p w");
}

// Captures the head of one request as it arrives on the wire, which the HTTP
// server would parse away (it drops header lines with no value).
std::string CaptureRequestHead(const std::function<void(const std::string& url)>& send)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return std::string();
    }
    std::string head;
    std::thread server([listener, &head] {
        const int connection = ::accept(listener, nullptr, nullptr);
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
        ::send(connection, reply, sizeof reply - 1, MSG_NOSIGNAL);
        ::close(connection);
    });
    send("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/login.asp");
    server.join();
    ::close(listener);
    return head;
}

TEST(WebServiceClientWireTest, HeaderLinesAreKeyAndValueAsGiven)
{
    CWebServiceClient client;
    const std::string head = CaptureRequestHead([&client](const std::string& url) {
        client.SendRequest(url, { { "UserName:", "smith" }, { "Domain:", "" }, { "SessionID:", "a b" } }, "Result:");
    });
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateSuccess);
    EXPECT_EQ(head.rfind("GET /login.asp HTTP/1.1\r\n", 0), 0u) << head;
    EXPECT_NE(head.find("\r\nUserName:smith\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nDomain:\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nSessionID:a b\r\n"), std::string::npos) << head;
}

TEST_F(WebServiceClientTest, RefusesALineBreakInAValue)
{
    CWebServiceClient client;
    client.SendRequest(m_server.Url("/echo"), { { "UserName:", "smith\r\nX-Injected: 1" } }, "Result:");
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateTransferError);
    EXPECT_EQ(client.GetErrorText(), GetTslString(kInvalidFieldTextId));
    EXPECT_FALSE(LastRequest().has_header("UserName"));
}

TEST_F(WebServiceClientTest, ServiceUnavailableGivesHttpStateAndReason)
{
    CWebServiceClient client;
    EXPECT_EQ(client.SendRequest(m_server.Url("/busy"), {}, "Result:"), "");
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateHttpError);
    EXPECT_EQ(client.GetStatusCode(), 503u);
    EXPECT_EQ(client.GetErrorText(), "Service Unavailable");
}

TEST_F(WebServiceClientTest, UnreachableServerIsNoNetwork)
{
    const std::string url = m_server.Url("/echo");
    m_server.Stop();
    CWebServiceClient client;
    client.SendRequest(url, {}, "Result:");
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateNoNetwork);
    EXPECT_EQ(client.GetErrorText(), "Network timeout! Make sure network is available and try again!");
}

TEST_F(WebServiceClientTest, HttpToAnotherHostIsNeverSent)
{
    CWebServiceClient client;
    client.SendRequest("http://example.com/Tsl5WS/login.asp", { { "Password:", "secret" } }, "Result:");
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateTransferError);
    EXPECT_NE(client.GetErrorText().find("http://example.com/Tsl5WS/login.asp"), std::string::npos);
}

TEST_F(WebServiceClientTest, UploadsTheFileAndSharesProgressOverTheBatch)
{
    const std::string body(10000, 'x');
    const std::string files[] = { WriteFile("a.png", body), WriteFile("empty.png", ""), WriteFile("c.tsl", "<project/>") };
    CBatchClient client;
    client.SetBatch(3);
    const std::int32_t expected[] = { 333, 666, 999 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client.UploadFile(m_server.Url("/upload"), { { "FileName:", "f" } }, "Result:", files[i]), "OK");
        EXPECT_EQ(client.GetState(), CWebServiceClient::kStateSuccess);
        EXPECT_EQ(UploadProgressPerMille.load(), expected[i]);
        EXPECT_EQ(client.ProgressBase(), expected[i]);
        const httplib::Request request = LastRequest();
        EXPECT_EQ(request.body, ReadFile(files[i]));
        EXPECT_EQ(request.get_header_value("Content-Length"), std::to_string(ReadFile(files[i]).size()));
        EXPECT_FALSE(request.has_header("Content-Type"));
    }
}

TEST_F(WebServiceClientTest, UploadOfAMissingFileSendsNothing)
{
    CWebServiceClient client;
    EXPECT_EQ(client.UploadFile(m_server.Url("/upload"), {}, "Result:", (m_folder.Path() / "none").string()), "");
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateFileError);
    EXPECT_EQ(client.GetErrorText(), "Error saving files into sub directory!");
    EXPECT_TRUE(LastRequest().method.empty());
}

TEST(UploadProgressTest, ComputedIn64Bits)
{
    const std::int64_t threeGigabytes = std::int64_t(3) << 30;
    EXPECT_EQ(ComputeUploadProgress(threeGigabytes / 2, threeGigabytes, 1, 0), 500);
    EXPECT_EQ(ComputeUploadProgress(threeGigabytes, threeGigabytes, 2, 500), 1000);
    EXPECT_EQ(ComputeUploadProgress(0, 0, 3, 333), 333);
}

TEST_F(WebServiceClientTest, ReceivesTheBodyIntoTheFileOnlyOnSuccess)
{
    const std::string path = WriteFile("url.xml", "old");
    CWebServiceClient client;
    EXPECT_FALSE(client.ReceiveToFile(m_server.Url("/missing"), {}, "", path));
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateHttpError);
    EXPECT_EQ(client.GetErrorText(), "Not Found");
    EXPECT_EQ(ReadFile(path), "old");

    EXPECT_TRUE(client.ReceiveToFile(m_server.Url("/file"), {}, "", path));
    EXPECT_EQ(ReadFile(path), "<tsl5_411/>");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(WebServiceClientTest, HttpsWithAnUntrustedCertificateIsRefused)
{
    CLoopbackServer secure(TSL_ONLINE_TEST_DATA "/selfsigned-cert.pem", TSL_ONLINE_TEST_DATA "/selfsigned-key.pem");
    ASSERT_TRUE(secure.Server().is_valid());
    std::atomic<bool> reached = false;
    secure.Server().Get("/login.asp", [&reached](const httplib::Request&, httplib::Response& response) {
        reached = true;
        response.set_header("Result", "1");
    });
    secure.Start();

    CWebServiceClient client;
    client.SendRequest(secure.Url("/login.asp"), { { "Password:", "p" } }, "Result:");
    secure.Stop();
    EXPECT_EQ(client.GetState(), CWebServiceClient::kStateTransferError);
    EXPECT_NE(client.GetErrorText().find("certificate"), std::string::npos) << client.GetErrorText();
    EXPECT_FALSE(reached);
}

// Runs one request on a task and spins the GUI event loop until it is
// delivered, counting the timer ticks the window got meanwhile.
struct TaskOutcome {
    std::int32_t state = -1;
    std::string error;
    qint64 elapsedMs = 0;
    int ticks = 0;
};

TaskOutcome RunOnTask(const std::string& url, long stallSeconds, int cancelAfterMs)
{
    TaskOutcome outcome;
    CWebServiceTask task;
    QEventLoop loop;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&outcome] { ++outcome.ticks; });
    ticker.start(20);
    QElapsedTimer clock;
    clock.start();
    task.Run<std::pair<std::int32_t, std::string>>(
        [url, stallSeconds](CRequestCancel&) {
            CWebServiceClient client;
            client.SetTimeouts(2000, stallSeconds);
            client.SendRequest(url, {}, "Result:");
            return std::make_pair(client.GetState(), client.GetErrorText());
        },
        [&](std::pair<std::int32_t, std::string> result) {
            outcome.state = result.first;
            outcome.error = result.second;
            outcome.elapsedMs = clock.elapsed();
            loop.quit();
        });
    if (cancelAfterMs >= 0)
        QTimer::singleShot(cancelAfterMs, [&task] { task.Cancel(); });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    return outcome;
}

TEST_F(WebServiceClientTest, StalledServerHitsTheTimeOutWhileTheWindowStaysResponsive)
{
    const TaskOutcome outcome = RunOnTask(m_server.Url("/stall"), 1, -1);
    EXPECT_EQ(outcome.state, CWebServiceClient::kStateTransferError);
    EXPECT_NE(outcome.error.find("too slow"), std::string::npos) << outcome.error;
    EXPECT_GE(outcome.elapsedMs, 900);
    EXPECT_LT(outcome.elapsedMs, 5000);
    // The GUI thread kept running its timer all along.
    EXPECT_GE(outcome.ticks, static_cast<int>(outcome.elapsedMs / 20 / 2));
}

TEST_F(WebServiceClientTest, CancelEndsAStalledRequestAtOnce)
{
    const TaskOutcome outcome = RunOnTask(m_server.Url("/stall"), 60, 100);
    EXPECT_EQ(outcome.state, CWebServiceClient::kStateTransferError);
    EXPECT_EQ(outcome.error, GetTslString(kCancelledTextId));
    EXPECT_LT(outcome.elapsedMs, 1500);
}

TEST_F(WebServiceClientTest, DestroyingARunningTaskCancelsAndJoinsIt)
{
    QElapsedTimer clock;
    clock.start();
    bool delivered = false;
    {
        CWebServiceTask task;
        task.Run<int>(
            [url = m_server.Url("/stall")](CRequestCancel&) {
                CWebServiceClient client;
                client.SendRequest(url, {}, "Result:");
                return client.GetState();
            },
            [&delivered](int) { delivered = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
    EXPECT_LT(clock.elapsed(), 1500);
}

} // namespace
