// ln z = ln(x^2 + y^2) / 2 + i atan2(y, x), for the kernels and for the entries that inline them. The 80-bit format
// holds the square of any binary64.
#pragma once

#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc::complex_log {

struct constantTable {
    static constexpr double nearOne = 0x3F9EB851EB851EB8_f64;  // 0.03
    static constexpr double splitFactor = 0x1p33 + 1;
};

// What the rounded square of a binary64 value lacks.
inline Extended80 squareError(Extended80 v) {
    const auto [head, tail] = veltkampSplit(v, constantTable::splitFactor);
    return ((square(head) - square(v)) + head * (2 * tail)) + square(tail);
}

// |z|^2 - 1 near the unit circle. The errors of the larger square and of the sum are of one size and add exactly; that
// of the smaller square may lie far below them, and has to wait until they have cancelled.
inline Extended80 squaredModulusMinusOne(double x, double y) {
    const bool xLarger = magnitudeBits(x) > magnitudeBits(y);
    const Extended80 larger = absDoubleExt(xLarger ? x : y);
    const Extended80 smaller = absDoubleExt(xLarger ? y : x);
    const auto [sum, sumError] = twoSum(square(larger), square(smaller));
    return ((sum - 1) + (squareError(larger) + sumError)) + squareError(smaller);
}

// ln |z|, for finite parts.
inline Extended80 logModulus(double x, double y) {
    const Extended80 s = square(toExtended(x)) + square(toExtended(y));
    return 0.5 * (absExt(s - 1) > constantTable::nearOne ? logExt(s) : log1pExt(squaredModulusMinusOne(x, y)));
}

inline Extended80 angleOf(double x, double y) { return atan2DoubleExt(y, x); }

// x y, but y^2 where only y is a NaN: a finite x is not read.
inline double productOfNaN(double x, double y) {
    return rounded(isNaN(x) ? toExtended(x) * toExtended(y) : square(toExtended(y)));
}

// ln |z| where a part is a NaN: even then an infinite part makes it infinite.
inline double logModulusOfNaN(double x, double y) {
    return isInfinite(x) || isInfinite(y) ? infinity<double> : productOfNaN(x, y);
}

[[gnu::cold, gnu::noinline]] inline Complex64fc specialLog(double x, double y) {
    if (isNaN(x) || isNaN(y)) return {logModulusOfNaN(x, y), propagated(nanOf(x, y))};
    return {infinity<double>, rounded(angleOf(x, y))};
}

inline Complex64fc kernel(double x, double y) {
    if (!isFinite(x) || !isFinite(y)) return specialLog(x, y);
    const double angle = rounded(angleOf(x, y));
    return signalIfSubnormal(Complex64fc{rounded(logModulus(x, y)), angle});
}

}  // namespace qvx::complexfunc::complex_log
