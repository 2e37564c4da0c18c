// atanh z = ln(|1 + z|^2 / |1 - z|^2) / 4 + i atan2(2y, 1 - |z|^2) / 2, and atan z = -i atanh(iz).
#include "complexfunc/entries/shared_entry.h"
#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc {
namespace {

struct constantTable {
    // A difference below this, relative to its terms, has lost too many bits.
    static constexpr double cancels = 0x3F9EB851EB851EB8_f64;  // 0.03
};

// Where the quotient is close to 1, its logarithm is 2 atanh(2x / (1 + |z|^2)).
Extended80 realPart(Extended80 x, Extended80 y) {
    const Extended80 numerator = square(1 + x) + square(y);
    const Extended80 denominator = square(x - 1) + square(y);
    if (constantTable::cancels * denominator < absExt(numerator - denominator))
        return 0.25 * logExt(numerator / denominator);
    return 0.5 * atanhExt(2 * x / ((1 + square(x)) + square(y)));
}

// Near the unit circle, the angles of 1 + z and 1 - z are taken one by one.
Extended80 imaginaryPart(Extended80 x, Extended80 y) {
    const Extended80 abscissa = (1 - square(x)) - square(y);
    if (absExt(abscissa) < constantTable::cancels) return 0.5 * (atan2Ext(y, 1 + x) - atan2Ext(-y, 1 - x));
    return 0.5 * atan2Ext(2 * y, abscissa);
}

double rightAngleToward(double y) { return copySign(inexact(halfPi64), y); }

[[gnu::cold, gnu::noinline]] Complex64fc specialAtanh(double x, double y) {
    if (isZero(x)) return {x, rounded(atanExt(toExtended(y)))};
    if (isInfinite(x) || isInfinite(y)) {
        // The other part plays no role, but a subnormal one raises its flag as an operand.
        if (isSubnormal(x) || isSubnormal(y)) keepFlagsOf(toExtended(x) + toExtended(y));
        return {isNaN(x) ? 0.0 : signOf(x), isNaN(y) ? propagated(y) : rightAngleToward(y)};
    }
    if (isNaN(x) || isNaN(y)) return bothNaN(x, y);
    if (magnitudeBits(x) <= bitsOf(1.0)) return {rounded(atanhExt(toExtended(x))), y};
    return {rounded(realPart(toExtended(x), 0)), rightAngleToward(y)};
}

}  // namespace

[[gnu::flatten]] Complex64fc complexAtanh(double x, double y) {
    if (!isFiniteNonzero(x) || !isFiniteNonzero(y)) return signalIfSubnormal(specialAtanh(x, y));
    const double im = rounded(imaginaryPart(toExtended(x), toExtended(y)));
    // Loaded anew: kept from the first part to the second, the 80-bit values would be stored and loaded whole.
    return signalIfSubnormal(Complex64fc{rounded(realPart(reloaded(x), reloaded(y))), im});
}

Complex64fc complexAtan(double x, double y) { return circularTwin<complexAtanh>(x, y); }

}  // namespace qvx::complexfunc

// The entry points, beside the kernels so that the 32-bit build can inline them in its loops.
using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsAtanh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAtanh>>(source, destination, count);
}
QVX_ALIAS(qvxsAtanh_32fc_A11, qvxsAtanh_32fc_A24, 12);
QVX_ALIAS(qvxsAtanh_32fc_A21, qvxsAtanh_32fc_A24, 12);

Status QVX_CALL qvxsAtanh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAtanh>>(source, destination, count);
}
QVX_ALIAS(qvxsAtanh_64fc_A26, qvxsAtanh_64fc_A53, 12);
QVX_ALIAS(qvxsAtanh_64fc_A50, qvxsAtanh_64fc_A53, 12);

Status QVX_CALL qvxsAtan_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAtan>>(source, destination, count);
}
QVX_ALIAS(qvxsAtan_32fc_A11, qvxsAtan_32fc_A24, 12);
QVX_ALIAS(qvxsAtan_32fc_A21, qvxsAtan_32fc_A24, 12);

Status QVX_CALL qvxsAtan_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAtan>>(source, destination, count);
}
QVX_ALIAS(qvxsAtan_64fc_A26, qvxsAtan_64fc_A53, 12);
QVX_ALIAS(qvxsAtan_64fc_A50, qvxsAtan_64fc_A53, 12);
