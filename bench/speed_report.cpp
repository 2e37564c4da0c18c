// Times each export beside the scalar loop that it replaces, on its usual arguments and on those that its family names
// for timing too. Built like the tests, as a 64-bit program over the shared object and as a 32-bit one over the DLL, it
// prints a line of figures for each export, set of arguments and count. Given the figures of the two builds, it prints
// them as Markdown tables instead:
//     speed_report_dll >dll.txt && speed_report_native >native.txt && speed_report_native tables dll.txt native.txt
// Given another library file of the same kind, it times that file's exports in place of the loops, and prints a table
// of the two:
//     speed_report_dll --versus OTHER_DLL --counts 2048
// Every export is timed once in each of the rounds, its loop or its other build right after it, and keeps its best.
// --rounds sets their number (5 if not given), --counts the counts, and QVX_EXPORTS selects exports.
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

#if defined(__i386__)
#include "harness/dll/image.h"
#else
#include <dlfcn.h>
#endif

namespace qvx::test {
namespace {

constexpr std::array tableCounts{7, 2048, 1'000'000};
constexpr int countForRatio = 2048;

struct Options {
    int rounds = 5;
    std::vector<int> counts{tableCounts.begin(), tableCounts.end()};
    std::string versus;  // another library file, timed in place of the loops

    [[nodiscard]] int largestCount() const { return std::ranges::max(counts); }
};

std::string plural(size_t n, const std::string& noun) { return std::to_string(n) + " " + noun + (n == 1 ? "" : "s"); }

// A count that opens a sentence, and its verb: "No export takes", "One export takes", "12 exports take".
std::string countedSubject(size_t n, const std::string& noun, const std::string& verb) {
    if (n > 1) return plural(n, noun) + " " + verb;
    return (n == 0 ? "No " : "One ") + noun + " " + verb + "s";
}

// The arguments that a family is timed on: its usual ones, with no name, then those that it names.
struct ArgumentSet {
    std::string name;
    const Region* region;
};

std::vector<ArgumentSet> argumentSets(const Family& family) {
    std::vector<ArgumentSet> sets{{"", &family.usual}};
    for (const TimedArguments& timed : family.timed) sets.push_back({timed.name, &timed.region});
    return sets;
}

// Drawing arguments takes longer than timing most exports on them, so each set is drawn once, as this many distinct
// elements, and an array of more repeats them. They are too many for a pattern that a branch predictor could learn.
constexpr int distinctElements = 65536;

// The arrays of one family in one precision and one set of its arguments, repeating the set's distinct elements up to
// the largest count. The distinct elements of each set are kept once drawn, for every round, but the arrays only for
// the latest set: they are made again from its elements when the set changes, which is between one export's set and
// the next, since each is timed at all its counts in a row.
class Workload {
public:
    static Arrays arraysFor(const Export& function, int set, int count, int largestCount) {
        using Owner = std::tuple<const Family*, Precision, int>;
        static std::map<Owner, std::array<Bytes, 2>> drawn;
        static Owner owner;
        static Workload latest;
        if (owner != Owner(function.family, function.precision, set)) {
            owner = {function.family, function.precision, set};
            auto [known, isNew] = drawn.try_emplace(owner);
            if (isNew) {
                Random random;
                const auto elements = function.draw(*argumentSets(*function.family).at(set).region, random,
                                                    std::min(distinctElements, largestCount));
                for (int i = 0; i < 2; ++i) known->second[i] = packSource(function, i, elements);
            }
            for (int i = 0; i < 2; ++i) {
                const Bytes& distinct = known->second[i];
                latest.sources[i].resize(static_cast<size_t>(largestCount) * function.sourceSize());
                for (size_t at = 0; at < latest.sources[i].size(); at += distinct.size()) {
                    std::memcpy(&latest.sources[i][at], distinct.data(),
                                std::min(distinct.size(), latest.sources[i].size() - at));
                }
                latest.destinations[i].assign(static_cast<size_t>(largestCount) * function.destinationSize(), 0);
            }
        }
        return {{latest.sources[0].data(), latest.sources[1].data()},
                {latest.destinations[0].data(), latest.destinations[1].data()},
                count};
    }

private:
    std::array<Bytes, 2> sources;
    std::array<Bytes, 2> destinations;
};

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The modes of a new thread, in which an export and its loop are both timed: on the DLL a Windows thread's, the x87
// unit at 53 bits, and on the shared object a Linux thread's, at 64 bits. The inexact flag is raised, as by any
// arithmetic before the call.
#if defined(__i386__)
constexpr FpState threadModes{.x87Control = 0x027F, .sse = 0u | sseNearest | inexactFlag};
#else
constexpr FpState threadModes{.x87Control = 0x037F, .sse = 0u | sseNearest | inexactFlag};
#endif

// A call timed once in each round, in nanoseconds for a call. The first round finds how many calls take at least 5 ms
// of processor time, and each round after it makes as many.
class Timing {
public:
    template <class Call>
    void addRound(const Call& once) {
        constexpr double shortestRun = 0.005;
        const FpState own = FpState::current();
        threadModes.load();
        const auto run = [&] {
            const double start = processorSeconds();
            for (long long i = 0; i < calls; ++i) once();
            return processorSeconds() - start;
        };
        const bool first = calls == 0;
        calls = std::max(calls, 1LL);
        double seconds = run();
        while (first && seconds < shortestRun) {
            calls = std::max(calls + 1,
                             std::llround(static_cast<double>(calls) * std::min(10.0, 1.4 * shortestRun / seconds)));
            seconds = run();
        }
        own.load();
        rounds.push_back(1e9 * seconds / static_cast<double>(calls));
    }

