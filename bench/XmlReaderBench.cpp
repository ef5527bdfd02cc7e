// Reads one generated project file of about 50 MB with our reader and with
// pugixml (a full tree from the file), and writes the tree back to memory with
// both; reports the rates in MB/s (decimal megabytes of the file), the peak
// memory of a read and, at the end, our times over pugixml's (CPU times; rates
// per CPU second).
//   build/bench/tsl_xml_reader_bench --benchmark_repetitions=5
//
// The file is made by a separate run of this program (--make-file=PATH, which
// only writes it), so that the tree it is built from never shapes the heap
// the timed reads use; --file=PATH reads a file made before instead.
// Every timed read and write starts in memory the process has handed back to
// the system, as when a program opens a file once: between iterations, outside
// the timing, the heap's free memory is returned. --reuse-memory keeps it
// instead (three untimed reads first), so that every read reuses the memory
// the one before it freed.

#include "bench/RatioReporter.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <new>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Live and peak bytes of the heap while a memory benchmark counts, for our
// reader's operator new and for pugixml's allocation functions alike. The
// timed benchmarks do not count, so that counting costs neither parser time.
std::atomic<bool> g_counting { false };
std::atomic<long long> g_live { 0 };
std::atomic<long long> g_peak { 0 };

void* CountedAlloc(std::size_t size, std::size_t alignment)
{
    void* block = alignment == 0 ? std::malloc(size == 0 ? 1 : size)
                                 : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!block || !g_counting.load(std::memory_order_relaxed))
        return block;
    const long long live = g_live += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void* CountedMalloc(std::size_t size)
{
    return CountedAlloc(size, 0);
}

void CountedFree(void* block)
{
    if (!block)
        return;
    if (g_counting.load(std::memory_order_relaxed))
        g_live -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

// The peak heap above the start of the work.
template <typename Work> std::size_t PeakOf(Work work)
{
    g_live = 0;
    g_peak = 0;
    g_counting = true;
    work();
    g_counting = false;
    return static_cast<std::size_t>(g_peak.load());
}

} // namespace

void* operator new(std::size_t size)
{
    if (void* block = CountedAlloc(size, 0))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* block) noexcept
{
    CountedFree(block);
}
void operator delete[](void* block) noexcept
{
    CountedFree(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    CountedFree(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    CountedFree(block);
}
// Aligned blocks (the tag pool's slabs) are counted alike.
void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* block = CountedAlloc(size, static_cast<std::size_t>(alignment)))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block, std::align_val_t) noexcept
{
    CountedFree(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    CountedFree(block);
}

namespace {

constexpr std::size_t kTargetBytes = 50u * 1000u * 1000u;

// One room as the project file holds it: attributes, texts and nested shapes.
void AddRoom(CTagList& parent, int index)
{
    CTagList* room = parent.AddChild("room");
    room->SetAttribute("id", CAttrString(std::int32_t(index)));
    room->SetAttribute("name", "Room" + std::to_string(index));
    room->SetAttribute("materialid", CAttrString(std::int32_t(index % 37)));
    room->SetAttribute(
        "color", CAttrString::FromColor(static_cast<TslColorRef>(index * 2654435761u) & 0xFFFFFFu));
    room->AddChild("label", "Bedroom & closet <" + std::to_string(index) + ">");
    room->AddChild("area", CAttrString::FromDouble(index * 12.345, 2));
    CTagList* outline = room->AddChild("outline");
    for (int corner = 0; corner < 6; ++corner) {
        CTagList* point = outline->AddChild("point");
        point->SetAttribute("x", CAttrString(std::int32_t(index * 7 + corner * 3048)));
        point->SetAttribute("y", CAttrString(std::int32_t(index * 5 - corner * 1524)));
    }
    room->AddChild("note", "measured on site, check the doorway widths before ordering");
}

// Writes the generated file: rooms until the text reaches the target size.
void MakeFile(const std::string& path)
{
    CXMLFormatList sample;
    auto* probe = new CTagList(CAttrString("modeling"));
    sample.AddTail(probe);
    AddRoom(*probe, 123456);
    const std::size_t perRoom = CXMLWriter::Format(sample).size();

    CXMLFormatList list;
    auto* modeling = new CTagList(CAttrString("modeling"));
    list.AddTail(modeling);
    for (std::size_t i = 0; i * perRoom < kTargetBytes; ++i)
        AddRoom(*modeling, static_cast<int>(i));
    CXMLWriter writer(path);
    writer.WriteDocument(list, true);
}

// The file the benchmarks read, and the folder of one this run made.
struct BenchFile {
    std::string path;
    std::size_t size = 0;
    std::filesystem::path madeIn;
};

BenchFile& File()
{
    static BenchFile file;
    return file;
}

// Runs this program again with the arguments and waits for it.
bool RunSelf(const char* program, std::vector<std::string> arguments)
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

// Makes the file in a run of its own.
bool MakeFileApart(const char* program)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tsl-xml-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return false;
    }
    File().madeIn = pattern;
    File().path = (File().madeIn / "Generated.tsl").string();
    if (!RunSelf(program, { "--make-file=" + File().path })) {
        std::fprintf(stderr, "making the file failed\n");
        return false;
    }
    return true;
}

