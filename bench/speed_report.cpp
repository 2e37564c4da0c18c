// Times each export on its usual arguments, beside the scalar loop that it replaces. Built like the tests, as a 64-bit
// program over the shared object and as a 32-bit one over the DLL, it prints a line of figures for each export and
// count. Given the figures of the two builds, it prints them as Markdown tables instead:
//     speed_report_dll >dll.txt && speed_report_native >native.txt && speed_report_native tables dll.txt native.txt
// QVX_EXPORTS selects exports.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "harness/direct_call.h"

namespace qvx::test {
namespace {

constexpr std::array counts{7, 2048, 1'000'000};
constexpr int countForRatio = 2048;

// The arrays of one family in one precision. Exports are timed in that order, so only the latest are kept.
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

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The best of three runs, in nanoseconds for a call. Each run repeats the call for at least 5 ms of processor time;
// the first finds how many calls that takes.
template <class Call>
double bestTime(const Call& once) {
    constexpr double shortestRun = 0.005;
    const auto run = [&](long long calls) {
        const double start = processorSeconds();
        for (long long i = 0; i < calls; ++i) once();
        return processorSeconds() - start;
    };
    long long calls = 1;
    double seconds = run(calls);
    while (seconds < shortestRun) {
        calls =
            std::max(calls + 1, std::llround(static_cast<double>(calls) * std::min(10.0, 1.4 * shortestRun / seconds)));
        seconds = run(calls);
    }
    for (int i = 1; i < 3; ++i) seconds = std::min(seconds, run(calls));
    return 1e9 * seconds / static_cast<double>(calls);
}

double timeExport(const Export& function, const Arrays& arrays) {
    void* const address = addressOf(function.name);
    // As on Windows, where a guard for 53 bits finds nothing to change and one for 64 bits does.
    const FpState own = FpState::current();
    FpState{.sse = 0u | sseNearest | inexactFlag}.load();
    // Once with the harness's checks, then as a program calls: on the DLL the checks cost more than a short call.
    call(function, address, arrays);
    const double time = bestTime([&] { callDirectly(function, address, arrays); });
    own.load();
    return time;
}

double timeScalarLoop(const Export& function, const Arrays& arrays) {
    const ScalarLoop& scalar = function.family->scalar;
    const auto loop = function.precision == Precision::Single ? scalar.binary32 : scalar.binary64;
    const int stride = function.shape().takesValue ? 0 : 1;
    return bestTime([&] {
        loop(arrays.sources[0], arrays.sources[1], stride, arrays.destinations[0], arrays.destinations[1],
             arrays.count);
    });
}

bool hasBaseline(const Export& function) { return function.family->scalar.kind != ScalarLoop::Kind::ReferenceOnly; }

// Nanoseconds for an element: the export's and its scalar loop's, NaN where there is no loop.
struct Figures {
    double own;
    double scalar;
};

// One line for each export and count: name, count, and the figures, "-" for none.
void measure() {
    std::map<std::string, double> scalarTimes;  // the classes of a type share their loop
    std::cout << std::setprecision(6);
    for (const Export* function : selectedExports()) {
        for (const int count : counts) {
            const Arrays arrays = Workload::arraysFor(*function, count);
            std::cout << function->name << ' ' << count << ' ' << timeExport(*function, arrays) / count << ' ';
            if (!hasBaseline(*function)) {
                std::cout << "-\n";
                continue;
            }
            const auto label = function->name.substr(0, function->name.find("_A")) + "/" + std::to_string(count);
            const auto [known, isNew] = scalarTimes.try_emplace(label);
            if (isNew) known->second = timeScalarLoop(*function, arrays) / count;
            std::cout << known->second << '\n';
        }
    }
}

using Measurements = std::map<std::pair<std::string, int>, Figures>;

Measurements read(const std::string& file) {
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error("cannot read " + file);
    Measurements measured;
    std::string name;
    std::string scalar;
    int count = 0;
    double own = 0;
    while (lines >> name >> count >> own >> scalar) {
        measured[{name, count}] = {own, scalar == "-" ? std::nan("") : std::stod(scalar)};
    }
    return measured;
}

Figures figuresOf(const Measurements& measured, const Export& function, int count) {
    const auto found = measured.find({function.name, count});
    if (found == measured.end())
        throw std::runtime_error("no figures for " + function.name + " at " + std::to_string(count));
    return found->second;
}

struct GeometricMean {
    double logSum = 0;
    int terms = 0;

    void add(double ratio) {
        if (std::isnan(ratio)) return;
        logSum += std::log(ratio);
        ++terms;
    }
    [[nodiscard]] double value() const { return std::exp(logSum / terms); }
};

// At the count for ratios: each build against the C library, and the DLL's time over the shared object's.
struct Means {
    GeometricMean dll;
    GeometricMean sharedObject;
    GeometricMean dllOverSharedObject;
};

std::string processorName() {
    std::ifstream info("/proc/cpuinfo");
    std::map<std::string, std::string> fields;
    for (std::string line; std::getline(info, line) && line.find(": ") != std::string::npos;) {
        fields[line.substr(0, line.find('\t'))] = line.substr(line.find(": ") + 2);
    }
    return fields["model name"] + " (family " + fields["cpu family"] + ", model " + fields["model"] + ")";
}

struct Tables {
    Measurements dll;
    Measurements sharedObject;
    std::ostringstream areas;
    std::map<std::string_view, Means> means;
    Means overall;
    std::vector<std::pair<double, const Export*>> dllOverSharedObject;

