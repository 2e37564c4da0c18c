// cosh z = cosh x cos y + i sinh x sin y  and  sinh z = sinh x cos y + i cosh x sin y,
// and from them cos z = cosh(iz) and sin z = -i sinh(iz).
#include "complexfunc/entries/shared_entry.h"
#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc {
namespace {

struct constantTable {
    // From here on no cosine or sine can bring cosh x back into the binary64 range.
    static constexpr double largeFrom = 0x1p11;
};

bool isOrdinary(double x, double y) { return !isZero(x) && isBelow(x, constantTable::largeFrom) && isFiniteNonzero(y); }

// The real functions of x and of y that the result parts are products of.
struct Factors {
    SineAndCosine hyperbolic;
    SineAndCosine circular;
};

// For a finite, nonzero y beside an x that is zero, large, infinite or a NaN.
[[gnu::cold, gnu::noinline]] Factors limitFactors(double x, double y) {
    const Extended80 re = toExtended(x);
    const Extended80 im = toExtended(y);
    if (!isFinite(x)) {
        // Only the signs of the sine and the cosine count.
        return {{re, square(re)}, isNaN(x) || isBelow(y, 1.0) ? SineAndCosine{im, 1} : Angle(y).sinCos()};
    }
    const SineAndCosine circular{sineFactor(y), cosExt(im)};
    if (isZero(x)) return {{re, toExtended(inexact(1.0))}, circular};
    const Extended80 overflowed = toExtended(rounded(square(toExtended(largestFinite<double>))));
    return {{overflowed * re, overflowed}, circular};
}

[[gnu::cold, gnu::noinline]] Complex64fc specialCosh(double x, double y) {
    if (isZero(y)) return {rounded(coshExt(toExtended(x))), isNaN(x) ? y : flipSign(y, x)};
    if (isFinite(y)) {
        const auto [h, c] = limitFactors(x, y);
        return rounded(h.cosine * c.cosine, h.sine * c.sine);
    }
    const double nan = rounded(sinExt(toExtended(y)));
    if (isZero(x)) return {nan, isNaN(y) ? negated(x) : flipSign(x, y)};
    return {isFinite(x) ? nan : rounded(coshExt(toExtended(x))), nan};
}

[[gnu::cold, gnu::noinline]] Complex64fc specialSinh(double x, double y) {
    if (isZero(y)) return {rounded(sinhExt(toExtended(x))), y};
    if (isFinite(y)) {
        const auto [h, c] = limitFactors(x, y);
        return rounded(h.sine * c.cosine, h.cosine * c.sine);
    }
    const Extended80 nan = sinExt(toExtended(y));
    return rounded(isFiniteNonzero(x) ? toExtended(x) * nan : sinhExt(toExtended(x)), nan);
}

Complex64fc ordinaryCosh(double x, double y) {
    Angle angle(y);
    const auto [sinh, cosh] = sinhCoshDoubleExt(x);
    const auto [sine, cosine] = angle.sinCos();
    return rounded(cosh * cosine, sinh * sine);
}

Complex64fc ordinarySinh(double x, double y) {
    Angle angle(y);
    const auto [sinh, cosh] = sinhCoshDoubleExt(x);
    const auto [sine, cosine] = angle.sinCos();
    return rounded(sinh * cosine, cosh * sine);
}

}  // namespace

[[gnu::flatten]] Complex64fc complexCosh(double x, double y) {
    return signalIfSubnormal(isOrdinary(x, y) ? ordinaryCosh(x, y) : specialCosh(x, y));
}

[[gnu::flatten]] Complex64fc complexSinh(double x, double y) {
    return signalIfSubnormal(isOrdinary(x, y) ? ordinarySinh(x, y) : specialSinh(x, y));
}

Complex64fc complexCos(double x, double y) { return complexCosh(negated(y), x); }
Complex64fc complexSin(double x, double y) { return circularTwin<complexSinh>(x, y); }

}  // namespace qvx::complexfunc

// The entry points, beside the kernels so that the 32-bit build can inline them in its loops.
using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsSinh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexSinh>>(source, destination, count);
}
QVX_ALIAS(qvxsSinh_32fc_A11, qvxsSinh_32fc_A24, 12);
QVX_ALIAS(qvxsSinh_32fc_A21, qvxsSinh_32fc_A24, 12);

Status QVX_CALL qvxsSinh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexSinh>>(source, destination, count);
}
QVX_ALIAS(qvxsSinh_64fc_A26, qvxsSinh_64fc_A53, 12);
QVX_ALIAS(qvxsSinh_64fc_A50, qvxsSinh_64fc_A53, 12);

Status QVX_CALL qvxsCosh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexCosh>>(source, destination, count);
}
QVX_ALIAS(qvxsCosh_32fc_A11, qvxsCosh_32fc_A24, 12);
QVX_ALIAS(qvxsCosh_32fc_A21, qvxsCosh_32fc_A24, 12);

Status QVX_CALL qvxsCosh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexCosh>>(source, destination, count);
}
QVX_ALIAS(qvxsCosh_64fc_A26, qvxsCosh_64fc_A53, 12);
QVX_ALIAS(qvxsCosh_64fc_A50, qvxsCosh_64fc_A53, 12);

Status QVX_CALL qvxsSin_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexSin>>(source, destination, count);
}
QVX_ALIAS(qvxsSin_32fc_A11, qvxsSin_32fc_A24, 12);
QVX_ALIAS(qvxsSin_32fc_A21, qvxsSin_32fc_A24, 12);

Status QVX_CALL qvxsSin_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexSin>>(source, destination, count);
}
QVX_ALIAS(qvxsSin_64fc_A26, qvxsSin_64fc_A53, 12);
QVX_ALIAS(qvxsSin_64fc_A50, qvxsSin_64fc_A53, 12);

Status QVX_CALL qvxsCos_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexCos>>(source, destination, count);
}
QVX_ALIAS(qvxsCos_32fc_A11, qvxsCos_32fc_A24, 12);
QVX_ALIAS(qvxsCos_32fc_A21, qvxsCos_32fc_A24, 12);

Status QVX_CALL qvxsCos_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexCos>>(source, destination, count);
}
QVX_ALIAS(qvxsCos_64fc_A26, qvxsCos_64fc_A53, 12);
QVX_ALIAS(qvxsCos_64fc_A50, qvxsCos_64fc_A53, 12);
