// Compares the DLL with the shared object, bit for bit: results, statuses and x87 flags.
//
//     compare_builds record SHARD SHARDS | compare_builds_dll replay
//
// Both run under emulation, where their estimates and their choice between two NaNs are the same.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>

#include "harness/library.h"

namespace qvx::test {
namespace {

// Laid out alike in both programs. The elements and their results follow it; a count of 0 ends the stream.
struct CallHeader {
    uint32_t exportIndex;
    uint32_t stateIndex;
    uint32_t count;
    int32_t status;
    uint32_t x87Flags;
};

// Whether a subnormal passes through the x87 unit on its way somewhere is up to the compiler.
unsigned comparableFlags(const Evaluation& evaluation) { return evaluation.state.x87Flags & ~denormalFlag; }

template <class T>
void write(const T* items, size_t count) {
    std::fwrite(items, sizeof(T), count, stdout);
}

template <class T>
bool read(T* items, size_t count) {
    return std::fread(items, sizeof(T), count, stdin) == count;
}

void recordCall(const Export& function, uint32_t stateIndex, const std::vector<ArgumentBits>& elements) {
    const Evaluation evaluation = evaluate(function, elements, callerStates()[stateIndex]);
    const CallHeader header{static_cast<uint32_t>(&function - allExports().data()), stateIndex,
                            static_cast<uint32_t>(elements.size()), evaluation.status, comparableFlags(evaluation)};
    write(&header, 1);
    write(elements.data(), elements.size());
    write(evaluation.results.data(), elements.size());
}

int record(size_t shard, size_t shards) {
    const auto exports = selectedExports();
    for (size_t i = shard; i < exports.size(); i += shards) {
        const Export& function = *exports[i];
        Random random;
        recordCall(function, 0, function.draw(function.family->usual, random, 515));
        for (const Region& region : function.family->regions)
            recordCall(function, 0, function.draw(region, random, 131));
        // Short calls, so that one element's flags and status are not hidden by another's.
        for (int round = 0; round < 400; ++round) recordCall(function, 0, function.drawHostile(random, 1, 1));
        for (uint32_t state = 0; state < callerStates().size(); ++state) {
            for (const int count : {1, 2, 3, 7}) recordCall(function, state, function.drawHostile(random, count, 1));
            for (const int rarity : {1, 12}) recordCall(function, state, function.drawHostile(random, 53, rarity));
        }
    }
    const CallHeader end{};
    write(&end, 1);
    return EXIT_SUCCESS;
}

int replay() {
    std::set<const Export*> differing;
    CallHeader header{};
    while (read(&header, 1)) {
        if (header.count == 0) return differing.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
        std::vector<ArgumentBits> elements(header.count);
        std::vector<ResultBits> expected(header.count);
        if (!read(elements.data(), header.count) || !read(expected.data(), header.count)) break;

        const Export& function = allExports().at(header.exportIndex);
        const FpState& caller = callerStates().at(header.stateIndex);
        const Evaluation got = evaluate(function, elements, caller);
        if (got.results == expected && got.status == header.status && comparableFlags(got) == header.x87Flags) continue;
        if (!differing.insert(&function).second) continue;

        const size_t i = (std::ranges::mismatch(got.results, expected).in1 - got.results.begin()) % header.count;
        const Precision p = function.precision;
        const int parts = function.shape().resultParts();
        std::cout << function.name << " under " << caller.describe() << ", element " << i << " of " << header.count
                  << ": " << describe(p, elements[i].data(), function.shape().argumentParts()) << "\n  DLL           "
                  << describe(p, got.results[i].data(), parts) << ", status " << got.status << ", x87 flags "
                  << comparableFlags(got) << "\n  shared object " << describe(p, expected[i].data(), parts)
                  << ", status " << header.status << ", x87 flags " << header.x87Flags << '\n';
    }
    std::cout << "the recording broke off\n";
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace qvx::test

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 3 && words[0] == "record") return qvx::test::record(std::stoul(words[1]), std::stoul(words[2]));
    if (words.size() == 1 && words[0] == "replay") return qvx::test::replay();
    std::cerr << "usage: compare_builds record SHARD SHARDS | compare_builds_dll replay\n";
    return EXIT_FAILURE;
}
