// Measures the accuracy of the DLL on the processor, with the samples and bounds of the shared object's accuracy test:
//
//     measure_accuracy_dll call SHARD SHARDS | measure_accuracy_native measure
//
// The 32-bit program, which has no MPFR, makes the calls; the 64-bit one finds the true values and the errors.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#if QVX_HAVE_MPFR
#include "harness/native/accuracy.h"
#else
#include "harness/accuracy_calls.h"
#endif

namespace qvx::test {
namespace {

// The arguments follow, then for each export of the run its results in the call and alone. A count of 0 ends.
struct CallHeader {
    uint32_t run;
    uint32_t count;
};

template <class T>
void write(const std::vector<T>& items) {
    std::fwrite(items.data(), sizeof(T), items.size(), stdout);
}

template <class T>
bool read(std::vector<T>& items) {
    return std::fread(items.data(), sizeof(T), items.size(), stdin) == items.size();
}

int makeCalls(size_t shard, size_t shards) {
    const auto runs = byFamilyAndPrecision(selectedExports());
    for (size_t r = shard; r < runs.size(); r += shards) {
        makeMeasuredCalls(runs[r], testSamplesPerRegion, testSeed, [&](const MeasuredCall& measured) {
            write(std::vector{CallHeader{static_cast<uint32_t>(r), static_cast<uint32_t>(measured.arguments.size())}});
            write(measured.arguments);
            for (size_t i = 0; i < runs[r].size(); ++i) {
                write(measured.inBlocks[i]);
                write(measured.alone[i]);
            }
        });
    }
    write(std::vector{CallHeader{}});
    return EXIT_SUCCESS;
}

#if QVX_HAVE_MPFR
int measure() {
    const auto runs = byFamilyAndPrecision(selectedExports());
    std::map<uint32_t, std::vector<ErrorRecord>> records;
    std::vector<CallHeader> header(1);
    while (read(header)) {
        const auto [r, count] = header[0];
        if (count == 0) {
            int measured = 0;
            int failures = 0;
            for (const auto& [run, exports] : records) {
                for (const ErrorRecord& record : exports) {
                    ++measured;
                    if (record.withinBounds()) continue;
                    std::cout << record.describe(record.tightest) << '\n';
                    ++failures;
                }
            }
            std::cout << failures << " of " << measured
                      << (measured == 1 ? " export past its bound\n" : " exports past their bounds\n");
            return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        const auto& run = runs.at(r);
        MeasuredCall call{.arguments = std::vector<ArgumentBits>(count),
                          .inBlocks = std::vector(run.size(), std::vector<ResultBits>(count)),
                          .alone = std::vector(run.size(), std::vector<ResultBits>(count))};
        bool complete = read(call.arguments);
        for (size_t i = 0; i < run.size(); ++i) complete = complete && read(call.inBlocks[i]) && read(call.alone[i]);
        if (!complete) break;
        auto found = records.find(r);
        if (found == records.end()) found = records.emplace(r, recordsOf(run)).first;
        measureCall(call, found->second);
    }
    std::cout << "the calls broke off\n";
    return EXIT_FAILURE;
}
#endif

}  // namespace
}  // namespace qvx::test

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 3 && words[0] == "call")
        return qvx::test::makeCalls(std::stoul(words[1]), std::stoul(words[2]));
#if QVX_HAVE_MPFR
    if (words.size() == 1 && words[0] == "measure") return qvx::test::measure();
#endif
    std::cerr << "usage: measure_accuracy_dll call SHARD SHARDS | measure_accuracy_native measure\n";
    return EXIT_FAILURE;
}