    [[nodiscard]] bool started() const { return calls != 0; }
    [[nodiscard]] double best() const { return std::ranges::min(rounds); }
    // How far the median round lies above the best, as a fraction of the best.
    [[nodiscard]] double spread() const { return median(rounds) / best() - 1; }

    std::vector<double> rounds;

private:
    long long calls = 0;
};

bool hasBaseline(const Export& function) { return function.family->scalar.kind != ScalarLoop::Kind::ReferenceOnly; }

// The exports of another library file of the same kind.
class OtherLibrary {
public:
#if defined(__i386__)
    explicit OtherLibrary(const std::string& file) : path(file), image(file) {}
#else
    // Its own exports come first when it resolves its symbols, ahead of those of the library under test.
    explicit OtherLibrary(const std::string& file) : path(file), image(dlopen(file.c_str(), RTLD_NOW | RTLD_DEEPBIND)) {
        if (image == nullptr) throw std::runtime_error("cannot load " + file + ": " + dlerror());
    }
#endif

    [[nodiscard]] void* addressOf(const std::string& name) const {
#if defined(__i386__)
        const auto found = image.exports.find(name);
        void* const address = found == image.exports.end() ? nullptr : found->second;
#else
        void* const address = dlsym(image, name.c_str());
#endif
        if (address == nullptr) throw std::runtime_error(path + " has no " + name);
        return address;
    }

private:
    std::string path;
#if defined(__i386__)
    DllImage image;
#else
    void* image;
#endif
};

// An export on one set of its arguments, at one count, and what is timed beside it: its scalar loop, or the same export
// of another library file.
struct Subject {
    const Export* function;
    int set;
    int count;
    void* address;
    void* otherAddress = nullptr;
    Timing own;
    Timing beside;

    [[nodiscard]] bool hasBeside() const { return otherAddress != nullptr || hasBaseline(*function); }

