#include "WTDll/AVThreadConnections.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

AVIpcHandler* FakeHandler(uintptr_t n)
{
    return reinterpret_cast<AVIpcHandler*>(0x1000 + 16 * n);
}

// Hands out distinct handler tokens and records which were destroyed; the
// table never looks inside a handler.
struct CTokens {
    std::mutex m_mutex;
    uintptr_t m_next = 0;
    std::multiset<AVIpcHandler*> m_destroyed;
    std::atomic<int> m_failNext { 0 };

    AVThreadConnections::Factory Factory()
    {
        return [this]() -> AVIpcHandler* {
            if (m_failNext > 0) {
                --m_failNext;
                return nullptr;
            }
            std::lock_guard lock(m_mutex);
            return FakeHandler(++m_next);
        };
    }
    AVThreadConnections::Destroyer Destroyer()
    {
        return [this](AVIpcHandler* h) {
            std::lock_guard lock(m_mutex);
            m_destroyed.insert(h);
        };
    }
};

TEST(ThreadConnections, EleventhThreadGrowsTheTableAndEndedThreadsFreeTheirEntry)
{
    CTokens tokens;
    AVThreadConnections table(tokens.Factory(), tokens.Destroyer());
    for (uint32_t id = 1; id <= 10; ++id)
        ASSERT_TRUE(table.GetOrCreate(id));
    EXPECT_EQ(table.Capacity(), 10u);
    ASSERT_TRUE(table.GetOrCreate(11));
    EXPECT_EQ(table.Capacity(), 20u);
    EXPECT_EQ(table.Count(), 11u);

    AVIpcHandler* third = table.Get(3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(table.GetOrCreate(3)) << "an existing connection is reused";
    EXPECT_EQ(table.Get(3), third);

    EXPECT_TRUE(table.Remove(3));
    EXPECT_FALSE(table.Remove(3));
    EXPECT_EQ(tokens.m_destroyed.count(third), 1u);
    EXPECT_EQ(table.Get(3), nullptr);

    for (uint32_t id = 12; id <= 20; ++id)
        ASSERT_TRUE(table.GetOrCreate(id));
    EXPECT_EQ(table.Capacity(), 20u) << "the freed entry took the twentieth thread";
    EXPECT_EQ(table.Count(), 19u);

    table.Destroy();
    EXPECT_EQ(tokens.m_destroyed.size(), 20u);
    EXPECT_EQ(table.Get(1), nullptr);
}

TEST(ThreadConnections, FailedConnectionLeavesNoEntryAndIsRetried)
{
    CTokens tokens;
    tokens.m_failNext = 1;
    AVThreadConnections table(tokens.Factory(), tokens.Destroyer());
    EXPECT_FALSE(table.GetOrCreate(7));
    EXPECT_EQ(table.Get(7), nullptr);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(table.GetOrCreate(7));
    EXPECT_NE(table.Get(7), nullptr);
}

TEST(ThreadConnections, AThreadSayingGoodbyeDoesNotHoldTheTable)
{
    CTokens tokens;
    std::promise<void> serviceAnswers;
    std::shared_future<void> answered = serviceAnswers.get_future().share();
    std::promise<void> goodbyeStarted;
    AVThreadConnections table(tokens.Factory(), [&](AVIpcHandler* h) {
        if (h == FakeHandler(1)) {
            goodbyeStarted.set_value();
            answered.wait(); // the service is slow to acknowledge IPC_DISCONNECT
        }
    });
    ASSERT_TRUE(table.GetOrCreate(1));
    ASSERT_TRUE(table.GetOrCreate(2));

    std::thread ending([&] { table.Remove(1); });
    goodbyeStarted.get_future().wait();
    // Were the table held during the goodbye, the probe would wait for it.
    auto probe
        = std::async(std::launch::async, [&] { return table.Get(2) != nullptr && table.GetOrCreate(3); });
    EXPECT_EQ(probe.wait_for(2s), std::future_status::ready);
    serviceAnswers.set_value();
    EXPECT_TRUE(probe.get());
    ending.join();
    EXPECT_EQ(table.Get(1), nullptr);
}

TEST(ThreadConnections, AThreadConnectingDoesNotHoldTheTable)
{
    std::promise<void> connected;
    std::shared_future<void> mayConnect = connected.get_future().share();
    std::promise<void> connecting;
    std::atomic<int> made { 0 };
    AVThreadConnections table(
        [&]() -> AVIpcHandler* {
            if (made++ == 1) {
                connecting.set_value();
                mayConnect.wait(); // the second connection is slow to come up
            }
            return FakeHandler(made);
        },
        [](AVIpcHandler*) {});
    ASSERT_TRUE(table.GetOrCreate(1));
    std::thread slow([&] { EXPECT_TRUE(table.GetOrCreate(2)); });
    connecting.get_future().wait();
    auto probe = std::async(std::launch::async, [&] { return table.Get(1) != nullptr && table.Remove(1); });
    EXPECT_EQ(probe.wait_for(2s), std::future_status::ready);
    connected.set_value();
    EXPECT_TRUE(probe.get());
    slow.join();
    EXPECT_NE(table.Get(2), nullptr);
}

} // namespace
