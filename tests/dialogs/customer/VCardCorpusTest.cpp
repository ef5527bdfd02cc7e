#include "fuzz/VCardReaderCheck.h"
#include "support/CorpusReplay.h"

namespace {

// Every contact the reader takes from the saved inputs holds only text a
// dialog may show.
TEST(VCardCorpus, EveryContactHoldsDialogText)
{
    ReplayCorpus(TSL_VCARD_DIR "/vcard-corpus", &CheckVCardReader);
}

} // namespace
