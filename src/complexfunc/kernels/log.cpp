// ln z = ln(x^2 + y^2) / 2 + i atan2(y, x), and log10 z. The 80-bit format holds the square of any binary64.
#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc {
namespace {

struct constantTable {
    static constexpr double nearOne = 0x3F9EB851EB851EB8_f64;  // 0.03
    static constexpr double splitFactor = 0x1p33 + 1;
    static constexpr Extended80 log10e = extendedFromBits(0x3FFD, 0xDE5BD8A937287195);
    static constexpr Extended80 rightAngleLog10e = extendedFromBits(0x3FFE, 0xAEA3E26597DD0587);
};

// What the rounded square of a binary64 value lacks.
Extended80 squareError(Extended80 v) {
    const auto [head, tail] = veltkampSplit(v, constantTable::splitFactor);
    return ((square(head) - square(v)) + head * (2 * tail)) + square(tail);
}

// |z|^2 - 1 near the unit circle. The errors of the larger square and of the sum are of one size and add exactly; that
// of the smaller square may lie far below them, and has to wait until they have cancelled.
Extended80 squaredModulusMinusOne(double x, double y) {
    const bool xLarger = magnitudeBits(x) > magnitudeBits(y);
    const Extended80 larger = absDoubleExt(xLarger ? x : y);
    const Extended80 smaller = absDoubleExt(xLarger ? y : x);
    const auto [sum, sumError] = twoSum(square(larger), square(smaller));
    return ((sum - 1) + (squareError(larger) + sumError)) + squareError(smaller);
}

// ln |z|, for finite parts.
Extended80 logModulus(double x, double y) {
    const Extended80 s = square(toExtended(x)) + square(toExtended(y));
    return 0.5 * (absExt(s - 1) > constantTable::nearOne ? logExt(s) : log1pExt(squaredModulusMinusOne(x, y)));
}

Extended80 angleOf(double x, double y) { return atan2Of(y, x); }

// x y, but y^2 where only y is a NaN: a finite x is not read.
double productOfNaN(double x, double y) {
    return rounded(isNaN(x) ? toExtended(x) * toExtended(y) : square(toExtended(y)));
}

// ln |z| where a part is a NaN: even then an infinite part makes it infinite.
double logModulusOfNaN(double x, double y) {
    return isInfinite(x) || isInfinite(y) ? infinity<double> : productOfNaN(x, y);
}

[[gnu::cold, gnu::noinline]] Complex64fc specialLog(double x, double y) {
    if (isNaN(x) || isNaN(y)) return {logModulusOfNaN(x, y), propagated(isNaN(x) ? x : y)};
    return {infinity<double>, rounded(angleOf(x, y))};
}

// The angle of (x, |y|) in right angles, where both parts are zero or one is infinite.
double rightAngles(double x, double y) {
    if (!isInfinite(y)) return signBit(x) ? 2.0 : 0.0;
    if (!isInfinite(x)) return 1.0;
    return signBit(x) ? 1.5 : 0.5;
}

// log10 |z| where both parts are zero or one is infinite. An infinite part beside a finite one is added to its square.
double logModulusOfInfinity(double x, double y) {
    if (isZero(x) && isZero(y)) return rounded(-1 / opaque(0.0L));
    if (isFinite(x)) return rounded(square(toExtended(y)) + absDoubleExt(x));
    if (isFinite(y) && !signBit(x)) return rounded(square(toExtended(x)) + toExtended(y));
    return infinity<double>;
}

[[gnu::cold, gnu::noinline]] Complex64fc specialLog10(double x, double y) {
    if (isNaN(x) || isNaN(y)) return {logModulusOfNaN(x, y), productOfNaN(x, y)};
    return {logModulusOfInfinity(x, y),
            copySign(rounded(toExtended(rightAngles(x, y)) * constantTable::rightAngleLog10e), y)};
}

}  // namespace

[[gnu::flatten]] Complex64fc complexLog(double x, double y) {
    if (!isFinite(x) || !isFinite(y)) return specialLog(x, y);
    const double angle = rounded(angleOf(x, y));
    return signalIfSubnormal(Complex64fc{rounded(logModulus(x, y)), angle});
}

[[gnu::flatten]] Complex64fc complexLog10(double x, double y) {
    if (!isFinite(x) || !isFinite(y) || (isZero(x) && isZero(y))) return specialLog10(x, y);
    const double im = rounded(angleOf(x, y) * constantTable::log10e);
    return signalIfSubnormal(Complex64fc{rounded(logModulus(x, y) * constantTable::log10e), im});
}

}  // namespace qvx::complexfunc
