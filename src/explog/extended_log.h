// The class A53 of Asinh, Acosh and Atanh: a logarithm whose argument and value are both formed on the x87 unit with
// 64-bit precision, so that the result is rounded to binary64 only once.
#pragma once

#include <optional>

#include "explog/inverse_hyperbolic.h"

namespace qvx::explog::inverse {

inline constexpr ExtendedConstant extendedLn2 = extendedFromBits(0x3FFE, 0xB17217F7D1CF79AC);

// ln y = k ln 2 + ln(1 + j/256) + ln(1 + u), with y = 2^k (1 + j/256 + f) and u = f / (1 + j/256), for a finite y >= 1.
// A loop over many elements forms ln 2 once, and passes it in.
inline Extended80 extendedLogCore(ExtendedBits y, Extended80 ln2 = extendedLn2) {
    constexpr auto series = polynomial(1.0, 0xBFDFFFFFFFFFFFAF_f64, 0x3FD5555555519F2A_f64, 0xBFCFFFFFE04ECEF7_f64,
                                       0x3FC9995C6A12E46A_f64, 0xBFC51ED447A1B8C5_f64);  // ln(1 + u) / u
    constexpr int restBits = 55;  // those below the integer bit and the eight of j

    const int k = y.signAndExponent - extendedBias;
    const auto& slice = logTable256[(y.significand >> restBits) & 255];
    const Extended80 f = static_cast<int64_t>(y.significand & ((uint64_t{1} << restBits) - 1)) * 0x1p-63L;
    const Extended80 u = f * slice.recip;
    return ((k * ln2 + slice.lnHead) + slice.lnTail) + u * horner(u, series);
}

// y, which the unit has stored, with its sign flipped where x is negative.
inline double flipSignOfRounded(double y, double x) {
    return bitsInSseRegister([](auto v, auto sign) { return flipSign(v, sign); }, y, x);
}

using ArgumentPair = std::array<Extended80, 2>;

// An element of the source where it lies. The range tests read only its high word, which forRangeTest gives as a
// binary64 with a zero low word; the unit loads the whole binary64 from the source itself, which is shorter than the
// way through a general register and the stack. An element path passes a plain binary64 instead.
struct SourceElement {
    const InMemory<double>& element;
};

inline double forRangeTest(double x) { return x; }
inline double forRangeTest(SourceElement x) {
    return fromBits(uint64_t{loadUnaligned<uint32_t>(reinterpret_cast<const char*>(&x.element) + 4)} << 32);
}
inline Extended80 onUnit(double x) { return toExtended(x); }
inline Extended80 onUnit(SourceElement x) { return x.element.load(); }

// The arguments of a pair, each formed by itself, if both elements are in the kernel's fast range.
template <class Kernel>
std::optional<ArgumentPair> eachInFastRange(auto x0, auto x1) {
    if (!Kernel::inFastRange(forRangeTest(x0)) || !Kernel::inFastRange(forRangeTest(x1))) return std::nullopt;
    return ArgumentPair{Kernel::argumentOf(onUnit(x0)), Kernel::argumentOf(onUnit(x1))};
}

// Elements go in pairs, and pairs in chunks. A first pass over a chunk forms the arguments of the logarithm and a
// second takes the logarithms: two short chains of dependent operations overlap far better than one long one.
// A pair with an element out of range goes through the element path in the first pass, and so does an odd last element.
//
// The kernel supplies argumentStage(x0, x1), the two arguments of a pair or nothing where an element is out of range,
// and resultOf(logarithm, x) and elementPath(x); with two logarithms at once also storeResult(place, logarithm, x),
// which stores the result where it belongs.
//
// The second pass takes the logarithms of a pair one after the other, or both at once, so that the work of the one
// fills the waits of the other; which is the faster differs from kernel to kernel.
template <int logsAtOnce>
struct StagedLogLoop {
    static_assert(logsAtOnce == 1 || logsAtOnce == 2);
    static constexpr Index chunkSize = 128;

    struct StagingSlot {
        Extended80 argument;
        Index place;
    };

    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        const auto* const sources = reinterpret_cast<const InMemory<double>*>(std::get<0>(operands.sources).elements);
        const auto element = [&](Index i) { return loadUnaligned<double>(&sources[i]); };
        const Index paired = operands.count & ~Index{1};
        StagingSlot stagingChunk[chunkSize];

        for (Index i = 0; i < paired;) {
            const Index end = paired - i < chunkSize ? paired : i + chunkSize;
            StagingSlot* staged = stagingChunk;
            for (; i < end; i += 2) {
                if (const auto arguments =
                        Kernel::argumentStage(SourceElement{sources[i]}, SourceElement{sources[i + 1]})) {
                    *staged++ = {(*arguments)[0], i};
                    *staged++ = {(*arguments)[1], i + 1};
                } else {
                    finishElements<Kernel>(operands, i, i + 2, runningStatus);
                }
            }
            const Extended80 ln2 = extendedLn2;
            for (const StagingSlot* slot = stagingChunk; slot != staged; slot += logsAtOnce) {
                // Read in place: bitsOf would take the argument through the x87 unit once more.
                const Extended80 logarithm = extendedLogCore(loadUnaligned<ExtendedBits>(&slot[0].argument), ln2);
                if constexpr (logsAtOnce == 2) {
                    const Extended80 second = extendedLogCore(loadUnaligned<ExtendedBits>(&slot[1].argument), ln2);
                    auto* const destination = reinterpret_cast<InMemory<double>*>(operands.destination.elements);
                    Kernel::storeResult(destination[slot[0].place], logarithm, element(slot[0].place));
                    Kernel::storeResult(destination[slot[1].place], second, element(slot[1].place));
                } else {
                    operands.destination.storeElement(slot->place, Kernel::resultOf(logarithm, element(slot->place)));
                }
            }
        }
        if (paired < operands.count) finishElements<Kernel>(operands, paired, operands.count, runningStatus);
    }
};

struct ByExtendedLog {
    using Guard = FpModeGuard<X87::Bits64, Sse::Nearest>;
    using Loop = StagedLogLoop<1>;

    static constexpr double invalidResult = 0x7FFFFFFFFFFFFFFF_f64;

    // first <= x < end, for positive bounds whose low words are zero.
    static bool within(double x, double first, double end) {
        return highWord(x) - highWord(first) < highWord(end) - highWord(first);
    }
};

}  // namespace qvx::explog::inverse