    Tables(const std::string& dllFile, const std::string& sharedObjectFile)
        : dll(read(dllFile)), sharedObject(read(sharedObjectFile)) {
        areas << std::fixed << std::setprecision(2);
    }

    void printArea(std::string_view area, const std::vector<const Export*>& exports) {
        areas << "\n## " << area << "\n\n| Export |";
        for (const int count : counts) areas << " ns at " << count << " | ratio | SO | ratio |";
        areas << " DLL / SO | Baseline |\n|---|";
        for (size_t i = 0; i < 4 * counts.size() + 1; ++i) areas << "--:|";
        areas << "---|\n";

        Means& own = means[area];
        for (const Export* function : exports) {
            const bool inCLibrary = function->family->scalar.kind == ScalarLoop::Kind::CLibrary;
            areas << "| " << function->name << " |";
            for (const int count : counts) {
                for (const Figures figures :
                     {figuresOf(dll, *function, count), figuresOf(sharedObject, *function, count)}) {
                    areas << ' ' << figures.own << " |";
                    if (hasBaseline(*function)) areas << ' ' << figures.scalar / figures.own;
                    areas << " |";
                }
            }
            const Figures fromDll = figuresOf(dll, *function, countForRatio);
            const Figures fromSharedObject = figuresOf(sharedObject, *function, countForRatio);
            const double slowdown = fromDll.own / fromSharedObject.own;
            areas << ' ' << slowdown
                  << (inCLibrary               ? " | C library |\n"
                      : hasBaseline(*function) ? " | expression |\n"
                                               : " | none |\n");

            dllOverSharedObject.emplace_back(slowdown, function);
            for (Means* sum : {&own, &overall}) {
                sum->dllOverSharedObject.add(slowdown);
                if (!inCLibrary) continue;
                sum->dll.add(fromDll.scalar / fromDll.own);
                sum->sharedObject.add(fromSharedObject.scalar / fromSharedObject.own);
            }
        }
        areas << "\nAt " << countForRatio << ", the DLL's time over the shared object's, geometric mean of "
              << own.dllOverSharedObject.terms << " exports: **" << own.dllOverSharedObject.value() << "**.\n";
        if (own.dll.terms > 0) {
            areas << "Against the C library, geometric mean of " << own.dll.terms << " exports: **" << own.dll.value()
                  << "** for the DLL, **" << own.sharedObject.value() << "** for the shared object.\n";
        }
    }

    void printSummary() const {
        std::cout
            << "\n## All functions\n\nGeometric means at " << countForRatio
            << " elements.\n\n| Functions | Exports | DLL / SO | DLL against the C library | SO against the C library "
               "|\n|---|--:|--:|--:|--:|\n";
        const auto row = [](std::string_view name, const Means& sum) {
            std::cout << "| " << name << " | " << sum.dllOverSharedObject.terms << " | "
                      << sum.dllOverSharedObject.value() << " | ";
            if (sum.dll.terms > 0) {
                std::cout << sum.dll.value() << " | " << sum.sharedObject.value() << " |\n";
            } else {
                std::cout << " |  |\n";
            }
        };
        for (const auto& [area, sum] : means) row(area, sum);
        row("All", overall);

        auto slowest = dllOverSharedObject;
        std::ranges::sort(slowest, std::greater());
        const auto aboveLimit = std::ranges::count_if(slowest, [](const auto& entry) { return entry.first > 1.5; });
        std::cout << "\nThe DLL takes more than 1.5 times as long as the shared object in " << aboveLimit
                  << " exports. The slowest beside it:\n\n| Export | DLL / SO | ns in the DLL | ns in the SO |\n"
                     "|---|--:|--:|--:|\n";
        slowest.resize(std::min<size_t>(slowest.size(), std::max<size_t>(aboveLimit, 10)));
        for (const auto& [slowdown, function] : slowest) {
            std::cout << "| " << function->name << " | " << slowdown << " | "
                      << figuresOf(dll, *function, countForRatio).own << " | "
                      << figuresOf(sharedObject, *function, countForRatio).own << " |\n";
        }
    }
};

void printTables(const std::string& dllFile, const std::string& sharedObjectFile) {
    Tables tables(dllFile, sharedObjectFile);
    std::map<std::string_view, std::vector<const Export*>> areas;
    for (const Export* function : selectedExports()) areas[areaOf(*function)].push_back(function);
    for (const auto& [area, exports] : areas) tables.printArea(area, exports);

    std::cout << std::fixed << std::setprecision(2) << "Measured by `speed_report_dll` and `speed_report_native` on "
              << processorName() << ".\n";
    tables.printSummary();
    std::cout << tables.areas.str();
}

}  // namespace
}  // namespace qvx::test

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        qvx::test::measure();
    } else if (words.size() == 3 && words[0] == "tables") {
        qvx::test::printTables(words[1], words[2]);
    } else {
        std::cerr << "Usage: " << argv[0] << " [tables DLL_FIGURES SHARED_OBJECT_FIGURES]\n";
        return EXIT_FAILURE;
    }
}
