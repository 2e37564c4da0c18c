// The inverse sine and cosine and their hyperbolic twins, after Hull, Fairgrieve and Tang.
//
// A point p + iq of the first quadrant lies on an ellipse with the foci -1 and +1 and the major half axis A. Then
//     asin(p + iq) = asin(p/A) + i acosh A    and    acos(p + iq) = acos(p/A) - i acosh A.
// Where p/A or A is close to 1, A - p and A - 1 are formed as sums that cannot cancel.
#include "complexfunc/entries/shared_entry.h"
#include "complexfunc/kernels/parts.h"
#include "core/target.h"

namespace qvx::complexfunc {
namespace {

struct constantTable {
    // Up to these ratios p/A, the angle is taken from the ratio itself.
    static constexpr ExtendedConstant acosCrossover = extendedFromBits(0x3FFE, 0xA4467381D7DBF488);  // 0.6417
    static constexpr ExtendedConstant asinCrossover = extendedFromBits(0x3FFE, 0xE666666666666666);  // 0.9
    // Up to this A, the logarithm is taken from A - 1.
    static constexpr double axisCrossover = 1.5;
};

// The ellipse through |first| + i |second|, for finite, nonzero parts.
class Ellipse {
public:
    Ellipse(double first, double second)
        : p(absDoubleExt(first)),
          q(absDoubleExt(second)),
          toFarFocus(sqrtExt(square(p + 1) + square(q))),
          toNearFocus(sqrtExt(square(p - 1) + square(q))),
          axis((toFarFocus + toNearFocus) * 0.5) {}

    [[nodiscard]] Extended80 acosOfRatio() const {
        return constantTable::acosCrossover * axis > p ? acosExt(p / axis) : atan2Ext(otherLeg(), p);
    }

    [[nodiscard]] Extended80 asinOfRatio() const {
        return constantTable::asinCrossover * axis >= p ? asinExt(p / axis) : atan2Ext(p, otherLeg());
    }

    // acosh A = ln(A + sqrt(A^2 - 1)), in two steps so that the angle can be computed beside them. The first gives that
    // sum, less 1 where A is close to 1.
    [[nodiscard]] Extended80 sumOfAxes() const {
        if (isWide()) return axis + sqrtExt(square(axis) - 1);
        const Extended80 nearExcess = p < 1 ? square(q) / nearDifference() : nearSum();
        const Extended80 axisMinusOne = (square(q) / farSum() + nearExcess) * 0.5;
        return axisMinusOne + sqrtExt(axisMinusOne * (axis + 1));
    }
    [[nodiscard]] Extended80 acoshOfAxis(Extended80 sum) const { return isWide() ? logExt(sum) : log1pExt(sum); }

private:
    [[nodiscard]] bool isWide() const { return axis > constantTable::axisCrossover; }

    // A distance to a focus, plus or minus its horizontal part. The product of the two is q^2.
    [[nodiscard]] Extended80 farSum() const { return toFarFocus + (p + 1); }
    [[nodiscard]] Extended80 nearSum() const { return toNearFocus + (p - 1); }
    [[nodiscard]] Extended80 nearDifference() const { return toNearFocus - (p - 1); }

    // sqrt(A^2 - p^2)
    [[nodiscard]] Extended80 otherLeg() const {
        if (p <= 1) return sqrtExt((0.5 * (axis + p)) * (square(q) / farSum() + nearDifference()));
        return q * sqrtExt(0.5 * ((axis + p) / farSum() + (axis + p) / nearSum()));
    }

