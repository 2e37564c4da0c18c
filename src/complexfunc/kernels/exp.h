// e^z = e^x (cos y + i sin y), for the kernel and for the entries that inline it.
#pragma once

#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc::complex_exp {

struct constantTable {
    // From here on no cosine or sine can bring e^x back into the binary64 range.
    static constexpr double largeFrom = 0x1p11;
    // Their squares overflow and underflow even the 80-bit format.
    static constexpr Extended80 highestPower = 0x1p16383L;
    static constexpr Extended80 lowestPower = 0x1p-16382L;
};

inline Complex64fc expWithoutAngle(double x, double y) {
    if (isNaN(x)) return rounded(square(toExtended(x)), toExtended(y) * toExtended(x));
    if (isInfinite(x) && signBit(x)) return {0.0, isNaN(y) ? 0.0 : signOf(y)};
    const double nan = rounded(sinExt(toExtended(y)));
    return {isInfinite(x) ? x : nan, nan};
}

[[gnu::cold, gnu::noinline]] inline Complex64fc specialExp(double x, double y) {
    if (isZero(y)) return {rounded(expExt(toExtended(x))), y};
    if (!isFinite(y)) return expWithoutAngle(x, y);
    if (isZero(x)) return rounded(cosExt(toExtended(y)), sinExt(toExtended(y)));
    const Extended80 modulus =
        isFinite(x) ? square(opaque(signBit(x) ? constantTable::lowestPower : constantTable::highestPower))
                    : expExt(toExtended(x));
    return rounded(modulus * cosExt(toExtended(y)), modulus * sineFactor(y));
}

inline Complex64fc kernel(double x, double y) {
    if (isZero(x) || !isBelow(x, constantTable::largeFrom) || !isFiniteNonzero(y)) {
        return signalIfSubnormal(specialExp(x, y));
    }
    Angle angle(y);
    const Extended80 modulus = expDoubleExt(x);
    const auto [sine, cosine] = angle.sinCos();
    return signalIfSubnormal(rounded(modulus * cosine, modulus * sine));
}

}  // namespace qvx::complexfunc::complex_exp