    void timeRound(int largestCount) {
        const Arrays arrays = Workload::arraysFor(*function, set, count, largestCount);
        // Once with the harness's checks, then as a program calls: on the DLL the checks cost more than a short call.
        if (!own.started()) call(*function, address, arrays);
        own.addRound([&] { callDirectly(*function, address, arrays); });
        if (otherAddress != nullptr) {
            if (!beside.started()) call(*function, otherAddress, arrays);
            beside.addRound([&] { callDirectly(*function, otherAddress, arrays); });
        } else if (hasBaseline(*function)) {
            const ScalarLoop& scalar = function->family->scalar;
            const auto loop = function->precision == Precision::Single ? scalar.binary32 : scalar.binary64;
            const int stride = function->shape().takesValue ? 0 : 1;
            beside.addRound([&] {
                loop(arrays.sources[0], arrays.sources[1], stride, arrays.destinations[0], arrays.destinations[1],
                     arrays.count);
            });
        }
    }
};

std::vector<Subject> timeInRounds(const Options& options) {
    std::optional<OtherLibrary> other;
    if (!options.versus.empty()) other.emplace(options.versus);
    std::vector<Subject> subjects;
    for (const Export* function : selectedExports()) {
        void* const address = addressOf(function->name);
        void* const otherAddress = other ? other->addressOf(function->name) : nullptr;
        for (size_t set = 0; set < argumentSets(*function->family).size(); ++set) {
            for (const int count : options.counts) {
                subjects.push_back({function, static_cast<int>(set), count, address, otherAddress, {}, {}});
            }
        }
    }
    for (int round = 1; round <= options.rounds; ++round) {
        std::cerr << "round " << round << " of " << options.rounds << '\n';
        for (Subject& subject : subjects) subject.timeRound(options.largestCount());
    }
    return subjects;
}

const std::string& setName(const Subject& subject) {
    static std::map<std::pair<const Family*, int>, std::string> names;
    const auto [known, isNew] = names.try_emplace({subject.function->family, subject.set});
    if (isNew) known->second = argumentSets(*subject.function->family).at(subject.set).name;
    return known->second;
}

// A line of figures for each export, set of arguments and count: name, set, count, and the export's time for an element
// and its spread, then its loop's, "- -" for none. The first line gives the rounds.
void printFigures(const Options& options) {
    const auto subjects = timeInRounds(options);
    std::cout << "rounds " << options.rounds << '\n' << std::setprecision(6);
    for (const Subject& subject : subjects) {
        std::cout << subject.function->name << ' ' << std::quoted(setName(subject)) << ' ' << subject.count << ' '
                  << subject.own.best() / subject.count << ' ' << subject.own.spread() << ' ';
        if (subject.hasBeside()) {
            std::cout << subject.beside.best() / subject.count << ' ' << subject.beside.spread() << '\n';
        } else {
            std::cout << "- -\n";
        }
    }
}

std::string escaped(const std::string& cell) {
    std::string text;
    for (const char c : cell) text += c == '|' ? std::string("\\|") : std::string(1, c);
    return text;
}

std::string rowLabel(const std::string& name, const std::string& set) {
    return set.empty() ? name : name + " (" + escaped(set) + ")";
}

std::string percent(double fraction) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << 100 * fraction << '%';
    return text.str();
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

// This library's exports against those of the other file, in a table.
void printComparison(const Options& options) {
    const auto subjects = timeInRounds(options);
    std::cout << std::fixed << std::setprecision(2) << "Nanoseconds for an element, the best of "
              << plural(options.rounds, "round") << ", here and in " << options.versus
              << ". The spread is how far the median round lies above the best; the last column is the median of the "
                 "rounds' own ratios.\n\n| Export | Elements | ns here | spread | ns there | spread | there / here | "
                 "in the rounds |\n|---|--:|--:|--:|--:|--:|--:|--:|\n";
    std::map<int, std::pair<GeometricMean, GeometricMean>> means;
    for (const Subject& subject : subjects) {
        std::vector<double> ratios;
        for (size_t i = 0; i < subject.own.rounds.size(); ++i) {
            ratios.push_back(subject.beside.rounds[i] / subject.own.rounds[i]);
        }
        const double ratio = subject.beside.best() / subject.own.best();
        std::cout << "| " << rowLabel(subject.function->name, setName(subject)) << " | " << subject.count << " | "
                  << subject.own.best() / subject.count << " | " << percent(subject.own.spread()) << " | "
                  << subject.beside.best() / subject.count << " | " << percent(subject.beside.spread()) << " | "
                  << std::setprecision(3) << ratio << " | " << median(ratios) << std::setprecision(2) << " |\n";
        means[subject.count].first.add(ratio);
        means[subject.count].second.add(median(ratios));
    }
    std::cout << '\n';
    for (const auto& [count, mean] : means) {
        std::cout << std::setprecision(3) << "At " << count << ", geometric mean of " << plural(mean.first.terms, "row")
                  << ": there / here **" << mean.first.value() << "**, in the rounds **" << mean.second.value()
                  << "**.\n";
    }
}

// Nanoseconds for an element, the export's and its scalar loop's (NaN where there is no loop), and how far the
// median round lies above the best of each.
struct Figures {
    double own;
    double ownSpread;
    double scalar;
    double scalarSpread;
};

struct Measurements {
    int rounds = 0;
    std::map<std::tuple<std::string, std::string, int>, Figures> figures;

