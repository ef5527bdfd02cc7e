#include "fuzz/TabletReplyCheck.h"
#include "support/CorpusReplay.h"

namespace {

// Replays the tablet-reply fuzzer's saved corpus: every call of a client
// survives whatever the service answered, within the buffers it was given
// (which the sanitizer builds check).
TEST(TabletReplyCorpus, EveryReplySequenceIsSurvived)
{
    ReplayCorpus(TSL_TABLET_REPLY_CORPUS_DIR, [](const std::string& bytes, std::string&) {
        EXPECT_NO_THROW(RunTabletReplies(bytes));
        return true;
    });
}

} // namespace
