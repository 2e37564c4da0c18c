// Compares the DLL with the shared object, bit for bit: results, statuses and flags.
//
//     compare_builds record SHARD SHARDS | compare_builds_dll replay
//
// Both run under emulation, where their estimates and their choice between two NaNs are the same, or both on one
// processor. Every call compares the results, the status, every x87 flag and the SSE register as the call left it. The
// calls of each export are its usual and regional arguments, short hostile calls in every caller state, and where a
// build could differ unseen: long calls, blocks with one special or outlying lane in each position, and arguments whose
// results have subnormal parts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include "harness/library.h"

namespace qvx::test {
namespace {

// Laid out alike in both programs. The elements and their results follow it; a count of 0 ends the stream.
struct CallHeader {
    uint32_t exportIndex = 0;
    uint32_t stateIndex = 0;
    uint32_t count = 0;
    int32_t status = 0;
    uint32_t x87Flags = 0;
    uint32_t sse = 0;
};

std::string hex(uint32_t word) {
    std::ostringstream text;
    text << std::hex << std::showbase << word;
    return text.str();
}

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
    const CallHeader header{static_cast<uint32_t>(&function - allExports().data()),
                            stateIndex,
                            static_cast<uint32_t>(elements.size()),
                            evaluation.status,
                            evaluation.state.x87Flags,
                            evaluation.state.sse};
    write(&header, 1);
    write(elements.data(), elements.size());
    write(evaluation.results.data(), elements.size());
}

// One part of the kinds that a block test must catch: a quiet or signalling NaN, a subnormal, an infinity or a zero,
// of either sign.
constexpr int specialKinds = 5;

uint64_t specialPart(int kind, Random& random, Precision p) {
    const uint64_t sign = random() & signPattern(p);
    const uint64_t infinity = encode(p, inf);
    const uint64_t quietBit = uint64_t{1} << (fractionWidth(p) - 1);
    const uint64_t fraction = random() % quietBit | 1;
    switch (kind) {
        case 0:
            return sign | infinity | quietBit | fraction;
        case 1:
            return sign | infinity | fraction;
        case 2:
            return sign | fraction;
        case 3:
            return sign | infinity;
        default:
            return sign;
    }
}

bool isNormal(Precision p, uint64_t part) {
    const uint64_t exponent = part & encode(p, inf);
    return exponent != 0 && exponent != encode(p, inf);
}

bool hasSubnormalPart(const Export& function, const ResultBits& result) {
    const Precision p = function.precision;
    const uint64_t infinity = encode(p, inf);
    for (int part = 0; part < function.shape().resultParts(); ++part) {
        const uint64_t magnitude = result[part] & (signPattern(p) - 1);
        if (magnitude != 0 && (magnitude & infinity) == 0) return true;
    }
    return false;
}

// Up to `wanted` arguments, from the export's regions and hostile ones, whose results have a subnormal part.
std::vector<ArgumentBits> withSubnormalResults(const Export& function, Random& random, size_t wanted) {
    std::vector<ArgumentBits> found;
    for (int round = 0; round < 16 && found.size() < wanted; ++round) {
        std::vector<ArgumentBits> candidates = function.drawHostile(random, 1000, 2);
        for (size_t i = 0; i < candidates.size(); i += 2) {
            const Region& region = function.family->regions[random() % function.family->regions.size()];
            candidates[i] = function.draw(region, random, 1)[0];
        }
        const Evaluation evaluation = evaluate(function, candidates);
        for (size_t i = 0; i < candidates.size() && found.size() < wanted; ++i) {
            if (hasSubnormalPart(function, evaluation.results[i])) found.push_back(candidates[i]);
        }
    }
    return found;
}

// Up to `wanted` arguments from the family's own regions whose parts are all normal numbers, and one of them larger or
// smaller in magnitude than any usual one: huge, tiny, or beyond a threshold of overflow or underflow. A block that
// holds one may leave a kernel's fast path though none of its parts is special. Where the usual arguments span every
// magnitude, any normal argument of the regions will do.
std::vector<ArgumentBits> outsideUsual(const Export& function, Random& random, size_t wanted) {
    const Precision p = function.precision;
    const int parts = function.shape().sourceArrays() * function.shape().sourceParts;
    const auto magnitude = [p](uint64_t part) { return std::abs(decode(p, part)); };
    std::vector<std::pair<double, double>> usualSpan(parts, {inf, 0});
    for (const ArgumentBits& usual : function.draw(function.family->usual, random, 1000)) {
        for (int part = 0; part < parts; ++part) {
            if (!isNormal(p, usual[part])) continue;
            usualSpan[part] = {std::min(usualSpan[part].first, magnitude(usual[part])),
                               std::max(usualSpan[part].second, magnitude(usual[part]))};
        }
    }
    std::vector<ArgumentBits> outside;
    std::vector<ArgumentBits> normal;
    for (int round = 0; round < 16000 && outside.size() < wanted; ++round) {
        const Region& region = function.family->regions[random() % function.family->regions.size()];
        const ArgumentBits candidate = function.draw(region, random, 1)[0];
        bool allNormal = true;
        bool beyond = false;
        for (int part = 0; part < parts; ++part) {
            allNormal = allNormal && isNormal(p, candidate[part]);
            const double size = magnitude(candidate[part]);
            beyond = beyond || size < usualSpan[part].first || size > usualSpan[part].second;
        }
        if (!allNormal) continue;
        (beyond ? outside : normal).push_back(candidate);
    }
    return outside.empty() ? normal : outside;
}

// One block of the largest that a kernel tests at once, and a tail of two and one after it; or two blocks of eight and
// a tail.
constexpr int largestBlock = 16;
constexpr int laneCallCount = largestBlock + 3;

// For one export, in every caller state: a long hostile call, a call for each position with a special or outlying lane
// there, and a call of the arguments whose results have subnormal parts, which are also called alone.
void recordLaneCalls(const Export& function) {
    Random random(0x5EC0);
    const auto states = static_cast<uint32_t>(callerStates().size());
    const int parts = function.shape().sourceArrays() * function.shape().sourceParts;
    const std::vector<ArgumentBits> subnormalResults = withSubnormalResults(function, random, 48);
    const std::vector<ArgumentBits> outliers = outsideUsual(function, random, 64);
    for (uint32_t state = 0; state < states; ++state) {
        recordCall(function, state, function.drawHostile(random, 1000, 40));
        for (int kind = 0; kind <= specialKinds; ++kind) {
            for (int position = 0; position < laneCallCount; ++position) {
                std::vector<ArgumentBits> elements = function.draw(function.family->usual, random, laneCallCount);
                if (kind < specialKinds) {
                    const int part = static_cast<int>((position + kind + state) % parts);
                    elements[position][part] = specialPart(kind, random, function.precision);
                } else if (!outliers.empty()) {
                    const ArgumentBits& outlier = outliers[random() % outliers.size()];
                    std::copy_n(outlier.begin(), parts, elements[position].begin());
                }
                recordCall(function, state, elements);
            }
        }
        if (!subnormalResults.empty()) recordCall(function, state, subnormalResults);
    }
    for (size_t i = 0; i < subnormalResults.size() && i < 16; ++i) recordCall(function, 0, {subnormalResults[i]});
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
    for (size_t i = shard; i < exports.size(); i += shards) recordLaneCalls(*exports[i]);
    const CallHeader end{};
    write(&end, 1);
    return EXIT_SUCCESS;
}

std::string statusAndFlags(int32_t status, uint32_t x87Flags, uint32_t sse) {
    return "status " + std::to_string(status) + ", x87 flags " + hex(x87Flags) + ", SSE " + hex(sse);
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
        const bool sameResults = got.results == expected;
        if (sameResults && got.status == header.status && got.state.x87Flags == header.x87Flags &&
            got.state.sse == header.sse)
            continue;
        if (!differing.insert(&function).second) continue;

        const std::string dll = statusAndFlags(got.status, got.state.x87Flags, got.state.sse);
        const std::string sharedObject = statusAndFlags(header.status, header.x87Flags, header.sse);
        std::cout << function.name << " under " << caller.describe();
        if (sameResults) {
            std::cout << ", a call of " << header.count << " elements: the same results, "
                      << (got.status == header.status ? "other flags" : "another status") << "\n  DLL           " << dll
                      << "\n  shared object " << sharedObject << '\n';
            continue;
        }
        const size_t i = std::ranges::mismatch(got.results, expected).in1 - got.results.begin();
        const Precision p = function.precision;
        const int parts = function.shape().resultParts();
        std::cout << ", element " << i << " of " << header.count << ": "
                  << describe(p, elements[i].data(), function.shape().argumentParts()) << "\n  DLL           "
                  << describe(p, got.results[i].data(), parts) << ", " << dll << "\n  shared object "
                  << describe(p, expected[i].data(), parts) << ", " << sharedObject << '\n';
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