bool g_reuseMemory = false;

// The timed loop of a read or write: `work` once per iteration, and between
// iterations, untimed, the heap's free memory goes back to the system, so
// that the next one starts in fresh memory. With --reuse-memory, three
// untimed runs first and nothing between, so that each reuses what the last
// freed: the heap grows over the first two reads of a large tree (its huge
// pages are placed anew), and from the third on stays as it is.
template <typename Work> void TimedLoop(benchmark::State& state, Work work)
{
    if (g_reuseMemory) {
        for (int run = 0; run < 3; ++run)
            work();
    } else {
        ::malloc_trim(0);
    }
    for (auto _ : state) {
        work();
        if (!g_reuseMemory) {
            state.PauseTiming();
            ::malloc_trim(0);
            state.ResumeTiming();
        }
    }
}

void Report(benchmark::State& state, std::size_t peak)
{
    const double megabytes = static_cast<double>(File().size) / 1e6;
    state.counters["MB"] = megabytes;
    state.counters["MB/s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
    if (peak > 0)
        state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
}

void ReadOurs()
{
    CXMLFormatList list;
    CXMLReader reader(File().path, list);
    benchmark::DoNotOptimize(list.GetCount());
}

void ReadPugixml(benchmark::State& state)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(File().path.c_str());
    if (!result)
        state.SkipWithError(result.description());
    benchmark::DoNotOptimize(document.first_child());
}

void BM_TslRead(benchmark::State& state)
{
    TimedLoop(state, [] { ReadOurs(); });
    Report(state, 0);
}

void BM_PugixmlRead(benchmark::State& state)
{
    TimedLoop(state, [&] { ReadPugixml(state); });
    Report(state, 0);
}

// One counted read each: the peak of the heap while the file is read into a
// tree, the tree included.
void BM_TslReadPeak(benchmark::State& state)
{
    std::size_t peak = 0;
    for (auto _ : state)
        peak = PeakOf([] { ReadOurs(); });
    Report(state, peak);
}

void BM_PugixmlReadPeak(benchmark::State& state)
{
    std::size_t peak = 0;
    for (auto _ : state)
        peak = PeakOf([&] { ReadPugixml(state); });
    Report(state, peak);
}

void BM_TslWrite(benchmark::State& state)
{
    CXMLFormatList list;
    CXMLReader reader(File().path, list);
    TimedLoop(state, [&] {
        const std::string text = CXMLWriter::Format(list);
        benchmark::DoNotOptimize(text.data());
    });
    Report(state, 0);
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
};

void BM_PugixmlWrite(benchmark::State& state)
{
    pugi::xml_document document;
    document.load_file(File().path.c_str());
    TimedLoop(state, [&] {
        StringWriter writer;
        document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration);
        benchmark::DoNotOptimize(writer.text.data());
    });
    Report(state, 0);
}

