// Reads one generated project file of about 50 MB with our reader and with
// pugixml and reports both rates in MB/s (decimal megabytes of the file).
//   build/bench/tsl_xml_reader_bench

#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

class GeneratedFile {
public:
    GeneratedFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tsl-xml-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_folder = pattern;
        m_path = (m_folder / "Generated.tsl").string();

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
        CXMLWriter writer(m_path);
        writer.WriteDocument(list, true);
        m_size = std::filesystem::file_size(m_path);
    }
    ~GeneratedFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    const std::string& Path() const { return m_path; }
    std::size_t Size() const { return m_size; }

private:
    std::filesystem::path m_folder;
    std::string m_path;
    std::size_t m_size = 0;
};

const GeneratedFile& File()
{
    static const GeneratedFile file;
    return file;
}

void Report(benchmark::State& state)
{
    const double megabytes = static_cast<double>(File().Size()) / 1e6;
    state.counters["MB"] = megabytes;
    state.counters["MB/s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TslXmlReader(benchmark::State& state)
{
    for (auto _ : state) {
        CXMLFormatList list;
        CXMLReader reader(File().Path(), list);
        benchmark::DoNotOptimize(list.GetCount());
    }
    Report(state);
}

void BM_Pugixml(benchmark::State& state)
{
    for (auto _ : state) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_file(File().Path().c_str());
        if (!result)
            state.SkipWithError(result.description());
        benchmark::DoNotOptimize(document.first_child());
    }
    Report(state);
}

BENCHMARK(BM_TslXmlReader)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pugixml)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