    explicit Measurements(const std::string& file) {
        std::ifstream lines(file);
        std::string word;
        if (!(lines >> word >> rounds) || word != "rounds") throw std::runtime_error("cannot read " + file);
        std::string name;
        std::string set;
        int count = 0;
        Figures read{};
        std::array<std::string, 2> scalar;
        while (lines >> name >> std::quoted(set) >> count >> read.own >> read.ownSpread >> scalar[0] >> scalar[1]) {
            const bool none = scalar[0] == "-";
            read.scalar = none ? std::nan("") : std::stod(scalar[0]);
            read.scalarSpread = none ? 0 : std::stod(scalar[1]);
            figures[{name, set, count}] = read;
        }
    }

    [[nodiscard]] const Figures& of(const Export& function, const std::string& set, int count) const {
        const auto found = figures.find({function.name, set, count});
        if (found == figures.end()) {
            throw std::runtime_error("no figures for " + rowLabel(function.name, set) + " at " + std::to_string(count));
        }
        return found->second;
    }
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

// The shortest decimal within the sampling's resolution of the number: a ten-thousandth of the range it was drawn
// from, and a hundredth of itself.
std::string roundNumber(double x, double range) {
    const double tolerance = std::min(range * 1e-4, std::abs(x) * 1e-2);
    std::ostringstream text;
    for (int decimals = 0; decimals < 12; ++decimals) {
        text.str("");
        text << std::fixed << std::setprecision(decimals) << x;
        if (std::abs(std::stod(text.str()) - x) <= tolerance) break;
    }
    return text.str();
}

// The range of each part of the arguments, as drawn for timing, with a gap around zero where there is one.
std::string describeArguments(const Export& function, const Region& region, int count) {
    Random random;
    const auto elements = function.draw(region, random, count);
    const Shape& shape = function.shape();
    std::vector<std::pair<std::string, std::string>> parts;  // the ranges, and the parts that have each
    for (int part = 0; part < shape.argumentParts(); ++part) {
        double lowest = inf;
        double highest = -inf;
        double highestNegative = -inf;
        double lowestPositive = inf;
        for (const ArgumentBits& element : elements) {
            const double x = decode(function.precision, element[part]);
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
            if (x < 0) highestNegative = std::max(highestNegative, x);
            if (x > 0) lowestPositive = std::min(lowestPositive, x);
        }
        const double range = highest - lowest;
        const auto number = [&](double x) { return roundNumber(x, range); };
        std::string text = number(lowest) + " to " + number(highest);
        if (range == 0) text = roundNumber(lowest, std::abs(lowest)) + " alone";
        // Among as many elements, a gap of this size comes by chance about once in e^20 draws.
        if (lowest < 0 && highest > 0 && lowestPositive - highestNegative > 20 * range / count) {
            text = number(lowest) + " to " + number(highestNegative) + " and " + number(lowestPositive) + " to " +
                   number(highest);
        }
        const std::string source = shape.sourceParts == 1
                                       ? std::string(part == 0 ? "a" : "b")
                                       : std::string(part % 2 == 0 ? "Re " : "Im ") + (part < 2 ? "a" : "b");
        const auto same = std::ranges::find(parts, text, &std::pair<std::string, std::string>::first);
        if (same == parts.end()) {
            parts.emplace_back(text, source);
        } else {
            same->second += ", " + source;
        }
    }
    if (shape.argumentParts() == 1) return parts[0].first;
    std::string description;
    for (const auto& [text, sources] : parts) {
        description.append(description.empty() ? "" : "; ").append(sources).append(": ").append(text);
    }
    return description;
}

struct Tables {
    Measurements dll;
    Measurements sharedObject;
    std::ostringstream areas;
    std::map<std::string_view, Means> means;
    Means overall;
    std::vector<std::pair<double, const Export*>> dllOverSharedObject;
    std::vector<std::pair<double, std::string>> spreads;  // at the count for ratios, on the usual arguments

    Tables(const std::string& dllFile, const std::string& sharedObjectFile)
        : dll(dllFile), sharedObject(sharedObjectFile) {
        areas << std::fixed << std::setprecision(2);
    }

    void printArea(std::string_view area, const std::vector<const Export*>& exports) {
        areas << "\n## " << area << "\n\n| Export |";
        for (const int count : tableCounts) areas << " ns at " << count << " | ratio | SO | ratio |";
        areas << " DLL / SO | Spread | Baseline |\n|---|";
        for (size_t i = 0; i < 4 * tableCounts.size() + 2; ++i) areas << "--:|";
        areas << "---|\n";

        Means& own = means[area];
        for (const Export* function : exports) {
            for (const ArgumentSet& arguments : argumentSets(*function->family)) {
                printRow(*function, arguments.name, own);
            }
        }
        areas << "\nAt " << countForRatio << ", the DLL's time over the shared object's, geometric mean of "
              << plural(own.dllOverSharedObject.terms, "export") << ": **" << own.dllOverSharedObject.value()
              << "**.\n";
        if (own.dll.terms > 0) {
            areas << "Against the C library, geometric mean of " << plural(own.dll.terms, "export") << ": **"
                  << own.dll.value() << "** for the DLL, **" << own.sharedObject.value()
                  << "** for the shared object.\n";
        }
    }

