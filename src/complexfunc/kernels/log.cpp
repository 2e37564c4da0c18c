// ln z and log10 z = ln z log10(e).
#include "complexfunc/kernels/log.h"
#include "complexfunc/entries/shared_entry.h"

namespace qvx::complexfunc {
namespace {

struct log10Constants {
    static constexpr ExtendedConstant log10e = extendedFromBits(0x3FFD, 0xDE5BD8A937287195);
    static constexpr ExtendedConstant rightAngleLog10e = extendedFromBits(0x3FFE, 0xAEA3E26597DD0587);
};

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
    if (isNaN(x) || isNaN(y)) return {complex_log::logModulusOfNaN(x, y), complex_log::productOfNaN(x, y)};
    return {logModulusOfInfinity(x, y),
            copySign(rounded(toExtended(rightAngles(x, y)) * log10Constants::rightAngleLog10e), y)};
}

}  // namespace

[[gnu::flatten]] Complex64fc complexLog(double x, double y) { return complex_log::kernel(x, y); }

[[gnu::flatten]] Complex64fc complexLog10(double x, double y) {
    if (!isFinite(x) || !isFinite(y) || (isZero(x) && isZero(y))) return specialLog10(x, y);
    const double im = rounded(complex_log::angleOf(x, y) * log10Constants::log10e);
    return signalIfSubnormal(Complex64fc{rounded(complex_log::logModulus(x, y) * log10Constants::log10e), im});
}

}  // namespace qvx::complexfunc

// The entry points, beside the kernels so that the 32-bit build can inline them in its loops.
using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsLog10_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexLog10>>(source, destination, count);
}
QVX_ALIAS(qvxsLog10_32fc_A11, qvxsLog10_32fc_A24, 12);
QVX_ALIAS(qvxsLog10_32fc_A21, qvxsLog10_32fc_A24, 12);

Status QVX_CALL qvxsLog10_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexLog10>>(source, destination, count);
}
QVX_ALIAS(qvxsLog10_64fc_A26, qvxsLog10_64fc_A53, 12);
QVX_ALIAS(qvxsLog10_64fc_A50, qvxsLog10_64fc_A53, 12);
