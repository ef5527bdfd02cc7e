// One reader of text from outside, named by the target: TSL_FUZZ_HEADER
// holds TSL_FUZZ_CHECK(bytes, problem), false with the reason when what the
// reader took breaks its rule.
#include TSL_FUZZ_HEADER

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string problem;
    if (!TSL_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size), problem)) {
        std::fputs(problem.c_str(), stderr);
        std::abort();
    }
    return 0;
}