    Extended80 p;
    Extended80 q;
    Extended80 toFarFocus;
    Extended80 toNearFocus;
    Extended80 axis;
};

// Both parts finite and nonzero. The 32-bit build reads the upper words, and a lower word only where the upper one
// leaves the answer open, rather than forming each 64-bit test in a pair of registers.
bool bothOrdinary(double x, double y) {
    if constexpr (is32Bit) {
        const auto ordinary = [](double v) {
            const uint32_t upper = highWord(v) & 0x7FFFFFFF;
            return upper - 1 < highWord(infinity<double>) - 1 || (upper == 0 && lowWord(v) != 0);
        };
        return ordinary(x) && ordinary(y);
    }
    return isFiniteNonzero(x) && isFiniteNonzero(y);
}

double realAcosh(double x) { return rounded(acoshExt(absDoubleExt(x))); }

// acosh(x + i|y|), where a part is zero or infinite and none is a NaN.
[[gnu::cold, gnu::noinline]] Complex64fc upperAcoshAtLimit(double x, double y) {
    if (isInfinite(y)) {
        return {infinity<double>, inexact(isFinite(x) ? halfPi64 : signBit(x) ? threeQuartersPi64 : quarterPi64)};
    }
    if (isZero(x)) return {rounded(asinhExt(absDoubleExt(y))), inexact(halfPi64)};
    if (isBelow(x, 1.0)) return {0.0, rounded(acosExt(toExtended(x)))};
    return {realAcosh(x), signBit(x) ? inexact(pi64) : 0.0};
}

// acosh(x + i|y|), for parts that are not NaNs. Both its parts are positive or zero.
Complex64fc upperAcosh(double x, double y) {
    if (!bothOrdinary(x, y)) return signalIfSubnormal(upperAcoshAtLimit(x, y));
    Ellipse ellipse(x, y);
    const Extended80 sum = ellipse.sumOfAxes();
    const Extended80 angle = ellipse.acosOfRatio();
    const double im = rounded(signBit(x) ? piExt - angle : angle);
    return signalIfSubnormal(Complex64fc{rounded(ellipse.acoshOfAxis(sum)), im});
}

[[gnu::cold, gnu::noinline]] Complex64fc acosOfNaN(double x, double y) {
    const Complex64fc nan = bothNaN(x, y);
    if (isZero(x)) return {inexact(halfPi64), nan.im};
    if (isInfinite(x)) return {nan.re, infinity<double>};
    return {nan.re, isInfinite(y) ? negated(y) : nan.im};
}

[[gnu::cold, gnu::noinline]] Complex64fc acoshOfNaN(double x, double y) {
    const Complex64fc nan = bothNaN(x, y);
    return {isInfinite(x) || isInfinite(y) ? infinity<double> : nan.re, nan.im};
}

[[gnu::cold, gnu::noinline]] Complex64fc specialAsinh(double x, double y) {
    if (isZero(y)) return {rounded(asinhExt(toExtended(x))), y};
    if (isNaN(x) || isNaN(y)) {
        const Complex64fc nan = acoshOfNaN(x, y);
        return {isInfinite(x) ? x : nan.re, nan.im};
    }
    if (isInfinite(x)) return {x, copySign(isInfinite(y) ? inexact(quarterPi64) : 0.0, y)};
    if (isBelow(y, 1.0)) return {x, rounded(asinExt(toExtended(y)))};
    return {copySign(realAcosh(y), x), copySign(inexact(halfPi64), y)};
}

}  // namespace

[[gnu::flatten]] Complex64fc complexAcos(double x, double y) {
    if (isNaN(x) || isNaN(y)) return acosOfNaN(x, y);
    const auto [size, angle] = upperAcosh(x, y);
    return {angle, loadableCopySign(size, negated(y))};
}

[[gnu::flatten]] Complex64fc complexAcosh(double x, double y) {
    if (isNaN(x) || isNaN(y)) return acoshOfNaN(x, y);
    const auto [size, angle] = upperAcosh(x, y);
    return {size, loadableCopySign(angle, y)};
}

// asinh z is asin with the parts of both the argument and the result exchanged.
[[gnu::flatten]] Complex64fc complexAsinh(double x, double y) {
    if (!bothOrdinary(x, y)) return signalIfSubnormal(specialAsinh(x, y));
    Ellipse ellipse(y, x);
    const Extended80 sum = ellipse.sumOfAxes();
    const double angle = rounded(ellipse.asinOfRatio());
    return signalIfSubnormal(
        Complex64fc{loadableCopySign(rounded(ellipse.acoshOfAxis(sum)), x), loadableCopySign(angle, y)});
}

Complex64fc complexAsin(double x, double y) { return circularTwin<complexAsinh>(x, y); }

}  // namespace qvx::complexfunc

// The entry points, beside the kernels so that the 32-bit build can inline them in its loops.
using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsAsinh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAsinh>>(source, destination, count);
}
QVX_ALIAS(qvxsAsinh_32fc_A11, qvxsAsinh_32fc_A24, 12);
QVX_ALIAS(qvxsAsinh_32fc_A21, qvxsAsinh_32fc_A24, 12);

Status QVX_CALL qvxsAsinh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAsinh>>(source, destination, count);
}
QVX_ALIAS(qvxsAsinh_64fc_A26, qvxsAsinh_64fc_A53, 12);
QVX_ALIAS(qvxsAsinh_64fc_A50, qvxsAsinh_64fc_A53, 12);

Status QVX_CALL qvxsAcosh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAcosh>>(source, destination, count);
}
QVX_ALIAS(qvxsAcosh_32fc_A11, qvxsAcosh_32fc_A24, 12);
QVX_ALIAS(qvxsAcosh_32fc_A21, qvxsAcosh_32fc_A24, 12);

Status QVX_CALL qvxsAcosh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAcosh>>(source, destination, count);
}
QVX_ALIAS(qvxsAcosh_64fc_A26, qvxsAcosh_64fc_A53, 12);
QVX_ALIAS(qvxsAcosh_64fc_A50, qvxsAcosh_64fc_A53, 12);

Status QVX_CALL qvxsAsin_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAsin>>(source, destination, count);
}
QVX_ALIAS(qvxsAsin_32fc_A11, qvxsAsin_32fc_A24, 12);
QVX_ALIAS(qvxsAsin_32fc_A21, qvxsAsin_32fc_A24, 12);

Status QVX_CALL qvxsAsin_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAsin>>(source, destination, count);
}
QVX_ALIAS(qvxsAsin_64fc_A26, qvxsAsin_64fc_A53, 12);
QVX_ALIAS(qvxsAsin_64fc_A50, qvxsAsin_64fc_A53, 12);

Status QVX_CALL qvxsAcos_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAcos>>(source, destination, count);
}
QVX_ALIAS(qvxsAcos_32fc_A11, qvxsAcos_32fc_A24, 12);
QVX_ALIAS(qvxsAcos_32fc_A21, qvxsAcos_32fc_A24, 12);

Status QVX_CALL qvxsAcos_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAcos>>(source, destination, count);
}
QVX_ALIAS(qvxsAcos_64fc_A26, qvxsAcos_64fc_A53, 12);
QVX_ALIAS(qvxsAcos_64fc_A50, qvxsAcos_64fc_A53, 12);
