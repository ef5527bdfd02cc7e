#pragma once

// The console report of a benchmark program followed by the ratios it was
// written to show: each line divides the median CPU time per iteration (over
// the repetitions run) of one benchmark by that of its anchor, each first
// divided by a count (rooms, for a time per room) when one is given. CPU time,
// since the machines we measure on are shared: waiting for a core is no cost
// of the code.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class CRatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string label;
        std::string measured;
        double measuredCount;
        std::string anchor;
        double anchorCount;
        std::string counter; // empty: the time per iteration
    };

    void AddRatio(std::string label, std::string measured, std::string anchor, double measuredCount = 1.0,
        double anchorCount = 1.0)
    {
        m_ratios.push_back(
            { std::move(label), std::move(measured), measuredCount, std::move(anchor), anchorCount, {} });
    }
    // The ratio of a counter's median (such as peak memory) instead of time.
    void AddCounterRatio(std::string label, std::string measured, std::string anchor, std::string counter)
    {
        m_ratios.push_back({ std::move(label), std::move(measured), 1.0, std::move(anchor), 1.0, std::move(counter) });
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            const std::string key = run.run_name.function_name
                + (run.run_name.args.empty() ? std::string() : "/" + run.run_name.args);
            // With --benchmark_report_aggregates_only only the aggregates
            // come: the median then stands for the repetitions (they all
            // run the same number of iterations).
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !(median && m_values.count(key) == 0))
                continue;
            m_values[key].push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [name, counter] : run.counters)
                m_values[key + "#" + name].push_back(counter.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (!m_ratios.empty())
            PrintRatios();
    }

    // For a run split over processes: each process appends the values it
    // measured to one file, one "name value" line each, and the one that
    // prints the ratios loads them all.
    bool AppendValues(const std::string& path) const
    {
        std::FILE* file = std::fopen(path.c_str(), "a");
        if (!file)
            return false;
        for (const auto& [name, values] : m_values) {
            for (double value : values)
                std::fprintf(file, "%s %.17g\n", name.c_str(), value);
        }
        return std::fclose(file) == 0;
    }
    bool LoadValues(const std::string& path)
    {
        std::FILE* file = std::fopen(path.c_str(), "r");
        if (!file)
            return false;
        char name[512];
        double value = 0.0;
        while (std::fscanf(file, "%511s %lg", name, &value) == 2)
            m_values[name].push_back(value);
        std::fclose(file);
        return true;
    }

    void PrintRatios() const
    {
        std::printf("\n%-48s %14s %14s %8s\n", "ratio", "measured", "anchor", "x");
        for (const Ratio& ratio : m_ratios) {
            const std::string suffix = ratio.counter.empty() ? std::string() : "#" + ratio.counter;
            const double measured = Median(ratio.measured + suffix) / ratio.measuredCount;
            const double anchor = Median(ratio.anchor + suffix) / ratio.anchorCount;
            if (measured <= 0.0 || anchor <= 0.0) {
                std::printf("%-48s %14s %14s %8s\n", ratio.label.c_str(), "-", "-", "-");
                continue;
            }
            if (ratio.counter.empty())
                std::printf("%-48s %12.3fms %12.3fms %8.2f\n", ratio.label.c_str(), measured * 1e3, anchor * 1e3,
                    measured / anchor);
            else
                std::printf("%-48s %14.3f %14.3f %8.2f\n", ratio.label.c_str(), measured, anchor, measured / anchor);
        }
        std::fflush(stdout);
    }

private:
    double Median(const std::string& name) const
    {
        const auto it = m_values.find(name);
        if (it == m_values.end() || it->second.empty())
            return 0.0;
        std::vector<double> values = it->second;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    }

    std::vector<Ratio> m_ratios;
    // Seconds per iteration by run name; counters under "name#counter".
    std::map<std::string, std::vector<double>> m_values;
};

// Runs the registered benchmarks with the reporter (the command line's flags
// apply as usual).
inline int RunWithRatios(int argc, char** argv, CRatioReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
