// The client object over the real transport, against the fake tablet
// service in this process: start-up, the cached values, and one connection
// per calling thread over both transports.

#include "WTDll/AVWTClient.h"
#include "WTDll/PenBridge32.h"
#include "WTDll/RequestIds.h"
#include "WTDll/WintabServiceModel.h"
#include "support/FakeTabletService.h"
#include "support/WtTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

enum class Transport { Pipe, Tcp };

template <typename P> bool WaitFor(P done, std::chrono::milliseconds limit = 5000ms)
{
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A gate that threads wait at until the test opens it.
class CGate {
public:
    void Wait()
    {
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait_for(lock, 10s, [this] { return m_open; });
    }
    bool WaitForWaiting(int n)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_waiting >= n; });
    }
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    bool m_open = false;
};

class ClientFixture {
protected:
    CWtTestEnvironment m_env;
    CWintabServiceModel m_model;
    CFakeTabletService m_service;
    std::unique_ptr<AVWTClient> m_client;
    AVWTClientBase* m_previous = g_pWTClient;

    void Start(Transport transport)
    {
        m_service.SetResponder([this](CFakeConnection& connection, const Bytes& request) {
            connection.Reply(m_model.Answer(request));
        });
        ASSERT_TRUE(m_service.StartPipe((m_env.Root() / "run/AVWTClientPipe").string()));
        ASSERT_TRUE(m_service.StartTcp());
        CWtTestEnvironment::WriteFile(m_env.UserFile(),
            std::string("[Preferences]\nWintabPipeSupport=") + (transport == Transport::Pipe ? "1" : "0")
                + "\nWintabPortTCP=" + std::to_string(m_service.TcpPort()) + "\n");
        m_client = std::make_unique<AVWTClient>(nullptr);
        g_pWTClient = m_client.get();
    }
    void Unload()
    {
        g_pWTClient = m_previous;
        m_client.reset();
    }
    ~ClientFixture() { Unload(); }
};

class ClientTest : public ClientFixture, public ::testing::Test { };

TEST_F(ClientTest, StartUpChecksTheVersionsAndCachesTheServicesValues)
{
    Start(Transport::Pipe);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 100u + WTI_EXTENSIONS + 1) << "largest of the eight categories";
    EXPECT_EQ(m_client->m_contextSaveSize, CWintabServiceModel::kSaveSize);
    EXPECT_EQ(m_client->m_extensionMask, CWintabServiceModel::kExtensionMask);
    EXPECT_EQ(m_client->m_extensionValueCount, 2u);
    EXPECT_EQ(m_model.SeenInfo(WTI_INTERFACE, IFC_IMPLVERSION), 1);
    EXPECT_EQ(m_model.SeenInfo(WTI_CURSORS, 0), 1);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 401u);
    EXPECT_EQ(m_model.SeenInfo(WTI_INTERFACE, IFC_IMPLVERSION), 1) << "start-up runs once";
}

TEST_F(ClientTest, TooOldAServiceIsRefusedAtOnceAndTriedAgainOnTheNextCall)
{
    m_model.m_implVersion = 0x09FF;
    Start(Transport::Pipe);
    const auto start = Clock::now();
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0u);
    EXPECT_LT(Clock::now() - start, 1500ms) << "no retry for a version that answered";
    EXPECT_EQ(m_model.SeenInfo(WTI_INTERFACE, IFC_IMPLVERSION), 1);
    EXPECT_EQ(m_client->m_started, 0);
    LOGCONTEXTA ctx {};
    EXPECT_EQ(WTOpenA(nullptr, &ctx, TRUE), nullptr);
    EXPECT_EQ(m_model.SeenInfo(WTI_INTERFACE, IFC_IMPLVERSION), 2);
    EXPECT_EQ(m_model.Seen(IPC_WTOPEN), 0);
}

TEST_F(ClientTest, AServiceComingUpWithinTheWaitIsAcceptedOneLaterIsNot)
{
    m_model.m_answerFrom = Clock::now() + 1500ms;
    Start(Transport::Pipe);
    m_client->SetStartupTimeout(400);
    m_client->SetStartupRetryDelay(300);
    const auto start = Clock::now();
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0u);
    EXPECT_LT(Clock::now() - start, 1400ms);
    const int asked = m_model.SeenInfo(WTI_INTERFACE, IFC_SPECVERSION);
    EXPECT_GT(asked, 1) << "asked again while waiting";
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0u);
    EXPECT_EQ(m_model.SeenInfo(WTI_INTERFACE, IFC_SPECVERSION), asked) << "the failed start is remembered";

    std::this_thread::sleep_for(300ms);
    m_client->SetStartupTimeout(3000);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 401u) << "answers within the wait of the next call";
}

TEST_F(ClientTest, ASecondThreadDuringStartUpDoesNotStartAgain)
{
    m_model.m_answerFrom = Clock::now() + 700ms;
    Start(Transport::Pipe);
    std::thread first([] { EXPECT_EQ(WTInfoA(0, 0, nullptr), 401u); });
    ASSERT_TRUE(WaitFor([&] { return m_client->m_started == 1; }));
    UINT v = 0;
    EXPECT_EQ(WTInfoA(WTI_INTERFACE, IFC_NDEVICES, &v), 0u)
        << "sent, and refused by a service still coming up";
    EXPECT_EQ(m_model.SeenInfo(WTI_INTERFACE, IFC_NDEVICES), 1);
    first.join();
    EXPECT_EQ(WTInfoA(WTI_INTERFACE, IFC_NDEVICES, &v), 4u);
    EXPECT_EQ(v, static_cast<UINT>(IFC_NDEVICES));
}

