#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// Replays a fuzzer's saved corpus: the check runs on every file's bytes and
// fails with the file's name and the check's reason.
inline void ReplayCorpus(const char* folder, const std::function<bool(const std::string&, std::string&)>& check)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string problem;
        EXPECT_TRUE(check(bytes, problem)) << problem;
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "the corpus is missing";
}
