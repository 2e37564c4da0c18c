/*
 * Groups exports into runs and feeds each run the same drawn arguments, once as a whole call and
 * once element by element. The caller's function receives each batch as soon as it is complete.
 */
#include "harness/accuracy_calls.h"

namespace qvx::test {

std::vector<std::vector<const Export*>> byFamilyAndPrecision(const std::vector<const Export*>& exports) {
    std::vector<std::vector<const Export*>> runs;
    for (const Export* function : exports) {
        // Only neighbours are joined, so exports of one family and precision must stand together
        // in the list.
        if (runs.empty() || runs.back()[0]->family != function->family ||
            runs.back()[0]->precision != function->precision) {
            runs.emplace_back();
        }
        runs.back().push_back(function);
    }
    return runs;
}

void makeMeasuredCalls(const std::vector<const Export*>& run, int samplesPerRegion, uint64_t seed,
                       const std::function<void(const MeasuredCall&)>& use) {
    const Export& first = *run[0];
    // A call has one value, so such functions get many short ones.
    const int callLength = first.shape().takesValue ? 16 : 256;
    std::vector<Region> regions = first.family->regions;
    regions.push_back(first.family->usual);

    Random random(seed);
    MeasuredCall call;
    for (const Region& region : regions) {
        // Whole calls only, so the samples are rounded up: 6000 in calls of 256 make 24 calls and
        // 6144 samples.
        for (int done = 0; done < samplesPerRegion; done += callLength) {
            call.arguments = first.draw(region, random, callLength);
            call.inBlocks.clear();
            call.alone.clear();
            for (const Export* function : run) {
                call.inBlocks.push_back(evaluate(*function, call.arguments).results);
                std::vector<ResultBits>& alone = call.alone.emplace_back();
                for (const ArgumentBits& x : call.arguments) alone.push_back(evaluate(*function, {x}).results[0]);
            }
            // The same object is refilled for the next batch, so `use` must copy whatever it wants
            // to keep.
            use(call);
        }
    }
}

}  // namespace qvx::test