TEST_F(ClientTest, AMissingCategorySizeFailsTheStartUp)
{
    m_model.m_categoryWithoutSize = WTI_CURSORS;
    Start(Transport::Pipe);
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0u);
    EXPECT_EQ(m_client->m_started, 0);
}

TEST_F(ClientTest, UnloadingSaysGoodbyeOnEveryOpenConnection)
{
    Start(Transport::Tcp);
    ASSERT_GT(WTInfoA(0, 0, nullptr), 0u);
    CGate gate;
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&] {
            UINT v = 0;
            WTInfoA(WTI_INTERFACE, IFC_NDEVICES, &v);
            gate.Wait();
        });
    }
    ASSERT_TRUE(gate.WaitForWaiting(3));
    EXPECT_EQ(m_client->GetConnections()->Count(), 4u);
    Unload();
    EXPECT_EQ(m_model.Seen(IPC_DISCONNECT), 4);
    gate.Open();
    for (auto& t : threads)
        t.join();
}

class ThreadConnectionsOverTransport : public ClientFixture, public ::testing::TestWithParam<Transport> { };

TEST_P(ThreadConnectionsOverTransport, ElevenThreadsEachHaveTheirOwnConnection)
{
    Start(GetParam());
    ASSERT_GT(WTInfoA(0, 0, nullptr), 0u);
    const int before = m_service.Connections();
    CGate gate;
    std::vector<std::thread> threads;
    std::vector<UINT> answers(11, 0);
    for (int i = 0; i < 11; ++i) {
        threads.emplace_back([&, i] {
            WTInfoA(WTI_INTERFACE, IFC_NDEVICES, &answers[i]);
            gate.Wait();
        });
    }
    ASSERT_TRUE(gate.WaitForWaiting(11));
    for (UINT a : answers)
        EXPECT_EQ(a, static_cast<UINT>(IFC_NDEVICES));
    AVThreadConnections* table = m_client->GetConnections();
    EXPECT_EQ(table->Count(), 12u) << "eleven threads and the one that started up";
    EXPECT_EQ(table->Capacity(), 20u);
    EXPECT_EQ(m_service.Connections() - before, 11);

    gate.Open();
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(WaitFor([&] { return table->Count() == 1; })) << "ended threads close their connections";
    EXPECT_EQ(m_model.Seen(IPC_DISCONNECT), 11);

    std::thread late([] {
        UINT v = 0;
        WTInfoA(WTI_INTERFACE, IFC_NDEVICES, &v);
    });
    late.join();
    EXPECT_EQ(table->Capacity(), 20u) << "a freed entry is reused";
}

INSTANTIATE_TEST_SUITE_P(Transports, ThreadConnectionsOverTransport,
    ::testing::Values(Transport::Pipe, Transport::Tcp), [](const auto& info) {
        return info.param == Transport::Pipe ? std::string("Pipe") : std::string("Tcp");
    });

TEST(ClientWithoutService, FailsWithinTheStartUpWait)
{
    CWtTestEnvironment env;
    CWtTestEnvironment::WriteFile(env.UserFile(), "[Preferences]\nWintabPipeSupport=1\n");
    AVWTClient client(nullptr);
    client.SetStartupTimeout(300);
    AVWTClientBase* previous = g_pWTClient;
    g_pWTClient = &client;
    const auto start = Clock::now();
    EXPECT_EQ(WTInfoA(WTI_INTERFACE, IFC_NDEVICES, nullptr), 0u);
    EXPECT_LT(Clock::now() - start, 1500ms);
    EXPECT_EQ(client.GetConnections()->Count(), 0u) << "failed connections are not kept";
    g_pWTClient = previous;
}

TEST(ClientWithoutService, AFailedStartIsRememberedForAWhileThenTriedAgain)
{
    CWtTestEnvironment env;
    CWtTestEnvironment::WriteFile(env.UserFile(), "[Preferences]\nWintabPipeSupport=1\n");
    AVWTClient client(nullptr);
    client.SetStartupTimeout(300);
    client.SetStartupRetryDelay(1000);
    AVWTClientBase* previous = g_pWTClient;
    g_pWTClient = &client;
    auto timed = [] {
        const auto start = Clock::now();
        EXPECT_EQ(WTInfoA(WTI_INTERFACE, IFC_NDEVICES, nullptr), 0u);
        return Clock::now() - start;
    };
    const auto failedAt = Clock::now();
    EXPECT_GE(timed(), 300ms) << "the first call waits for the service";
    EXPECT_LT(timed(), 100ms) << "a call soon after answers at once";
    EXPECT_LT(timed(), 100ms);
    std::this_thread::sleep_until(failedAt + 1400ms);
    EXPECT_GE(timed(), 300ms) << "later the service is waited for again";
    g_pWTClient = previous;
}

} // namespace
