// cosh x in binary64. It is even, so the formulas take a = |x|.
#include "explog/half_exp_64f.h"

namespace qvx::explog {
namespace {

// a < bound for a positive a, on the bit patterns: the high words decide unless they are equal. No flag for a NaN.
Mask64x2 patternBelow(F64x2 a, double bound) {
    const U32x2 high = highWord(a);
    return (asSigned(high) < static_cast<int32_t>(highWord(bound))) |
           ((high == highWord(bound)) & wordInRange(lowWord(a), 0, lowWord(bound)));
}

struct CoshA50 : ByRoundedHalves<CoshA50> {
    using Loop = StagedLoop<2, RedoInVectors, OneLaneTail>;

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, fastLimit); }

    static F64x2 combine(F64x2 rising, F64x2 falling, F64x2 r) {
        constexpr auto& series = ExpSteps128::series;
        const F64x2 r2 = square(r);
        const F64x2 value = rising + falling;
        const F64x2 linear = r * (rising - falling);
        return ((horner(r2, evenTerms(series)) * r2) * value + value) + ((series[1] * r2) * linear + linear);
    }

    static F64x2 fromHalves(const Halves& halves, F64x2 /*x*/) {
        return combine(halves.rising, halves.falling, halves.r);
    }

    using Stages = Pipeline<halvesOf, fromHalves>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    // Each formula is given zero in the lanes that it is not for, which raises no flag.
    static F64x2 specialPath(F64x2 x) {
        const F64x2 a = magnitude(x);
        const Mask64x2 ordinary = blockRangeTest(a);
        const Mask64x2 finite = patternBelow(a, overflowsFrom);
        const F64x2 y = select(ordinary, fastPath(a & ordinary), nearOverflow(a & finite));
        return select(finite, y, a + infinity<double>);  // the sum makes a NaN quiet
    }
};

struct CoshA53 : BySplitHalves<CoshA53> {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    static constexpr bool isOdd = false;

    static F64x2 fastPath(F64x2 x) {
        const Halves halves = halfExpSplit64(magnitude(x));
        const auto& [rising, falling, r] = halves;
        const F64x2 rest = (increment(halves.sum(), halves.difference(), r) + falling.tail) + rising.tail;
        return (rest + falling.head) + rising.head;
    }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsCosh_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CoshA50>(source, destination, count);
}

Status QVX_CALL qvxsCosh_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CoshA50>(source, destination, count);
}

Status QVX_CALL qvxsCosh_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CoshA53>(source, destination, count);
}
