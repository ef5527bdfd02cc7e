#include "WTCommon/DebugTrace.h"
#include "WTCommon/Ipc.h"
#include "support/FakeTabletService.h"
#include "support/WtTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

enum class Transport { Pipe, Tcp };

Bytes Request(std::initializer_list<uint8_t> bytes)
{
    return Bytes(bytes);
}

Bytes Contents(const AVIpcBuffer& buffer)
{
    return Bytes(buffer.Data(), buffer.Data() + buffer.Length());
}

std::chrono::milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The fake service serves both transports; the settings choose one of them.
class TransportFixture {
protected:
    CWtTestEnvironment m_env;
    CFakeTabletService m_service;
    std::string m_pipePath = (m_env.Root() / "run/AVWTClientPipe").string();

    void Configure(Transport transport)
    {
        ASSERT_TRUE(m_service.StartPipe(m_pipePath));
        ASSERT_TRUE(m_service.StartTcp());
        WriteSettings(transport, m_service.TcpPort());
    }
    void WriteSettings(Transport transport, uint16_t port)
    {
        CWtTestEnvironment::WriteFile(m_env.UserFile(),
            std::string("[Preferences]\nWintabPipeSupport=") + (transport == Transport::Pipe ? "1" : "0")
                + "\nWintabPortTCP=" + std::to_string(port) + "\n");
    }
    static std::unique_ptr<AVIpcHandler> Connected(uint32_t replyTimeoutMs = kIpcReplyTimeoutMs)
    {
        auto handler = std::make_unique<AVIpcHandler>(CreateIpcDriver());
        handler->GetIpcDriver()->SetReplyTimeout(replyTimeoutMs);
        handler->Connect();
        return handler;
    }
    static bool Exchange(AVIpcHandler& handler, const Bytes& request, int32_t awaited, AVIpcBuffer& buffer)
    {
        buffer.Assign(request.data(), static_cast<uint32_t>(request.size()));
        return handler.Transact(buffer, awaited);
    }
};

class TransportTest : public TransportFixture, public ::testing::TestWithParam<Transport> {
protected:
    void SetUp() override { Configure(GetParam()); }
    bool IsTcp() const { return GetParam() == Transport::Tcp; }
};

std::string TransportName(const ::testing::TestParamInfo<Transport>& info)
{
    return info.param == Transport::Pipe ? "Pipe" : "Tcp";
}

TEST_P(TransportTest, TheSettingsChooseTheDriver)
{
    auto driver = CreateIpcDriver();
    EXPECT_EQ(driver->AVGetType(), IsTcp() ? 0x130000u : 0x090000u);
    if (!IsTcp()) {
        EXPECT_EQ(static_cast<AVIpcPipeClient*>(driver.get())->Path(), m_pipePath);
    }
}

TEST_P(TransportTest, RequestAndReplyTravelByteForByte)
{
    auto handler = Connected();
    ASSERT_EQ(handler->GetError(), 0u);
    AVIpcBuffer buffer;
    const Bytes request = Request({ 0x01, 0x01, 0x01, 0x00, 0x03, 0x00 });
    ASSERT_TRUE(Exchange(*handler, request, AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, request));
    EXPECT_EQ(buffer.Transferred(), 10u);
    ASSERT_EQ(m_service.Requests().size(), 1u);
    EXPECT_EQ(m_service.Requests()[0], request);
}

struct ReplyCase {
    const char* name;
    Bytes reply;
    int32_t awaited;
    bool succeeds;
};

class ReplyShapeTest : public TransportFixture,
                       public ::testing::TestWithParam<std::tuple<Transport, ReplyCase>> { };

TEST_P(ReplyShapeTest, TheReplyMustHaveTheAwaitedSizeAndASuccessStatus)
{
    const auto& [transport, shape] = GetParam();
    Configure(transport);
    Bytes reply = shape.reply;
    m_service.SetResponder([reply](CFakeConnection& connection, const Bytes&) { connection.Reply(reply); });
    auto handler = Connected();
    AVIpcBuffer buffer;
    EXPECT_EQ(Exchange(*handler, Request({ 0x02, 0x02, 1, 0, 0, 0 }), shape.awaited, buffer), shape.succeeds);
    // Whatever the verdict, the buffer holds exactly what the service sent.
    EXPECT_EQ(Contents(buffer), reply);
}

Bytes Filled(uint32_t status, size_t size)
{
    Bytes reply = CFakeTabletService::Status(status);
    for (size_t i = reply.size(); i < size; ++i) {
        reply.push_back(static_cast<uint8_t>(i * 7));
    }
    return reply;
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyShapeTest,
    ::testing::Combine(::testing::Values(Transport::Pipe, Transport::Tcp),
        ::testing::Values(ReplyCase { "ExactSize", Filled(0, 8), 8, true },
            ReplyCase { "LongerThanAwaited", Filled(0, 8), 4, false },
            ReplyCase { "ShorterThanAwaited", Filled(0, 4), 8, false },
            ReplyCase { "StatusMoreIsSuccess", Filled(0x40000000, 8), 0, true },
            ReplyCase { "StatusFailure", Filled(0x80000000, 8), 8, false },
            ReplyCase { "TooShortForItsStatus", Bytes { 0, 0 }, 0, false },
            ReplyCase { "WholeReplyOf2000Bytes", Filled(0, 2000), 0, true },
            ReplyCase { "WholeReplyLargerThanTheReceiveBuffer", Filled(0, 100000), 0, true })),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Transport::Pipe ? "Pipe" : "Tcp") + "_"
            + std::get<1>(info.param).name;
    });

