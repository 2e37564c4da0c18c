// A loop shape, and its vocabulary, for kernels whose binary64 elements the x87 unit loads from the source where they
// lie, and whose results it stores into the destination itself. Held in a register on the way, each would travel
// through an SSE register and the stack.
#pragma once

#include <optional>

#include "core/loops.h"
#include "core/x87.h"

namespace qvx {

// An element of a binary64 source where it lies. An element path gives the same functions a plain binary64 instead.
struct ElementInPlace {
    const InMemory<double>& element;
};

// x for a test that reads only its high word: of an element in place, the high word read by itself, with a zero low
// word.
inline double forHighWordTest(double x) { return x; }
inline double forHighWordTest(ElementInPlace x) {
    return fromBits(uint64_t{loadUnaligned<uint32_t>(reinterpret_cast<const char*>(&x.element) + 4)} << 32);
}

// x on the unit, loaded from where it lies.
inline Extended80 toExtended(ElementInPlace x) { return x.element.load(); }

// Each element for which Kernel::inPlaceRange(forHighWordTest(x)) holds goes to Kernel::inPlacePath(x), an Extended80
// that the unit rounds as it stores it; any other goes through the element path.
struct InPlaceElementLoop {
    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        const auto* const sources = reinterpret_cast<const InMemory<double>*>(std::get<0>(operands.sources).elements);
        for (Index i = 0; i < operands.count; ++i) {
            const ElementInPlace x{sources[i]};
            if (Kernel::inPlaceRange(forHighWordTest(x))) {
                operands.destination.storeRoundedByX87(i, Kernel::inPlacePath(x));
            } else {
                finishElements<Kernel>(operands, i, i + 1, runningStatus);
            }
        }
    }
};

// Elements go in pairs, and pairs in chunks. A first pass over a chunk forms an 80-bit argument for each element of a
// pair, and a second takes the rest of the formula on each: two short chains of dependent operations overlap far
// better than one long one. A pair with an element out of range goes through the element path in the first pass, and
// so does an odd last element.
//
// The kernel supplies:
// - argumentStage(x0, x1), the two arguments of a pair of elements in place, or nothing where one is out of range;
// - chunkConstant(), a value that the second pass forms once for its chunk, and lastStage(bits, constant), which takes
//   the rest of the formula on the bits of an argument;
// - resultOf(y, x), a result to store: rounded by the unit as it stores it where it is an Extended80;
// - and elementPath(x).
//
// The second pass takes the last stages of a pair one after the other, or both at once, so that the work of the one
// fills the waits of the other; which is the faster differs from kernel to kernel.
template <int lastStagesAtOnce>
struct TwoPassPairLoop {
    static_assert(lastStagesAtOnce == 1 || lastStagesAtOnce == 2);
    static constexpr Index chunkSize = 128;

    struct StagingSlot {
        Extended80 argument;
        Index place;
    };

    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        const auto* const sources = reinterpret_cast<const InMemory<double>*>(std::get<0>(operands.sources).elements);
        const auto element = [&](Index i) { return loadUnaligned<double>(&sources[i]); };
        const auto store = [&](Index place, auto result) {
            if constexpr (std::same_as<decltype(result), Extended80>) {
                operands.destination.storeRoundedByX87(place, result);
            } else {
                operands.destination.storeElement(place, result);
            }
        };
        const Index paired = operands.count & ~Index{1};
        StagingSlot stagingChunk[chunkSize];

        for (Index i = 0; i < paired;) {
            const Index end = paired - i < chunkSize ? paired : i + chunkSize;
            StagingSlot* staged = stagingChunk;
            for (; i < end; i += 2) {
                if (const auto arguments =
                        Kernel::argumentStage(ElementInPlace{sources[i]}, ElementInPlace{sources[i + 1]})) {
                    *staged++ = {(*arguments)[0], i};
                    *staged++ = {(*arguments)[1], i + 1};
                } else {
                    finishElements<Kernel>(operands, i, i + 2, runningStatus);
                }
            }
            const auto constant = Kernel::chunkConstant();
            for (const StagingSlot* slot = stagingChunk; slot != staged; slot += lastStagesAtOnce) {
                // Read in place: bitsOf would take the argument through the x87 unit once more.
                const auto y = Kernel::lastStage(loadUnaligned<ExtendedBits>(&slot[0].argument), constant);
                if constexpr (lastStagesAtOnce == 2) {
                    const auto second = Kernel::lastStage(loadUnaligned<ExtendedBits>(&slot[1].argument), constant);
                    store(slot[0].place, Kernel::resultOf(y, element(slot[0].place)));
                    store(slot[1].place, Kernel::resultOf(second, element(slot[1].place)));
                } else {
                    store(slot->place, Kernel::resultOf(y, element(slot->place)));
                }
            }
        }
        if (paired < operands.count) finishElements<Kernel>(operands, paired, operands.count, runningStatus);
    }
};

}  // namespace qvx
