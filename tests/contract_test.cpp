// What every export promises, whatever it computes.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "harness/library.h"

namespace qvx::test {
namespace {

// Past several of the usual blocks, and either side of the longest.
const std::vector<int> counts = [] {
    // The single steps up to 35 give short calls and tails of many lengths, while 531, which is 2
    // x 256 + 19, leaves a tail after a long run of elements.
    std::vector<int> all{127, 128, 129, 255, 256, 257, 531};
    for (int count = 1; count <= 35; ++count) all.push_back(count);
    return all;
}();

// Memory between two unmapped pages.
class FencedMemory {
public:
    static constexpr size_t page = 4096;
    static constexpr size_t size = 3 * page;
    static constexpr char untouched = 0x5A;

    // Reserves five pages without access and then opens the middle three, so `start` lies 4096
    // bytes into the mapping with 12288 usable bytes behind it. A step over either edge faults at
    // once instead of reading a neighbour's memory.
    FencedMemory() {
        start =
            static_cast<char*>(mmap(nullptr, size + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) + page;
        mprotect(start, size, PROT_READ | PROT_WRITE);
    }
    ~FencedMemory() { munmap(start - page, size + 2 * page); }
    FencedMemory(const FencedMemory&) = delete;
    FencedMemory& operator=(const FencedMemory&) = delete;

    enum class Place { AgainstStart, AgainstEnd, OddAddress };

    // Refills the whole area first, so that nothing left by an earlier array can pass for a stray
    // write. The bytes must fit between the chosen offset and the end of the area, and the pointer
    // holds good only until the next `put`.
    char* put(const Bytes& bytes, Place place) {
        std::memset(start, untouched, size);
        // Against the end, 72 bytes start at 12288 - 72 = 12216, and the very next byte after them
        // is fenced off. The offset 67 is odd, so the array has no alignment at all, and it still
        // leaves a full 64 bytes in front to be checked.
        const size_t offset = place == Place::AgainstStart ? 0 : place == Place::AgainstEnd ? size - bytes.size() : 67;
        array = start + offset;
        length = bytes.size();
        std::memcpy(array, bytes.data(), length);
        return array;
    }

    [[nodiscard]] Bytes contents() const { return {array, array + length}; }

    // Looks at up to 64 bytes on each side, cut off at the edges of the area. Where the array
    // touches an edge that range is empty, and the unmapped page does the checking.
    [[nodiscard]] bool surroundingsUntouched() const {
        const auto isUntouched = [](char byte) { return byte == untouched; };
        return std::all_of(std::max(start, array - 64), array, isUntouched) &&
               std::all_of(array + length, std::min(start + size, array + length + 64), isUntouched);
    }

private:
    char* start;
    char* array = nullptr;
    size_t length = 0;
};

class Contract : public testing::TestWithParam<const Export*> {
protected:
    // Must be declared before `shape`, which is initialised from it.
    const Export& function = *GetParam();
    const Shape& shape = function.shape();
    Random random;

    // From blocks that all pass to blocks that all fail.
    std::vector<ArgumentBits> someElements(int count) {
        // Each call moves `random` on and gives other elements, so a test that compares two runs
        // has to keep one list and use it for both.
        return function.drawHostile(random, count, std::array{1, 4, 20, 1000}[random() % 4]);
    }

