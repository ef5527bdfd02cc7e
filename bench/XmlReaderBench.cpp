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

#include "bench/BenchProcess.h"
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
#include <string>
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

// Makes the file in a run of its own.
bool MakeFileApart(const char* program)
{
    File().madeIn = MakeTempFolder("tsl-xml-bench");
    if (File().madeIn.empty())
        return false;
    File().path = (File().madeIn / "Generated.tsl").string();
    if (!RunSelf(program, { "--make-file=" + File().path })) {
        std::fprintf(stderr, "making the file failed\n");
        return false;
    }
    return true;
}

// Every read and write starts in fresh memory, or with --reuse-memory in
// the memory the one before freed (see TimedLoop).
bool g_reuseMemory = false;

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
    TimedLoop(state, g_reuseMemory, [] { ReadOurs(); });
    Report(state, 0);
}

void BM_PugixmlRead(benchmark::State& state)
{
    TimedLoop(state, g_reuseMemory, [&] { ReadPugixml(state); });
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
    TimedLoop(state, g_reuseMemory, [&] {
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
    TimedLoop(state, g_reuseMemory, [&] {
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

const std::vector<std::string> kBenchmarks { "BM_TslRead", "BM_PugixmlRead", "BM_TslReadPeak",
    "BM_PugixmlReadPeak", "BM_TslWrite", "BM_PugixmlWrite" };

} // namespace

// Without --values-to, each benchmark runs in a process of its own, so that
// no parser's read starts in a heap another one shaped; that process appends
// what it measured to the file --values-to names, and this one prints the
// ratios.
int main(int argc, char** argv)
{
    const CBenchOptions options(argc, argv, { "--make-file", "--file", "--values-to", "--reuse-memory" });
    if (options.Has("--make-file")) {
        MakeFile(options.Value("--make-file"));
        return 0;
    }
    File().path = options.Value("--file");
    g_reuseMemory = options.Has("--reuse-memory");
    const std::string valuesTo = options.Value("--values-to");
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
        std::vector<std::string> arguments { "--file=" + File().path };
        if (g_reuseMemory)
            arguments.emplace_back("--reuse-memory");
        reporter.AddRatio("read, ours over pugixml", "BM_TslRead", "BM_PugixmlRead");
        reporter.AddCounterRatio("read MB/s, ours over pugixml", "BM_TslRead", "BM_PugixmlRead", "MB/s");
        reporter.AddCounterRatio(
            "read peak memory MB, ours over pugixml", "BM_TslReadPeak", "BM_PugixmlReadPeak", "peak_MB");
        reporter.AddRatio("write to memory, ours over pugixml", "BM_TslWrite", "BM_PugixmlWrite");
        reporter.AddCounterRatio("write MB/s, ours over pugixml", "BM_TslWrite", "BM_PugixmlWrite", "MB/s");
        const bool ran = RunEachApart(argv[0], kBenchmarks, arguments, options, reporter);
        if (!File().madeIn.empty())
            std::filesystem::remove_all(File().madeIn, error);
        if (!ran)
            return 1;
        reporter.PrintRatios();
        return 0;
    }

    // The two readers' copies of the file come from the system, every block
    // of both trees from the heap.
    FixHeapThresholds();
    pugi::set_memory_management_functions(&CountedMalloc, &CountedFree);
    return RunApartAndAppend(argc, argv, reporter, valuesTo);
}
