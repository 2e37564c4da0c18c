// What Expm1 and Log1p share. Both compute in binary64 whatever the element type: in SSE, under the caller's modes, for
// a block of arguments well away from zero, and on the x87 unit at 53 bits for every other block.
#pragma once

#include "core/frame.h"

namespace qvx::explog {

template <Real T>
struct NearZeroKernel {
    using Guard = FpModeGuard<X87::Bits53, Sse::Callers>;
    using Loop = WholeBlockFallback<2 * Vec<T>::lanes, PaddedTail>;
};

// x as the x87 unit reads it. A normal number comes through unchanged and raises no flag, so it is spared the trip.
double widenedArgument(Real auto x) { return isNormal(x) ? x : throughX87<double>(x); }

// Below it, x + O(x^2) rounds to x.
inline constexpr double linearBelow = 0x1p-57;
// Stands in for a term that changes nothing but the flags.
inline constexpr double tinyTerm = 0x1p-1000;

// x, with the flags of a result that only rounds to x: inexact, and underflow too if it is subnormal.
inline Extended80 linearResult(double x) {
    const Extended80 negligible = square(toExtended(tinyTerm));
    if (isNormal(x)) return toExtended(x) + negligible;
    if (isSubnormal(x)) roundTo<double>(negligible);
    return toExtended(x);
}

// |x| >= bound, true for a NaN. Only the high words are compared, so the low word of the bound counts as 0.
constexpr bool magnitudeReaches(double x, double bound) { return highWord(magnitude(x)) >= highWord(bound); }

}  // namespace qvx::explog
