#include "WTCommon/DebugTrace.h"
#include "support/WtTestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

TEST(DebugTraceTest, LinesAreCutAt1024Characters)
{
    std::vector<std::string> lines;
    SetDebugTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    DebugTrace("%s", std::string(2000, 'x').c_str());
    DebugTrace("LaunchApp() Started at:  %d\n", 42);
    SetDebugTraceSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(1024, 'x'));
    EXPECT_EQ(lines[1], "LaunchApp() Started at:  42\n");
}

TEST(DebugTraceTest, LinesOfManyThreadsReachTheLogFileWhole)
{
    CWtTestEnvironment env;
    std::string log = (env.Root() / "trace.log").string();
    ::setenv("PENBRIDGE_TRACE", log.c_str(), 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                DebugTrace("thread %d line %03d %s\n", t, i, std::string(100, char('a' + t)).c_str());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    ::unsetenv("PENBRIDGE_TRACE");
    DebugTrace("dropped\n");

    std::string text = CWtTestEnvironment::ReadFile(log);
    size_t count = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        std::string line = text.substr(start, end - start);
        char letter = line.back();
        EXPECT_EQ(line.size(), std::string("thread 0 line 000 ").size() + 100);
        EXPECT_EQ(line.substr(line.size() - 100), std::string(100, letter));
        ++count;
        start = end + 1;
    }
    EXPECT_EQ(count, 800u);
}

TEST(DebugTraceTest, TickCountAdvances)
{
    uint32_t first = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    uint32_t elapsed = GetTickCount() - first;
    EXPECT_GE(elapsed, 19u);
    EXPECT_LT(elapsed, 5000u);
}

} // namespace