TEST_P(TransportTest, NoReplyAwaitedReadsNothingAndAnUnreadReplyIsNotTakenForTheNext)
{
    m_service.SetResponder([](CFakeConnection& connection, const Bytes& request) {
        connection.Reply(CFakeTabletService::Status(request[0] == 0x15 ? 0x80000000 : 0, request));
    });
    auto handler = Connected();
    AVIpcBuffer buffer;
    // The service answers even the request whose reply nobody reads.
    EXPECT_TRUE(Exchange(*handler, Request({ 0x15, 0x04, 0, 0 }), AVIpcHandler::kNoReply, buffer));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Bytes second = Request({ 0x01, 0x01, 2, 0, 0, 0 });
    ASSERT_TRUE(Exchange(*handler, second, AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, second));
}

TEST_P(TransportTest, ALateReplyIsDiscardedAndTheNextRequestGetsItsOwn)
{
    m_service.SetResponder([](CFakeConnection& connection, const Bytes& request) {
        if (request[0] == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            connection.Reply(CFakeTabletService::Status(0, { 'l', 'a', 't', 'e' }));
            return;
        }
        connection.Reply(CFakeTabletService::Status(0, request));
    });
    auto handler = Connected(100);
    AVIpcBuffer buffer;
    auto start = Clock::now();
    EXPECT_FALSE(Exchange(*handler, Request({ 1, 0 }), AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(handler->GetError(), kIpcErrorRead);
    EXPECT_GE(Since(start).count(), 100);
    EXPECT_LT(Since(start).count(), 550);

    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const Bytes second = Request({ 2, 0, 9 });
    ASSERT_TRUE(Exchange(*handler, second, AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, second));
    EXPECT_EQ(handler->GetError(), 0u);
    // The timed-out connection was closed and a new one made.
    EXPECT_EQ(m_service.Connections(), 2);
}

TEST_P(TransportTest, AServiceThatNeverAnswersFailsTheCallAfterTheReplyWait)
{
    m_service.SetResponder([](CFakeConnection&, const Bytes&) {});
    auto handler = Connected(200);
    AVIpcBuffer buffer;
    auto start = Clock::now();
    EXPECT_FALSE(Exchange(*handler, Request({ 1, 1, 1, 0, 2, 0 }), 6, buffer));
    EXPECT_EQ(handler->GetError(), kIpcErrorRead);
    EXPECT_GE(Since(start).count(), 200);
    EXPECT_LT(Since(start).count(), 1200);
}

TEST_P(TransportTest, AServiceThatHangsUpMidReplyFailsAtOnceAndTheNextRequestReconnects)
{
    m_service.SetResponder([this](CFakeConnection& connection, const Bytes& request) {
        if (request[0] == 1) {
            Bytes whole = CFakeTabletService::Status(0, Bytes(40, 'x'));
            Bytes frame = IsTcp() ? CFakeTabletService::Frame(2, whole) : whole;
            if (IsTcp()) {
                connection.SendRaw(Bytes(frame.begin(), frame.begin() + 20));
            }
            connection.HangUp();
            return;
        }
        connection.Reply(CFakeTabletService::Status(0, request));
    });
    auto handler = Connected();
    AVIpcBuffer buffer;
    auto start = Clock::now();
    EXPECT_FALSE(Exchange(*handler, Request({ 1, 0 }), AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(handler->GetError(), kIpcErrorRead);
    EXPECT_LT(Since(start).count(), 1500);

    const Bytes second = Request({ 2, 0 });
    ASSERT_TRUE(Exchange(*handler, second, AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, second));
}

TEST_P(TransportTest, WithNoServiceTheConnectFailsAndTheNextRequestTriesAgain)
{
    m_service.Stop();
    auto handler = Connected();
    EXPECT_EQ(handler->GetError(), kIpcErrorConnect);
    AVIpcBuffer buffer;
    auto start = Clock::now();
    EXPECT_FALSE(Exchange(*handler, Request({ 1, 1, 1, 0, 3, 0 }), AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(handler->GetError(), kIpcErrorConnect);
    EXPECT_LT(Since(start).count(), 1000);

    // The service comes up on the same address.
    CFakeTabletService later;
    ASSERT_TRUE(later.StartPipe(m_pipePath));
    ASSERT_TRUE(later.StartTcp());
    // The port is read again on every connect.
    WriteSettings(GetParam(), later.TcpPort());
    const Bytes request = Request({ 1, 1, 1, 0, 3, 0 });
    ASSERT_TRUE(Exchange(*handler, request, AVIpcHandler::kWholeReply, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, request));
}

TEST_P(TransportTest, SeveralConnectionsAreServedAtOnce)
{
    constexpr int kThreads = 4;
    constexpr int kRequests = 25;
    std::atomic<int> good { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&good, t] {
            auto handler = Connected();
            AVIpcBuffer buffer;
            for (int i = 0; i < kRequests; ++i) {
                Bytes request = Request({ 1, 1, static_cast<uint8_t>(t), static_cast<uint8_t>(i) });
                request.resize(4 + static_cast<size_t>(t * 100 + i), static_cast<uint8_t>(t));
                if (Exchange(*handler, request, AVIpcHandler::kWholeReply, buffer)
                    && Contents(buffer) == CFakeTabletService::Status(0, request)) {
                    ++good;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(good, kThreads * kRequests);
    EXPECT_EQ(m_service.Connections(), kThreads);
}

INSTANTIATE_TEST_SUITE_P(
    Both, TransportTest, ::testing::Values(Transport::Pipe, Transport::Tcp), TransportName);

} // namespace