    void printRow(const Export& function, const std::string& set, Means& own) {
        const bool inCLibrary = function.family->scalar.kind == ScalarLoop::Kind::CLibrary;
        areas << "| " << rowLabel(function.name, set) << " |";
        for (const int count : tableCounts) {
            for (const Figures& figures : {dll.of(function, set, count), sharedObject.of(function, set, count)}) {
                areas << ' ' << figures.own << " |";
                if (hasBaseline(function)) areas << ' ' << figures.scalar / figures.own;
                areas << " |";
            }
        }
        const Figures& fromDll = dll.of(function, set, countForRatio);
        const Figures& fromSharedObject = sharedObject.of(function, set, countForRatio);
        const double slowdown = fromDll.own / fromSharedObject.own;
        const double spread = std::max(
            {fromDll.ownSpread, fromDll.scalarSpread, fromSharedObject.ownSpread, fromSharedObject.scalarSpread});
        areas << ' ' << slowdown << " | " << percent(spread)
              << (inCLibrary              ? " | C library |\n"
                  : hasBaseline(function) ? " | expression |\n"
                                          : " | none |\n");
        if (!set.empty()) return;  // the means are of the usual arguments, one row for each export

        spreads.emplace_back(spread, function.name);
        dllOverSharedObject.emplace_back(slowdown, &function);
        for (Means* sum : {&own, &overall}) {
            sum->dllOverSharedObject.add(slowdown);
            if (!inCLibrary) continue;
            sum->dll.add(fromDll.scalar / fromDll.own);
            sum->sharedObject.add(fromSharedObject.scalar / fromSharedObject.own);
        }
    }