    // Compares bit patterns, not numbers: 0.0 differs from -0.0, and a NaN equals only a NaN of
    // the same bits. The first differing element is reported before any difference of status. The
    // floating-point states are left out of it, so evaluations under different callers can be
    // compared.
    [[nodiscard]] testing::AssertionResult same(const std::vector<ArgumentBits>& arguments, const Evaluation& a,
                                                const Evaluation& b) const {
        const Precision p = function.precision;
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (a.results[i] == b.results[i]) continue;
            return testing::AssertionFailure() << "element " << i << " of " << arguments.size() << ", "
                                               << describe(p, arguments[i].data(), shape.argumentParts()) << ", gave "
                                               << describe(p, a.results[i].data(), shape.resultParts()) << " and "
                                               << describe(p, b.results[i].data(), shape.resultParts());
        }
        if (a.status != b.status) return testing::AssertionFailure() << "statuses " << a.status << " and " << b.status;
        return testing::AssertionSuccess();
    }
};

TEST_P(Contract, ChecksTheCountAndThenTheArraysWithoutTouchingAnything) {
    FencedMemory memory;
    // One byte put against the end is the last usable one, so the address after it is the first of
    // the fenced page. It is not null, yet any access through it faults.
    char* const unmapped = memory.put({0}, FencedMemory::Place::AgainstEnd) + 1;
    const Complex64fc value{};
    const auto arraysAt = [&](char* address, int count) {
        return Arrays{
            {address, shape.takesValue ? static_cast<const void*>(&value) : address}, {address, address}, count};
    };
    const auto expectRefusal = [&](const Arrays& arrays, Status expected) {
        // Some flags are already raised and the modes are unusual, so a refusal that cleared a
        // flag, raised another or reset a mode would no longer compare equal.
        const FpState caller{
            .x87Control = 0x0C7F, .sse = 0u | sseUp | flushToZero | overflowFlag, .x87Flags = underflowFlag};
        const Return returned = callIn(caller, function, arrays);
        EXPECT_EQ(returned.status, expected);
        EXPECT_EQ(returned.state, caller);
    };

    for (const int count : {0, -1, std::numeric_limits<int>::min()}) {
        expectRefusal(arraysAt(unmapped, count), StatusBadCount);
        // With null arrays too, the answer has to be the bad count, which shows that the count is
        // looked at first.
        expectRefusal(arraysAt(nullptr, count), StatusBadCount);
    }
    for (int i = 0; i < shape.sourceArrays() + shape.destinations; ++i) {
        // The count is good and the other arrays are unmapped, so the function has to find the one
        // null pointer before it loads or stores any element. The index runs through the sources
        // and then the destinations: with two source arrays, i = 2 clears the first destination.
        Arrays arrays = arraysAt(unmapped, 9);
        if (i < shape.sourceArrays()) {
            arrays.sources[i] = nullptr;
        } else {
            arrays.destinations[i - shape.sourceArrays()] = nullptr;
        }
        expectRefusal(arrays, StatusNullArray);
    }
}

TEST_P(Contract, TouchesOnlyItsOwnElementsWhereverTheyLie) {
    using Place = FencedMemory::Place;
    std::array<FencedMemory, 2> sources;
    std::array<FencedMemory, 2> destinations;
    for (const int count : counts) {
        for (const Place place : {Place::AgainstStart, Place::AgainstEnd, Place::OddAddress}) {
            const auto elements = someElements(count);
            Arrays arrays{.count = count};
            for (int i = 0; i < shape.sources; ++i)
                arrays.sources[i] = sources[i].put(packSource(function, i, elements), place);
            for (int i = 0; i < shape.destinations; ++i) {
                // Not the filling that `evaluate` uses, so that an element left unwritten shows.
                arrays.destinations[i] = destinations[i].put(Bytes(count * function.destinationSize(), 0x33), place);
            }

            const Return returned = callIn({}, function, arrays);
            // The expected side is the same elements run through `evaluate`, so neither the place
            // nor the alignment of the arrays may change a single bit.
            ASSERT_TRUE(same(elements, {returned, unpackResults(function, arrays)}, evaluate(function, elements)));
            // A function may not write to its sources, not even to put back what it found there.
            for (int i = 0; i < shape.sources; ++i) ASSERT_EQ(sources[i].contents(), packSource(function, i, elements));
            for (int i = 0; i < shape.destinations; ++i) ASSERT_TRUE(destinations[i].surroundingsUntouched()) << count;
        }
    }
}

TEST_P(Contract, GivesTheSameResultsInPlace) {
    // Element i of the source must lie exactly over element i of the destination. With different
    // numbers of parts, writing one result would overwrite arguments that are still to be read.
    if (shape.sourceParts != shape.destinationParts) return;
    for (const int count : counts) {
        const auto elements = someElements(count);
        const Evaluation apart = evaluate(function, elements);
        for (int source = 0; source < shape.sourceArrays(); ++source) {
            for (int destination = 0; destination < shape.destinations; ++destination) {
                // Packed anew for every pairing, because the call before has written its results
                // over one of these arrays.
                std::array sources{packSource(function, 0, elements), packSource(function, 1, elements)};
                // Takes the results of a destination that is not laid over a source. It is as long
                // as a source, which is enough because the parts are equal in number here.
                Bytes spare = sources[0];
                Arrays arrays{{sources[0].data(), sources[1].data()}, {spare.data(), spare.data()}, count};
                arrays.destinations[destination] = sources[source].data();
                const Return returned = callIn({}, function, arrays);
                ASSERT_TRUE(same(elements, {returned, unpackResults(function, arrays)}, apart));
            }
        }
    }
}

// Besides the usual modes, x87 words that set bit 12, which no kernel has any reason to load. Their precision and
// rounding are already those of a guard, so a kernel that loaded a fixed word of its own would give back that one.
const std::vector<FpState> statesToGiveBack = [] {
    std::vector<FpState> all = callerStates();
    for (const uint16_t word : {0x127F, 0x137F}) all.push_back({.x87Control = word});
    return all;
}();

TEST_P(Contract, GivesTheCallerItsStateBack) {
    for (FpState caller : statesToGiveBack) {
        for (const int count : {1, 7, 43, 300}) {
            // Flags raised at random before the call let the checks below tell a flag that was
            // kept from one that was lost.
            caller.x87Flags = random() & allFlags;
            caller.sse = (caller.sse & ~allFlags) | (random() & allFlags);
            const auto [status, after] = static_cast<Return>(evaluate(function, someElements(count), caller));

            SCOPED_TRACE(caller.describe() + " became " + after.describe());
            ASSERT_EQ(after.x87Control, caller.x87Control);
            // Setting all the flags on both sides hides them, so this compares only the modes.
            ASSERT_EQ(after.sse | allFlags, caller.sse | allFlags);
            // The call may add flags but not drop any. If the caller had 0x01, then 0x21
            // afterwards passes, since 0x21 & 0x01 is 0x01, but 0x20 fails.
            ASSERT_EQ(after.x87Flags & caller.x87Flags, caller.x87Flags);
            ASSERT_EQ(after.sse & caller.sse, caller.sse);
            ASSERT_TRUE(after.x87StackEmpty);
            ASSERT_TRUE(status == StatusOk || status == StatusResultOverflow || status == StatusResultUnderflow ||
                        status == StatusPole || status == StatusOutOfDomain);
            // No guard runs with flush-to-zero, so the register was rewritten, and has come back whole.
            if ((function.guards & guardsSse) != 0 && (caller.sse & flushToZero) != 0) {
                // Stricter than the checks above: flags raised inside the call must be gone too,
                // because the caller's own register value was loaded again.
                ASSERT_EQ(after.sse, caller.sse);
            }
        }
    }
}

TEST_P(Contract, IgnoresTheModesThatItGuards) {
    for (const FpState& caller : callerStates()) {
        // Starts as the caller and loses only the modes that the function guards. A unit without a
        // guard keeps the same modes in both runs, so nothing is asked of it beyond repeating its
        // results.
        FpState plain = caller;
        if ((function.guards & guardsX87) != 0) plain.x87Control = FpState().x87Control;
        // The denormals-are-zero bit is carried over, since it may rightly change the results and
        // is not among the modes tested here.
        if ((function.guards & guardsSse) != 0) plain.sse = sseNearest | (caller.sse & denormalsAreZero);
        for (const int count : {3, 125}) {
            const auto elements = someElements(count);
            ASSERT_TRUE(same(elements, evaluate(function, elements, caller), evaluate(function, elements, plain)))
                << caller.describe();
        }
    }
}

// Flushing may cost a result the subnormal part of its value, and another route may give other last bits. No more.
TEST_P(Contract, KeepsItsDigitsUnderTheFlushingModes) {
    const Precision p = function.precision;
    const double leastNormal = std::ldexp(1.0, 1 - maxExponent(p));
    // Two results that are each within `limit` of the truth may lie on opposite sides of it, hence
    // twice the limit. Functions without a relative bound get 16 steps of 2^-fractionWidth.
    const double tolerance = function.relative ? 2 * function.limit : std::ldexp(16.0, -fractionWidth(p));
    const auto isSubnormal = [&](uint64_t part) {
        return decode(p, part) != 0 && std::abs(decode(p, part)) < leastNormal;
    };

    std::vector<Region> regions = function.family->regions;
    regions.emplace_back(eitherSign(binades({0x1p120, 0x1p1016})));
    // These arguments are normal, but what is computed from them may not be: the square of 2^-110
    // is 2^-220, far below the least normal binary32 number, 2^-126.
    regions.emplace_back(eitherSign(binades({0x1p-126, 0x1p-1022}, {0x1p-110, 0x1p-990})));
    for (const Region& region : regions) {
        for (const int count : {3, 403}) {
            const auto elements = function.draw(region, random, count);
            const auto plain = evaluate(function, elements).results;
            const auto flushed =
                evaluate(function, elements, {.sse = 0u | sseNearest | flushToZero | denormalsAreZero}).results;
            for (int i = 0; i < count; ++i) {
                // Both parts count towards the size, so a small part beside a large one is judged
                // by the size of the whole result.
                const double size = std::abs(decode(p, plain[i][0])) + std::abs(decode(p, plain[i][1]));
                // A subnormal argument is read as zero in the flushed run, which makes it another
                // problem altogether, and infinities and NaNs have no distance to measure.
                if (std::ranges::any_of(elements[i], isSubnormal) || !std::isfinite(size)) continue;
                for (int part = 0; part < shape.resultParts(); ++part) {
                    // Only a result that is subnormal, or was before its rounding, may lose what lies below the least
                    // normal number.
                    const double slack = std::abs(decode(p, plain[i][part])) <= leastNormal ? 4 * leastNormal : 0;
                    // If a binary32 result of 2^-130 is flushed to zero, the difference is well
                    // within the slack of 4 x 2^-126.
                    ASSERT_NEAR(decode(p, flushed[i][part]), decode(p, plain[i][part]), tolerance * size + slack)
                        << describe(p, elements[i].data(), shape.argumentParts());
                }
            }
        }
    }
}

// The special-case tables rely on this: they surround a case with usual elements and expect the
// status of the case alone.
TEST_P(Contract, DoesNotWarnOfUsualOrTimedArguments) {
    std::vector<const Region*> regions{&function.family->usual};
    for (const TimedArguments& timed : function.family->timed) regions.push_back(&timed.region);
    for (const Region* region : regions) {
        for (const int count : {1, 7, 500}) {
            EXPECT_EQ(evaluate(function, function.draw(*region, random, count)).status, StatusOk);
        }
    }
}

TEST_P(Contract, AgreesWithItsIdenticalVariants) {
    for (const char* pattern : function.family->identicalVariantGroups) {
        const auto group = exportsMatching(pattern);
        // Compares addresses, so it asks whether this very export is in the group; other groups
        // say nothing about it.
        if (std::ranges::count(group, &function) == 0) continue;
        for (const int count : counts) {
            const auto elements = someElements(count);
            // Each member is held against the first, and as equality of bits carries over, all of
            // them then agree with one another.
            ASSERT_TRUE(same(elements, evaluate(function, elements), evaluate(*group[0], elements)));
        }
    }
}

TEST_P(Contract, ServesSeveralThreadsAtOnce) {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        // Takes states 0, 5, 10 and 15, so the list must have at least 16.
        const FpState caller = callerStates()[5 * thread];
        const auto elements = someElements(203);
        // The expected results are computed here, before the thread starts, and `random` is used
        // only by the main thread. The workers share nothing but the fixture, which they only
        // read, and the vector joins them before the fixture goes.
        threads.emplace_back([this, caller, elements, expected = evaluate(function, elements, caller)] {
            for (int round = 0; round < 8; ++round) {
                EXPECT_TRUE(same(elements, evaluate(function, elements, caller), expected));
            }
        });
    }
}

// The export's name becomes part of the test's name, for which gtest wants unique names of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, Contract, testing::ValuesIn(selectedExports()),
                         [](const auto& test) { return test.param->name; });

}  // namespace
}  // namespace qvx::test
