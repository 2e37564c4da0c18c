// Prints the largest error of each export, with its argument, as Markdown tables. Fails if one is past its bound.
//
//     accuracy_report [--samples N] [--sweep STRIDE]
//
// N is the number of samples from each of a family's regions, checked against MPFR and MPC. --sweep also takes the
// one-argument real binary32 exports through every STRIDE-th bit pattern (1: all of them), against the binary64
// results of their scalar loops. QVX_EXPORTS selects exports.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "harness/native/accuracy.h"

namespace qvx::test {
namespace {

using Run = std::vector<const Export*>;

// A single binary32 argument has 2^32 bit patterns, few enough to go through; a second part would
// square that number.
bool canBeSwept(const Export& function) {
    return function.precision == Precision::Single && function.shape().argumentParts() == 1;
}

// One export on a chunk of consecutive arguments. Results are indexed as the scalar loops lay them out.
class Sweep {
public:
    static constexpr int chunk = 2048;

    // The run must not be empty, and its exports must share one family, since the first one's
    // scalar loop gives the reference for all of them.
    explicit Sweep(const Run& run) : family(*run[0]->family) {
        for (const Export* function : run) {
            records.emplace_back(*function);
        }
    }

    // The reference is computed once and then serves every export of the run. Patterns past 2^32
    // lose their upper bits and start again from zero, so a last chunk that reaches over the end
    // only measures some arguments twice.
    void measure(uint64_t firstPattern, uint64_t stride) {
        for (int i = 0; i < chunk; ++i) {
            x[i] = std::bit_cast<float>(static_cast<uint32_t>(firstPattern + i * stride));
            wideX[i] = x[i];
        }
        family.scalar.binary64(wideX.data(), nullptr, 0, exact.data(), &exact[chunk], chunk);
        for (ErrorRecord& record : records) {
            callIn({}, *record.function, {{x.data()}, {y.data(), &y[chunk]}, chunk});
            compare(record);
        }
    }

    std::vector<ErrorRecord> records;

private:
    // Complex results are interleaved, and two separate destinations lie one chunk apart: part 1
    // of element 5 is at 11 in the first case and at 2053 in the second.
    [[nodiscard]] int place(int element, int part) const {
        return family.shape.destinationParts == 2 ? 2 * element + part : element + part * chunk;
    }

    // Nearly every error is plainly below the worst so far, and only the others are worth measuring properly.
    void compare(ErrorRecord& record) const {
        const Export& function = *record.function;
        const int parts = function.shape().resultParts();
        // An error matters only if it passes the largest so far or comes nearer to its limit than
        // the tightest one. With a limit of 4, a largest error of 1.5 and a tightest of 1 against
        // 2, that is from min(1.5, 2) = 1.5 on. It is taken once per chunk; records added
        // meanwhile can only make it too low, which costs time but misses nothing.
        const double harmless =
            std::min(record.largest.error, function.limit * record.tightest.error / record.tightest.limit);
        for (int i = 0; i < chunk; ++i) {
            bool suspect = false;
            for (int part = 0; part < parts; ++part) {
                const double result = y[place(i, part)];
                const double truth = exact[place(i, part)];
                // Below the smallest normal binary32 number the spacing no longer shrinks, so the
                // size is held at 2^-126, which gives a unit of 2^-149.
                const double size = std::max(std::abs(truth), 0x1p-126);
                // Keeping only the exponent bits gives the power of two at or below the size: 5
                // becomes 4, and its unit in the last place 4 * 2^-23 = 2^-21.
                const double binade = std::bit_cast<double>(std::bit_cast<uint64_t>(size) & 0x7FF0000000000000);
                const double unit = function.relative ? size : binade * 0x1p-23;
                // Equal infinities and pairs of NaNs have no usable difference, so they are
                // settled here. So are truths too large for binary32, which agree if the result is
                // what they round to.
                const bool agreed = result == truth || (std::isnan(result) && std::isnan(truth)) ||
                                    (size >= 0x1p128 && result == static_cast<float>(truth));
                // Written as a negated "less than", so that a NaN difference, which compares
                // false, makes the element suspect.
                suspect = suspect || !(agreed || std::abs(result - truth) < harmless * unit);
            }
            if (!suspect) continue;
            // With one part this is the same place as part 0, and the second value given to the
            // record just repeats the first.
            const int last = place(i, parts - 1);
            record.add({std::bit_cast<uint32_t>(x[i])},
                       {std::bit_cast<uint32_t>(y[place(i, 0)]), std::bit_cast<uint32_t>(y[last])},
                       {Precision::Single, {wideX[i]}, {exact[place(i, 0)], exact[last]}});
        }
    }

