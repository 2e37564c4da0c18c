// tanh z = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y), whose denominator cannot cancel,
// and tan z = -i tanh(iz).
#include "complexfunc/entries/shared_entry.h"
#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc {
namespace {

struct constantTable {
    // From here on the result rounds to +-1 + 0i.
    static constexpr double largeFrom = 0x1p9;
};

// The zero that has the sign of sin 2y, for a finite y.
double vanishingPart(double y) {
    const auto [sine, cosine] = Angle(y).sinCos();
    return signOf(rounded(sine * cosine));
}

// The same where y shows the sign by itself. y is still an operand, and raises the flags of one.
double vanishingPartOfSmall(double y) {
    keepFlagsOf(toExtended(y));
    return isNaN(y) ? 0.0 : signOf(y);
}

Complex64fc tanhOfLarge(double x, double y) {
    if (!isZero(y)) subnormalUnderflowSignal<double>();
    return {inexact(copySign(1.0, x)), isNormal(y) ? vanishingPart(y) : vanishingPartOfSmall(y)};
}

[[gnu::cold, gnu::noinline]] Complex64fc specialTanh(double x, double y) {
    if (isNaN(x)) return isZero(y) ? Complex64fc{propagated(x), y} : bothNaN(x, y);
    if (isInfinite(x)) {
        return {copySign(1.0, x), isFinite(y) && !isBelow(y, 1.0) ? vanishingPart(y) : vanishingPartOfSmall(y)};
    }
    if (isFinite(y) && !isZero(x)) return tanhOfLarge(x, y);
    const double tangent = rounded(tanExt(toExtended(y)));
    return {isFinite(y) ? x : tangent, tangent};
}

}  // namespace

[[gnu::flatten]] Complex64fc complexTanh(double x, double y) {
    if (isZero(x) || !isBelow(x, constantTable::largeFrom) || !isFinite(y)) return signalIfSubnormal(specialTanh(x, y));
    Angle angle(y);
    const auto [sinh, cosh] = sinhCoshDoubleExt(x);
    const auto [sine, cosine] = angle.sinCos();
    const Extended80 denominator = square(sinh) + square(cosine);
    return signalIfSubnormal(rounded((sinh * cosh) / denominator, (cosine * sine) / denominator));
}

Complex64fc complexTan(double x, double y) { return circularTwin<complexTanh>(x, y); }

}  // namespace qvx::complexfunc

// The entry points, beside the kernels so that the 32-bit build can inline them in its loops.
using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsTanh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexTanh>>(source, destination, count);
}
QVX_ALIAS(qvxsTanh_32fc_A11, qvxsTanh_32fc_A24, 12);
QVX_ALIAS(qvxsTanh_32fc_A21, qvxsTanh_32fc_A24, 12);

Status QVX_CALL qvxsTanh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexTanh>>(source, destination, count);
}
QVX_ALIAS(qvxsTanh_64fc_A26, qvxsTanh_64fc_A53, 12);
QVX_ALIAS(qvxsTanh_64fc_A50, qvxsTanh_64fc_A53, 12);

Status QVX_CALL qvxsTan_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexTan>>(source, destination, count);
}
QVX_ALIAS(qvxsTan_32fc_A11, qvxsTan_32fc_A24, 12);
QVX_ALIAS(qvxsTan_32fc_A21, qvxsTan_32fc_A24, 12);

Status QVX_CALL qvxsTan_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexTan>>(source, destination, count);
}
QVX_ALIAS(qvxsTan_64fc_A26, qvxsTan_64fc_A53, 12);
QVX_ALIAS(qvxsTan_64fc_A50, qvxsTan_64fc_A53, 12);