    void printSummary() const {
        std::cout << "\n## All functions\n\nGeometric means at " << countForRatio
                  << " elements, on the usual arguments. A mean against the C library is over the exports whose "
                     "loop calls the C library's function, which the fourth column counts.\n\n"
                     "| Functions | Exports | DLL / SO | Exports with a C library loop | DLL against the C library "
                     "| SO against the C library |\n|---|--:|--:|--:|--:|--:|\n";
        const auto row = [](std::string_view name, const Means& sum) {
            std::cout << "| " << name << " | " << sum.dllOverSharedObject.terms << " | "
                      << sum.dllOverSharedObject.value() << " | " << sum.dll.terms << " of "
                      << sum.dllOverSharedObject.terms << " | ";
            if (sum.dll.terms > 0) {
                std::cout << sum.dll.value() << " | " << sum.sharedObject.value() << " |\n";
            } else {
                std::cout << " |  |\n";
            }
        };
        for (const auto& [area, sum] : means) row(area, sum);
        row("All", overall);

        auto widest = spreads;
        std::ranges::sort(widest, std::greater());
        std::cout << "\nThe spread of a row is the largest of its four at " << countForRatio
                  << " elements, for the export and its loop in each build: how far the median of the rounds lies "
                     "above their best. Over the "
                  << plural(widest.size(), "export") << " it is " << percent(widest[widest.size() / 2].first)
                  << " at the median and up to " << percent(widest[0].first) << " (" << widest[0].second << ").\n";

        auto slowest = dllOverSharedObject;
        std::ranges::sort(slowest, std::greater());
        const auto aboveLimit = std::ranges::count_if(slowest, [](const auto& entry) { return entry.first > 1.5; });
        std::cout << '\n'
                  << countedSubject(aboveLimit, "export", "take")
                  << " more than 1.5 times as long in the DLL as in the shared object. The slowest beside it:\n\n"
                     "| Export | DLL / SO | ns in the DLL | ns in the SO |\n"
                     "|---|--:|--:|--:|\n";
        slowest.resize(std::min<size_t>(slowest.size(), std::max<size_t>(aboveLimit, 10)));
        for (const auto& [slowdown, function] : slowest) {
            std::cout << "| " << function->name << " | " << slowdown << " | "
                      << dll.of(*function, "", countForRatio).own << " | "
                      << sharedObject.of(*function, "", countForRatio).own << " |\n";
        }
    }
};

// What each family is timed on, as drawn for the largest count: the same in both builds.
void printArguments(const std::map<std::string_view, std::vector<const Export*>>& areas) {
    std::cout
        << "\n## Arguments\n\nEach family is timed on " << distinctElements
        << " distinct elements, drawn uniformly and repeated in longer arrays. The table gives each part's range, "
           "from the lowest element drawn to the highest, rounded to the sampling's resolution; a and b are the "
           "two sources. The usual arguments are those of the tests.\n\n"
           "| Family | Arguments | Ranges |\n|---|---|---|\n";
    for (const auto& [area, exports] : areas) {
        std::vector<std::pair<const Family*, std::vector<const Export*>>>
            families;  // the first export of each precision
        for (const Export* function : exports) {
            if (families.empty() || families.back().first != function->family)
                families.push_back({function->family, {}});
            auto& firsts = families.back().second;
            if (firsts.empty() || firsts.back()->precision != function->precision) firsts.push_back(function);
        }
        for (const auto& [family, firsts] : families) {
            const auto sets = argumentSets(*family);
            for (size_t set = 0; set < sets.size(); ++set) {
                std::vector<std::string> ranges;
                for (const Export* function : firsts) {
                    ranges.push_back(describeArguments(*function, *sets[set].region, distinctElements));
                }
                std::string text = ranges[0];
                if (std::ranges::count(ranges, ranges[0]) != std::ssize(ranges)) {
                    text.clear();
                    for (size_t i = 0; i < ranges.size(); ++i) {
                        text += std::string(text.empty() ? "" : "; ") +
                                (firsts[i]->precision == Precision::Single ? "binary32 " : "binary64 ") + ranges[i];
                    }
                }
                const bool complex = family->shape.sourceParts == 2 || family->shape.destinationParts == 2;
                std::cout << "| " << family->name << (complex ? " (complex)" : "") << " | "
                          << (set == 0 ? std::string("usual") : escaped(sets[set].name)) << " | " << text << " |\n";
            }
        }
    }
}

void printTables(const std::string& dllFile, const std::string& sharedObjectFile) {
    Tables tables(dllFile, sharedObjectFile);
    std::map<std::string_view, std::vector<const Export*>> areas;
    for (const Export* function : selectedExports()) areas[areaOf(*function)].push_back(function);
    for (const auto& [area, exports] : areas) tables.printArea(area, exports);

    std::cout << std::fixed << std::setprecision(2) << "Measured by `speed_report_dll` and `speed_report_native` on "
              << processorName() << ", best of " << plural(tables.dll.rounds, "round")
              << (tables.dll.rounds == tables.sharedObject.rounds
                      ? ""
                      : " for the DLL and " + plural(tables.sharedObject.rounds, "round") + " for the shared object")
              << ".\n";
    tables.printSummary();
    printArguments(areas);
    std::cout << tables.areas.str();
}

}  // namespace
}  // namespace qvx::test

int main(int argc, char** argv) {
    using namespace qvx::test;
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() == 3 && words[0] == "tables") {
            printTables(words[1], words[2]);
            return EXIT_SUCCESS;
        }
        Options options;
        for (size_t i = 0; i + 1 < words.size(); i += 2) {
            if (words[i] == "--rounds") {
                options.rounds = std::stoi(words[i + 1]);
            } else if (words[i] == "--counts") {
                options.counts.clear();
                std::istringstream counts(words[i + 1]);
                for (std::string count; std::getline(counts, count, ',');) options.counts.push_back(std::stoi(count));
            } else if (words[i] == "--versus") {
                options.versus = words[i + 1];
            } else {
                throw std::invalid_argument(words[i]);
            }
        }
        if (words.size() % 2 != 0 || options.rounds < 1 || options.counts.empty() ||
            std::ranges::any_of(options.counts, [](int count) { return count < 1; })) {
            throw std::invalid_argument("");
        }
        if (options.versus.empty()) {
            printFigures(options);
        } else {
            printComparison(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument&) {
        std::cerr << "Usage: " << argv[0] << " [--rounds R] [--counts N,...] [--versus OTHER_LIBRARY]\n"
                  << "       " << argv[0] << " tables DLL_FIGURES SHARED_OBJECT_FIGURES\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
