// Times each export on its usual arguments, beside the scalar loop that it replaces, and prints Markdown tables.
// Takes Google Benchmark's options. QVX_EXPORTS selects exports.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>

#include "harness/library.h"

namespace qvx::test {
namespace {

constexpr std::array counts{7, 2048, 1'000'000};
constexpr int countForRatio = 2048;

// The arrays of one family in one precision. Benchmarks run in that order, so only the latest are kept.
struct Workload {
    std::array<Bytes, 2> sources;
    std::array<Bytes, 2> destinations;

    static Arrays arraysFor(const Export& function, int count) {
        static std::pair<const Family*, Precision> owner;
        static Workload latest;
        if (owner != std::pair(function.family, function.precision)) {
            owner = {function.family, function.precision};
            Random random;
            const auto elements = function.draw(function.family->usual, random, counts.back());
            for (int i = 0; i < 2; ++i) {
                latest.sources[i] = packSource(function, i, elements);
                latest.destinations[i].assign(elements.size() * function.destinationSize(), 0);
            }
        }
        return {{latest.sources[0].data(), latest.sources[1].data()},
                {latest.destinations[0].data(), latest.destinations[1].data()},
                count};
    }
};

void timeExport(benchmark::State& state, const Export* function, int count) {
    const Arrays arrays = Workload::arraysFor(*function, count);
    void* const address = addressOf(function->name);
    // As on Windows, where a guard for 53 bits finds nothing to change and one for 64 bits does.
    const FpState own = FpState::current();
    FpState{.sse = 0u | sseNearest | inexactFlag}.load();
    while (state.KeepRunning()) call(*function, address, arrays);
    own.load();
}

void timeScalarLoop(benchmark::State& state, const Export* function, int count) {
    const auto [sources, destinations, n] = Workload::arraysFor(*function, count);
    const ScalarLoop& scalar = function->family->scalar;
    const auto loop = function->precision == Precision::Single ? scalar.binary32 : scalar.binary64;
    const int stride = function->shape().takesValue ? 0 : 1;
    while (state.KeepRunning()) loop(sources[0], sources[1], stride, destinations[0], destinations[1], n);
}

bool hasBaseline(const Export& function) { return function.family->scalar.kind != ScalarLoop::Kind::ReferenceOnly; }

std::string labelOf(const Export& function, int count) { return function.name + "/" + std::to_string(count); }

// The classes of a type share their baseline.
std::string baselineLabelOf(const Export& function, int count) {
    return function.name.substr(0, function.name.find("_A")) + "/scalar/" + std::to_string(count);
}

// Keeps the best time of each benchmark's repetitions, in nanoseconds for a call.
struct BestTimes : benchmark::BenchmarkReporter {
    std::map<std::string, double> times;

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            double& best = times.try_emplace(run.run_name.function_name, inf).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }
};

struct GeometricMean {
    double logSum = 0;
    int terms = 0;

    void add(double ratio) {
        logSum += std::log(ratio);
        ++terms;
    }
    [[nodiscard]] double value() const { return std::exp(logSum / terms); }
};

std::string processorName() {
    std::ifstream info("/proc/cpuinfo");
    std::map<std::string, std::string> fields;
    for (std::string line; std::getline(info, line) && line.find(": ") != std::string::npos;) {
        fields[line.substr(0, line.find('\t'))] = line.substr(line.find(": ") + 2);
    }
    return fields["model name"] + " (family " + fields["cpu family"] + ", model " + fields["model"] + ")";
}

void printArea(std::string_view area, const std::vector<const Export*>& exports, std::map<std::string, double>& times) {
    std::cout << "\n## " << area << "\n\n| Export |";
    for (const int count : counts) std::cout << " ns at " << count << " | scalar | ratio |";
    std::cout << " Baseline |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|---|\n";

    GeometricMean againstCLibrary;
    for (const Export* function : exports) {
        const bool inCLibrary = function->family->scalar.kind == ScalarLoop::Kind::CLibrary;
        std::cout << "| " << function->name << " |";
        for (const int count : counts) {
            const double own = times[labelOf(*function, count)] / count;
            const double scalar = times[baselineLabelOf(*function, count)] / count;
            std::cout << ' ' << own << " |";
            if (!hasBaseline(*function)) {
                std::cout << " | |";
                continue;
            }
            std::cout << ' ' << scalar << " | " << scalar / own << " |";
            if (inCLibrary && count == countForRatio) againstCLibrary.add(scalar / own);
        }
        std::cout << (inCLibrary ? " C library |\n" : hasBaseline(*function) ? " expression |\n" : " none |\n");
    }
    if (againstCLibrary.terms > 0) {
        std::cout << "\nAgainst the C library at " << countForRatio << ", geometric mean of " << againstCLibrary.terms
                  << " exports: **" << againstCLibrary.value() << "**.\n";
    }
}

}  // namespace
}  // namespace qvx::test

int main(int argc, char** argv) {
    using namespace qvx::test;
    // Defaults first, so that the command line overrides them.
    std::array<std::string, 2> defaults{"--benchmark_min_time=0.005", "--benchmark_repetitions=3"};
    std::vector<char*> words{argv[0], defaults[0].data(), defaults[1].data()};
    words.insert(words.end(), argv + 1, argv + argc);
    int wordCount = static_cast<int>(words.size());
    benchmark::Initialize(&wordCount, words.data());
    if (benchmark::ReportUnrecognizedArguments(wordCount, words.data())) return EXIT_FAILURE;

    std::map<std::string_view, std::vector<const Export*>> areas;
    std::string lastBaseline;
    for (const Export* function : selectedExports()) {
        areas[areaOf(*function)].push_back(function);
        const bool newBaseline =
            std::exchange(lastBaseline, baselineLabelOf(*function, 0)) != baselineLabelOf(*function, 0);
        for (const int count : counts) {
            benchmark::RegisterBenchmark(labelOf(*function, count).c_str(), timeExport, function, count);
            if (!newBaseline || !hasBaseline(*function)) continue;
            benchmark::RegisterBenchmark(baselineLabelOf(*function, count).c_str(), timeScalarLoop, function, count);
        }
    }

    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);
    std::cout << std::fixed << std::setprecision(2) << "Measured by `speed_report` on " << processorName() << ".\n";
    for (const auto& [area, exports] : areas) printArea(area, exports, best.times);
}
