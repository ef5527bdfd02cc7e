#include "fuzz/TabletReplyCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Replays the tablet-reply fuzzer's saved corpus: every call of a client
// survives whatever the service answered, within the buffers it was given
// (which the sanitizer builds check).
TEST(TabletReplyCorpus, EveryReplySequenceIsSurvived)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TSL_TABLET_REPLY_CORPUS_DIR)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(RunTabletReplies(bytes));
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "the corpus is missing";
}

} // namespace