    const Family& family;
    std::vector<float> x = std::vector<float>(chunk);
    std::vector<double> wideX = std::vector<double>(chunk);
    std::vector<float> y = std::vector<float>(2 * chunk);
    std::vector<double> exact = std::vector<double>(2 * chunk);
};

// The error as the tables give it: in ulp with three decimals, or as a power of two with two, and with as many more as
// keep the rounding from reaching or passing a whole number or the bound that the error is below or above.
std::string figureOf(const Export& function, double error, double bound) {
    // Also keeps zero away from the logarithm below.
    if (error == 0) return "exact";
    if (!function.relative && error >= 1e6) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.3g ulp", error);
        return text.data();
    }
    const double shown = function.relative ? std::log2(error) : error;
    const double mark = function.relative ? std::log2(bound) : bound;
    std::string text;
    // An error of 0.9996 ulp would print as 1.000, which reaches 1, so it gets a fourth decimal.
    // Likewise 3.4999 under a bound of 3.5 is not shown as 3.500. After nine decimals the figure
    // is taken as it is.
    for (int decimals = function.relative ? 2 : 3; decimals <= 9; ++decimals) {
        std::array<char, 32> digits{};
        std::snprintf(digits.data(), digits.size(), "%.*f", decimals, shown);
        const double rounded = std::strtod(digits.data(), nullptr);
        text = function.relative ? std::string("2^") + digits.data() : std::string(digits.data()) + " ulp";
        const auto reaches = [&](double x) {
            // True if x lies between the true figure and the rounded one, ends included. A figure
            // that is itself x does not count, or an exact whole number would run through all the
            // decimals.
            return x != shown && std::min(rounded, shown) <= x && x <= std::max(rounded, shown);
        };
        // The two figures are less than one apart, so the floor of the larger is the only whole
        // number that can lie between them.
        if (!reaches(std::floor(std::max(rounded, shown))) && !reaches(mark)) break;
    }
    return text;
}

class Report {
public:
    // 20000 samples become a batch of 16384 and one of 3616, with 1000 and 17384 as their last
    // argument. It depends on the batch alone, not on the thread that runs it.
    void addSamples(const Run& run, int samples) {
        constexpr int batch = 16384;
        for (int done = 0; done < samples; done += batch) {
            jobs.emplace_back([=] { return measureAccuracy(run, std::min(batch, samples - done), 1000 + done); });
        }
    }

    // The slices take turns at the chunks: with stride 1, slice 0 starts at patterns 0, 65536,
    // 131072 and so on, and slice 1 at 2048, 67584. Every job thus meets arguments of all
    // magnitudes, and no job is left with only the slow ones.
    void addSweep(const Run& run, uint64_t stride) {
        constexpr uint64_t slices = 32;
        for (uint64_t slice = 0; slice < slices; ++slice) {
            // Captured by copy, as the job runs long after this call has returned. Each job makes
            // its own Sweep, so no two threads share buffers.
            jobs.emplace_back([=] {
                Sweep sweep(run);
                const uint64_t step = Sweep::chunk * stride;
                for (uint64_t first = slice * step; first < uint64_t{1} << 32; first += slices * step) {
                    sweep.measure(first, stride);
                }
                return sweep.records;
            });
        }
    }