BENCHMARK(BM_TslRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TslReadPeak)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PugixmlReadPeak)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TslWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlWrite)->Unit(benchmark::kMillisecond);

const char* const kBenchmarks[] = { "BM_TslRead", "BM_PugixmlRead", "BM_TslReadPeak", "BM_PugixmlReadPeak",
    "BM_TslWrite", "BM_PugixmlWrite" };

} // namespace

// Without --values-to, each benchmark runs in a process of its own, so that
// no parser's read starts in a heap another one shaped; that process appends
// what it measured to the file --values-to names, and this one prints the
// ratios.
int main(int argc, char** argv)
{
    // This program's own options; the rest go to the benchmark library.
    std::string valuesTo;
    std::vector<std::string> passed;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--make-file=")) {
            MakeFile(std::string(argument.substr(12)));
            return 0;
        }
        if (argument.starts_with("--file=")) {
            File().path = std::string(argument.substr(7));
        } else if (argument.starts_with("--values-to=")) {
            valuesTo = std::string(argument.substr(12));
        } else {
            if (argument == "--reuse-memory")
                g_reuseMemory = true;
            else
                argv[kept++] = argv[i];
            passed.emplace_back(argument);
        }
    }
    argc = kept;
    if (File().path.empty() && !MakeFileApart(argv[0]))
        return 1;
    std::error_code error;
    File().size = static_cast<std::size_t>(std::filesystem::file_size(File().path, error));
    if (error) {
        std::fprintf(stderr, "%s: %s\n", File().path.c_str(), error.message().c_str());
        return 1;
    }

    CRatioReporter reporter;
    if (valuesTo.empty()) {
        std::printf("file: %.1f MB, %s memory\n", static_cast<double>(File().size) / 1e6,
            g_reuseMemory ? "reused" : "fresh");
        std::fflush(stdout);
        const std::string values = (std::filesystem::temp_directory_path()
            / ("tsl-xml-bench-values-" + std::to_string(::getpid()))).string();
        bool ran = true;
        for (const char* name : kBenchmarks) {
            std::vector<std::string> arguments { "--file=" + File().path, "--values-to=" + values };
            arguments.insert(arguments.end(), passed.begin(), passed.end());
            arguments.push_back(std::string("--benchmark_filter=^") + name + "(/|$)");
            ran = RunSelf(argv[0], arguments) && ran;
        }
        reporter.AddRatio("read, ours over pugixml", "BM_TslRead", "BM_PugixmlRead");
        reporter.AddCounterRatio("read MB/s, ours over pugixml", "BM_TslRead", "BM_PugixmlRead", "MB/s");
        reporter.AddCounterRatio(
            "read peak memory MB, ours over pugixml", "BM_TslReadPeak", "BM_PugixmlReadPeak", "peak_MB");
        reporter.AddRatio("write to memory, ours over pugixml", "BM_TslWrite", "BM_PugixmlWrite");
        reporter.AddCounterRatio("write MB/s, ours over pugixml", "BM_TslWrite", "BM_PugixmlWrite", "MB/s");
        const bool loaded = reporter.LoadValues(values);
        std::filesystem::remove(values, error);
        if (!File().madeIn.empty())
            std::filesystem::remove_all(File().madeIn, error);
        if (!ran || !loaded)
            return 1;
        reporter.PrintRatios();
        return 0;
    }

    // The heap behaves the same whatever ran before: blocks below 32 MiB
    // (every block of both trees) come from the heap, above it (the two
    // readers' copies of the file) from the system, and free memory goes back
    // only when TimedLoop gives it back, never inside a timed free. The
    // library's default moves the first bound with every large free.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
    pugi::set_memory_management_functions(&CountedMalloc, &CountedFree);
    const int result = RunWithRatios(argc, argv, reporter);
    return result == 0 && reporter.AppendValues(valuesTo) ? 0 : 1;
}
