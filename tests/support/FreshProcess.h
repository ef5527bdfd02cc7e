#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

// Runs the check in a newly started copy of the test program, where no
// process-wide object (log, folders, records) has been made yet. The check
// returns 0 when it holds; otherwise it should say why on stderr, which the
// failure shows.
inline void ExpectInFreshProcess(const std::function<int()>& check)
{
    const std::string saved = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(check()), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, saved);
}
