#include "fuzz/FileRoundTripCheck.h"
#include "fuzz/FuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string problem;
    if (!CheckRoundTripFile(kCustomerFile, std::string_view(reinterpret_cast<const char*>(data), size),
            FuzzEnvironment().Folder(), problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
