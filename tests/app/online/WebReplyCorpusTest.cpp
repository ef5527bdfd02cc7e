#include "fuzz/WebReplyCheck.h"
#include "support/CorpusReplay.h"

namespace {

// Every answer taken from the saved reply headers is a dialog's text.
TEST(WebReplyCorpus, EveryAnswerIsDialogText)
{
    ReplayCorpus(TSL_ONLINE_TEST_DATA "/web-reply-corpus", &CheckWebReply);
}

} // namespace
