#include "fuzz/AccountingReplyCheck.h"
#include "support/CorpusReplay.h"

namespace {

// Every saved answer is refused, or read as UTF-8 with a status message a
// dialog may show.
TEST(AccountingReplyCorpus, EveryAnswerIsRefusedOrReadAsDialogText)
{
    ReplayCorpus(TSL_ACCOUNTING_REPLY_CORPUS_DIR, &CheckAccountingReply);
}

} // namespace
