#include "fuzz/FileRoundTripCheck.h"
#include "fuzz/FuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Built once per kind of file; TSL_FUZZ_FILE names its CRoundTripFile.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string problem;
    if (!CheckRoundTripFile(TSL_FUZZ_FILE, std::string_view(reinterpret_cast<const char*>(data), size),
            FuzzEnvironment().Folder(), problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
