// The calls by which the accuracy of exports is measured, apart from the true values: a 32-bit program, which has no
// MPFR, makes them on the DLL and passes what they gave to a 64-bit one.
#pragma once

#include <functional>

#include "harness/library.h"

namespace qvx::test {

// The samples of each region in the accuracy tests, and their seed.
constexpr int testSamplesPerRegion = 6000;
constexpr uint64_t testSeed = 1;

// The exports, in runs of one family and one precision. A run shares its arguments and true values.
std::vector<std::vector<const Export*>> byFamilyAndPrecision(const std::vector<const Export*>& exports);

// One call's arguments, and what each export of a run gave for them in that call and element by element.
struct MeasuredCall {
    std::vector<ArgumentBits> arguments;
    std::vector<std::vector<ResultBits>> inBlocks;  // one for each export of the run
    std::vector<std::vector<ResultBits>> alone;
};

// Every sample goes through the blocks of a long call, and through the tail of a short one.
void makeMeasuredCalls(const std::vector<const Export*>& run, int samplesPerRegion, uint64_t seed,
                       const std::function<void(const MeasuredCall&)>& use);

}  // namespace qvx::test
