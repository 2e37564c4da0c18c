// The principal square root. With t = sqrt((|z| + |x|) / 2), a sum that cannot cancel, its parts are t and |y| / 2t:
// in that order for x > 0, and the other way round for x < 0. The imaginary part has the sign of y.
#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc {
namespace {

Complex64fc arranged(double larger, double smaller, double x, double y) {
    return signBit(x) ? Complex64fc{smaller, copySign(larger, y)} : Complex64fc{larger, copySign(smaller, y)};
}

[[gnu::cold, gnu::noinline]] Complex64fc specialSqrt(double x, double y) {
    if (isInfinite(y)) return {infinity<double>, y};
    if (isInfinite(x) && isNaN(y)) {
        return signBit(x) ? Complex64fc{propagated(y), infinity<double>} : Complex64fc{x, propagated(y)};
    }
    if (isNaN(x) || isNaN(y)) {
        const double nan = rounded(toExtended(x) * toExtended(y));
        return {nan, nan};
    }
    if (isZero(x)) {
        const double t = rounded(sqrtExt(0.5 * absDoubleExt(y)));
        return {t, copySign(t, y)};
    }
    return arranged(rounded(sqrtExt(absDoubleExt(x))), 0.0, x, y);
}

}  // namespace

[[gnu::flatten]] Complex64fc complexSqrt(double x, double y) {
    if (!isFiniteNonzero(x) || !isFiniteNonzero(y)) return specialSqrt(x, y);
    const Extended80 modulus = sqrtExt(square(toExtended(x)) + square(toExtended(y)));
    const Extended80 t = sqrtExt(0.5 * absDoubleExt(x) + 0.5 * modulus);
    return signalIfSubnormal(arranged(rounded(t), rounded((0.5 * absDoubleExt(y)) / t), x, y));
}

}  // namespace qvx::complexfunc
