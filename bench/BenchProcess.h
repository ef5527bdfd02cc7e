#pragma once

// A benchmark program split over processes, so that no timed case runs in a
// heap that making its input, or another case, shaped: the input is made by
// one run of the program, each benchmark runs in a run of its own with the
// heap's thresholds fixed, and the run that started them collects what they
// measured and prints the ratios. Between iterations, outside the timing, the
// heap's free memory can go back to the system, so that each iteration starts
// in fresh memory, as when a program opens one file.

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

// The program's own "--name=value" and "--flag" options, taken out of the
// command line; what is left goes to the benchmark library, and to each run
// of the program started with RunEachApart.
class CBenchOptions {
public:
    CBenchOptions(int& argc, char** argv, std::vector<std::string_view> own)
    {
        int kept = 1;
        for (int i = 1; i < argc; ++i) {
            const std::string_view argument = argv[i];
            const std::string_view name = argument.substr(0, argument.find('='));
            bool isOwn = false;
            for (std::string_view option : own)
                isOwn = isOwn || name == option;
            if (isOwn) {
                m_values[std::string(name)]
                    = name.size() < argument.size() ? std::string(argument.substr(name.size() + 1)) : std::string();
            } else {
                argv[kept++] = argv[i];
                m_passed.emplace_back(argument);
            }
        }
        argc = kept;
    }

    bool Has(const std::string& name) const
    {
        return m_values.count(name) != 0;
    }
    std::string Value(const std::string& name) const
    {
        const auto it = m_values.find(name);
        return it == m_values.end() ? std::string() : it->second;
    }
    const std::vector<std::string>& Passed() const
    {
        return m_passed;
    }

private:
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_passed;
};

// Runs this program again with the arguments and waits for it.
inline bool RunSelf(const char* program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), program);
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) != 0) {
        std::perror("posix_spawn");
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A new folder under the temporary one; empty if none could be made.
inline std::filesystem::path MakeTempFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return {};
    }
    return pattern;
}

// Runs each benchmark named in a run of this program of its own, with the
// arguments and the command line's benchmark flags, and loads what they
// measured into the reporter. Each run appends its values to one file
// (--values-to=PATH) and reports through RunApartAndAppend.
inline bool RunEachApart(const char* program, const std::vector<std::string>& names,
    std::vector<std::string> arguments, const CBenchOptions& options, CRatioReporter& reporter)
{
    const std::string values = (std::filesystem::temp_directory_path()
        / ("tsl-bench-values-" + std::to_string(::getpid()))).string();
    arguments.push_back("--values-to=" + values);
    arguments.insert(arguments.end(), options.Passed().begin(), options.Passed().end());
    bool ran = true;
    for (const std::string& name : names) {
        std::vector<std::string> run = arguments;
        run.push_back("--benchmark_filter=^" + name + "(/|$)");
        ran = RunSelf(program, run) && ran;
    }
    const bool loaded = reporter.LoadValues(values);
    std::error_code ignored;
    std::filesystem::remove(values, ignored);
    return ran && loaded;
}

// The side of one run that RunEachApart started: the heap behaves the same
// whatever ran before (blocks below 32 MiB come from the heap, larger ones
// from the system, and free memory goes back only when TimedLoop gives it
// back, never inside a timed free; the library's default moves the first
// bound with every large free), the benchmarks run, and their values go to
// the file --values-to names.
inline void FixHeapThresholds()
{
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

inline int RunApartAndAppend(int argc, char** argv, CRatioReporter& reporter, const std::string& valuesTo)
{
    const int result = RunWithRatios(argc, argv, reporter);
    return result == 0 && reporter.AppendValues(valuesTo) ? 0 : 1;
}

struct NoReset {
    void operator()() const { }
};

// The timed loop of one case: `work` once per iteration, after `reset`
// (untimed); between iterations, untimed, the heap's free memory goes back to
// the system, so that the next one starts in fresh memory. With reuseMemory,
// three untimed runs first and nothing given back, so that each reuses what
// the last freed: the heap grows over the first two runs of a large case,
// and from the third on stays as it is.
template <typename Work, typename Reset = NoReset>
void TimedLoop(benchmark::State& state, bool reuseMemory, Work work, Reset reset = {})
{
    constexpr bool kResets = !std::is_same_v<Reset, NoReset>;
    if (reuseMemory) {
        for (int run = 0; run < 3; ++run) {
            reset();
            work();
        }
    }
    for (auto _ : state) {
        if (kResets || !reuseMemory) {
            state.PauseTiming();
            reset();
            if (!reuseMemory)
                ::malloc_trim(0);
            state.ResumeTiming();
        }
        work();
    }
}
