#include "WTCommon/DebugTrace.h"
#include "WTCommon/Ipc.h"
#include "WTCommon/Settings.h"
#include "support/FakeTabletService.h"
#include "support/WtTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

Bytes Contents(const AVIpcBuffer& buffer)
{
    return Bytes(buffer.Data(), buffer.Data() + buffer.Length());
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct Posted {
    uint32_t window, message, wParam, lParam;
    bool operator==(const Posted&) const = default;
};

// TCP behaviour that only a byte stream shows: how frames are split and
// joined, window messages, and frames the client must refuse.
class IpcSocketTest : public ::testing::Test {
protected:
    CWtTestEnvironment m_env;
    CFakeTabletService m_service;
    std::mutex m_postedMutex;
    std::vector<Posted> m_posted;

    void SetUp() override
    {
        ASSERT_TRUE(m_service.StartTcp());
        CWtTestEnvironment::WriteFile(
            m_env.UserFile(), "[Preferences]\nWintabPortTCP=" + std::to_string(m_service.TcpPort()) + "\n");
        SetIpcMessagePoster([this](uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam) {
            std::lock_guard lock(m_postedMutex);
            m_posted.push_back({ window, message, wParam, lParam });
        });
    }
    void TearDown() override { SetIpcMessagePoster({}); }

    // The service answers request 1 with the given bytes sent as they stand,
    // with pauses between the chunks; every other request is echoed.
    void AnswerFirstWith(std::vector<Bytes> chunks)
    {
        m_service.SetResponder([chunks](CFakeConnection& connection, const Bytes& request) {
            if (request[0] != 1) {
                connection.Reply(CFakeTabletService::Status(0, request));
                return;
            }
            for (size_t i = 0; i < chunks.size(); ++i) {
                if (i > 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                }
                connection.SendRaw(chunks[i]);
            }
        });
    }

    static bool Exchange(
        AVIpcHandler& handler, const Bytes& request, AVIpcBuffer& buffer, int32_t awaited = 0)
    {
        buffer.Assign(request.data(), static_cast<uint32_t>(request.size()));
        return handler.Transact(buffer, awaited);
    }
    std::vector<Posted> PostedMessages()
    {
        std::lock_guard lock(m_postedMutex);
        return m_posted;
    }
};

const Bytes kReply = CFakeTabletService::Status(0, { 0x10, 0x20, 0x30, 0x40, 0x50 });
const Bytes kReplyFrame = CFakeTabletService::Frame(2, kReply);

Bytes PostFrame(uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam)
{
    Bytes payload;
    for (uint32_t value : { window, message, wParam, lParam }) {
        for (int i = 0; i < 4; ++i) {
            payload.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    }
    return CFakeTabletService::Frame(1, payload);
}

TEST_F(IpcSocketTest, RequestsGoOutAsDataFrames)
{
    // The fake service only accepts type-2 frames with the exact length.
    AVIpcHandler handler(std::make_unique<AVIpcSocket>());
    ASSERT_TRUE(handler.Connect());
    AVIpcBuffer buffer;
    // A context (208 bytes) and a large saved context, beyond 3000 bytes.
    for (size_t size : { 208u, 10008u }) {
        Bytes request(size, 0xAB);
        request[0] = 0x0D;
        request[1] = 0x02;
        ASSERT_TRUE(Exchange(handler, request, buffer, static_cast<int32_t>(size + 4)));
        EXPECT_EQ(m_service.Requests().back(), request);
    }
    EXPECT_EQ(m_service.Requests().size(), 2u);
}

struct SplitCase {
    const char* name;
    std::vector<Bytes> chunks;
};

class FrameSplitTest : public IpcSocketTest, public ::testing::WithParamInterface<SplitCase> { };

TEST_P(FrameSplitTest, TheReplyIsPutTogetherWhateverTheReadsItArrivesIn)
{
    AnswerFirstWith(GetParam().chunks);
    AVIpcHandler handler(std::make_unique<AVIpcSocket>());
    ASSERT_TRUE(handler.Connect());
    AVIpcBuffer buffer;
    ASSERT_TRUE(Exchange(handler, { 1, 0 }, buffer));
    EXPECT_EQ(Contents(buffer), kReply);
    // The stream stays in step for the next exchange.
    ASSERT_TRUE(Exchange(handler, { 2, 0 }, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, { 2, 0 }));
}

Bytes Part(const Bytes& bytes, size_t from, size_t to)
{
    return Bytes(
        bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

INSTANTIATE_TEST_SUITE_P(Splits, FrameSplitTest,
    ::testing::Values(
        SplitCase { "FiveHeaderBytesFirst", { Part(kReplyFrame, 0, 5), Part(kReplyFrame, 5, 17) } },
        SplitCase { "WholeHeaderThenPayload", { Part(kReplyFrame, 0, 8), Part(kReplyFrame, 8, 17) } },
        SplitCase { "PayloadSplit", { Part(kReplyFrame, 0, 11), Part(kReplyFrame, 11, 17) } },
        SplitCase { "ByteByByte",
            { Part(kReplyFrame, 0, 1), Part(kReplyFrame, 1, 2), Part(kReplyFrame, 2, 3),
                Part(kReplyFrame, 3, 4), Part(kReplyFrame, 4, 9), Part(kReplyFrame, 9, 17) } },
        SplitCase { "WindowMessageThenSplitReply",
            { Join({ PostFrame(7, 8, 9, 10), Part(kReplyFrame, 0, 3) }), Part(kReplyFrame, 3, 17) } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IpcSocketTest, AWindowMessageAndAReplyInOneReadAreHandledInOrder)
{
    AnswerFirstWith(
        { Join({ PostFrame(0x1234, 0x7FF0, 5, 0xFFFFFFFF), kReplyFrame, PostFrame(1, 2, 3, 4) }) });
    AVIpcHandler handler(std::make_unique<AVIpcSocket>());
    ASSERT_TRUE(handler.Connect());
    AVIpcBuffer buffer;
    ASSERT_TRUE(Exchange(handler, { 1, 0 }, buffer));
    EXPECT_EQ(Contents(buffer), kReply);
    // The message before the reply was posted before the reply was handed over.
    std::vector<Posted> posted = PostedMessages();
    ASSERT_GE(posted.size(), 1u);
    EXPECT_EQ(posted[0], (Posted { 0x1234, 0x7FF0, 5, 0xFFFFFFFF }));
    for (int i = 0; i < 100 && PostedMessages().size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(PostedMessages().size(), 2u);
}

TEST_F(IpcSocketTest, AReplyFarLargerThanTheReceiveBufferArrivesWhole)
{
    Bytes big = CFakeTabletService::Status(0, Bytes(300000, 0x5A));
    big[100000] = 1;
    Bytes frame = CFakeTabletService::Frame(2, big);
    AnswerFirstWith({ Part(frame, 0, 2000), Part(frame, 2000, frame.size()) });
    AVIpcHandler handler(std::make_unique<AVIpcSocket>());
    ASSERT_TRUE(handler.Connect());
    AVIpcBuffer buffer;
    ASSERT_TRUE(Exchange(handler, { 1, 0 }, buffer));
    EXPECT_EQ(Contents(buffer), big);
    ASSERT_TRUE(Exchange(handler, { 2, 0 }, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, { 2, 0 }));
}

struct BadFrameCase {
    const char* name;
    Bytes bytes;
};

class BadFrameTest : public IpcSocketTest, public ::testing::WithParamInterface<BadFrameCase> { };

TEST_P(BadFrameTest, ARefusedFrameEndsTheConnectionAndTheNextRequestReconnects)
{
    AnswerFirstWith({ GetParam().bytes });
    std::vector<std::string> trace;
    std::mutex traceMutex;
    SetDebugTraceSink([&](std::string_view line) {
        std::lock_guard lock(traceMutex);
        trace.emplace_back(line);
    });
    AVIpcHandler handler(std::make_unique<AVIpcSocket>());
    ASSERT_TRUE(handler.Connect());
    AVIpcBuffer buffer;
    auto start = Clock::now();
    EXPECT_FALSE(Exchange(handler, { 1, 0 }, buffer));
    EXPECT_EQ(handler.GetError(), kIpcErrorRead);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
    ASSERT_TRUE(Exchange(handler, { 2, 0 }, buffer));
    EXPECT_EQ(Contents(buffer), CFakeTabletService::Status(0, { 2, 0 }));
    SetDebugTraceSink({});
    EXPECT_EQ(m_service.Connections(), 2);
    bool traced = false;
    for (const std::string& line : trace) {
        traced = traced || line.rfind("AVIpcSocket::TCPRead() Invalid Message ID at:  ", 0) == 0;
    }
    EXPECT_TRUE(traced);
}

Bytes Header(uint32_t type, uint32_t length)
{
    Bytes frame = CFakeTabletService::Frame(type, {});
    for (int i = 0; i < 4; ++i) {
        frame[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    }
    return frame;
}

INSTANTIATE_TEST_SUITE_P(Frames, BadFrameTest,
    ::testing::Values(BadFrameCase { "Type3", CFakeTabletService::Frame(3, kReply) },
        BadFrameCase { "TypeZeroAfterAGoodMessage", Join({ PostFrame(1, 2, 3, 4), Header(0, 0) }) },
        BadFrameCase { "WindowMessageOfWrongLength", CFakeTabletService::Frame(1, Bytes(12, 0)) },
        BadFrameCase { "LengthAboveTheCap", Join({ Header(2, AVIpcBuffer::kMaxSize + 1), Bytes(64, 0) }) },
        BadFrameCase { "LengthNearFourGigabytes", Header(2, 0xFFFFFFF8u) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IpcSocketTest, TheReaderWaitsOnTheSocketWithoutSpinning)
{
    m_service.SetResponder([](CFakeConnection&, const Bytes&) {});
    AVIpcHandler handler(std::make_unique<AVIpcSocket>());
    handler.GetIpcDriver()->SetReplyTimeout(400);
    ASSERT_TRUE(handler.Connect());
    rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    AVIpcBuffer buffer;
    EXPECT_FALSE(Exchange(handler, { 1, 0 }, buffer));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    auto cpuMs = [](const rusage& usage) {
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
            + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    };
    // Half a second of waiting for a silent service costs next to no CPU.
    EXPECT_LT(cpuMs(after) - cpuMs(before), 100.0);
}

TEST_F(IpcSocketTest, ASessionOverSshTalksToTheClientMachine)
{
    struct {
        const char* connection;
        const char* client;
        const char* address;
    } cases[] = {
        { nullptr, nullptr, "127.0.0.1" },
        { "10.1.2.3 51234 10.0.0.5 22", nullptr, "10.1.2.3" },
        { nullptr, "192.168.7.20 40000 22", "192.168.7.20" },
        { "fe80::1 51234 fe80::2 22", "10.9.9.9 1 22", "127.0.0.1" },
        { "not-an-address 1 2 3", nullptr, "127.0.0.1" },
    };
    for (const auto& c : cases) {
        c.connection ? ::setenv("SSH_CONNECTION", c.connection, 1) : ::unsetenv("SSH_CONNECTION");
        c.client ? ::setenv("SSH_CLIENT", c.client, 1) : ::unsetenv("SSH_CLIENT");
        EXPECT_EQ(GetServerIP(), c.address)
            << (c.connection ? c.connection : "") << " / " << (c.client ? c.client : "");
        AVIpcSocket socket;
        EXPECT_EQ(socket.ServerAddress(), c.address);
    }
    ::unsetenv("SSH_CONNECTION");
    ::unsetenv("SSH_CLIENT");
}

TEST_F(IpcSocketTest, SocketErrorsReadWithTheirTraditionalNames)
{
    std::string longText;
    EXPECT_STREQ(LookupWinsockError(ECONNREFUSED, &longText), "WSAECONNREFUSED - Connection refused. ");
    EXPECT_FALSE(longText.empty());
    EXPECT_STREQ(LookupWinsockError(-12345), "Unknown Winsock Error.");
}

TEST(IpcPipeBusyTest, APipeWhoseQueueStaysFullFailsTheConnectAfterTheBusyWait)
{
    CWtTestEnvironment env;
    std::string path = (env.Root() / "run/busy").string();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    // A listener that never accepts, its queue filled by one waiting client.
    int listener = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    int waiting = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
    ASSERT_EQ(::connect(waiting, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    AVIpcPipeClient client(path);
    client.SetBusyWait(300);
    auto start = Clock::now();
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.GetError(), kIpcErrorConnect);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2000));
    ::close(waiting);
    ::close(listener);
}

} // namespace
