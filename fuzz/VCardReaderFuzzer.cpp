#include "fuzz/VCardReaderCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string problem;
    if (!CheckVCardInput(std::string_view(reinterpret_cast<const char*>(data), size), problem)) {
        std::fputs(problem.c_str(), stderr);
        std::abort();
    }
    return 0;
}