    void runJobs() {
        std::atomic<size_t> next = 0;
        std::mutex merging;
        // Declared last, so destroyed first: the threads are joined on leaving the function while
        // `next` and `merging` still exist. The count of processors may be given as 0, hence the
        // 1.
        std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
        std::ranges::generate(threads, [&] {
            return std::jthread([&] {
                // The atomic increment hands each index to one thread only, so a slow job holds up
                // no others.
                for (size_t job = next++; job < jobs.size(); job = next++) {
                    const auto measured = jobs[job]();
                    const std::scoped_lock lock(merging);
                    // The first record of an export is stored and then merged with itself, so
                    // merge has to bear that. Jobs end in any order, and so do the merges.
                    for (const ErrorRecord& r : measured) records.try_emplace(r.function, r).first->second.merge(r);
                }
            });
        });
    }

    // Returns whether every export is within its bounds.
    [[nodiscard]] bool print() const {
        std::string_view area;
        std::vector<std::string> notes;
        bool allWithin = true;
        for (const auto& [function, record] : records) {
            if (area != areaOf(*function)) {
                printNotes(notes);
                area = areaOf(*function);
                std::cout << "\n## " << area << "\n\n| Export | Largest error | At | Note |\n|---|---|---|---|\n";
            }
            const auto& worst = record.largest;
            // An exact export has no worst argument to show.
            const int parts = worst.error == 0 ? 0 : function->shape().argumentParts();
            std::cout << "| " << function->name << " | " << figureOf(*function, worst.error, worst.limit) << " | "
                      << describe(function->precision, worst.arguments.data(), parts) << " |"
                      << (worst.error > function->limit || !record.ownBounds.empty() ? " **can miss its class**" : "");
            for (const OwnBound* bound : record.ownBounds) {
                // A note is told apart by its full text, so exports with the same reason share one
                // number, which is its place in the list counted from 1.
                const std::string note =
                    bound->reason + std::string(bound->allowance ? " The table gives the error beyond that." : "");
                if (std::ranges::count(notes, note) == 0) notes.push_back(note);
                std::cout << " (" << std::ranges::find(notes, note) - notes.begin() + 1 << ")";
            }
            std::cout << " |\n";
            // Goes to the standard error, so that the tables stay valid Markdown. It names the
            // error nearest its bound, which need not be the largest one in the table.
            if (!record.withinBounds()) std::cerr << "PAST ITS BOUND " << record.describe(record.tightest) << '\n';
            allWithin = allWithin && record.withinBounds();
        }
        printNotes(notes);
        return allWithin;
    }

private:
    // Clearing the list starts the numbers at 1 again for the next area.
    static void printNotes(std::vector<std::string>& notes) {
        if (!notes.empty()) std::cout << '\n';
        for (size_t i = 0; i < notes.size(); ++i) std::cout << i + 1 << ". " << notes[i] << '\n';
        notes.clear();
    }

    std::vector<std::function<std::vector<ErrorRecord>()>> jobs;
    // Ordered by address, and print opens a new table whenever the area changes, so an area stays
    // in one table only if its exports lie together in memory.
    std::map<const Export*, ErrorRecord> records;
};

}  // namespace
}  // namespace qvx::test

int main(int argc, char** argv) {
    using namespace qvx::test;
    // These defaults are also the list of known options; a sweep of 0 means none.
    std::map<std::string, int> options{{"--samples", 20000}, {"--sweep", 0}};
    for (int i = 1; i < argc; i += 2) {
        if (!options.contains(argv[i]) || i + 1 == argc) {
            std::cerr << "usage: accuracy_report [--samples N] [--sweep STRIDE]\n";
            return EXIT_FAILURE;
        }
        options[argv[i]] = std::stoi(argv[i + 1]);
    }

    Report report;
    for (const Run& run : byFamilyAndPrecision(selectedExports())) {
        report.addSamples(run, options["--samples"]);
        // The first export can speak for the run, as all of a run share family and precision.
        if (options["--sweep"] > 0 && canBeSwept(*run[0])) report.addSweep(run, options["--sweep"]);
    }
    // Until here the jobs are only queued; the report has no records before they have run.
    report.runJobs();

    std::cout << "Measured by `accuracy_report --samples " << options["--samples"] << " --sweep " << options["--sweep"]
              << "`.\n";
    return report.print() ? EXIT_SUCCESS : EXIT_FAILURE;
}
