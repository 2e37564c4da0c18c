// e^(x + iy) = e^x (cos y + i sin y) in binary32.
#include "complexfunc/vector/element_paths.h"
#include "complexfunc/vector/exp_factors.h"
#include "core/exp_table.h"

namespace qvx::complexfunc {
namespace {

struct Exp32fc {
    using Guard = ExtendedPrecisionGuard;
    using Loop = LaneFixUp<4, PaddedTail>;

    static Complex32fc elementPath(Complex32fc z) { return byScalarKernel(complexExp, z); }
};

// A11 and A21: everything in binary32.
struct ExpA21 : Exp32fc {
    struct constantTable : ExpSteps32f {
        static constexpr float realLimit = 0x42AEAC50_f32;  // 87.336548 = 126 ln 2: up to it, 2^m is a normal number
        static constexpr float angleLimit = 10000;
    };

    static Mask32x4 blockRangeTest(ComplexLanes<F32x4> z) {
        return magnitudeAtMost(z.re, constantTable::realLimit) & magnitudeAtMost(z.im, constantTable::angleLimit);
    }

    // e^x = 2^m * 2^(j/128) * e^r, with n = 128 m + j = round(128 x / ln 2) and r = x - n ln 2 / 128.
    static F32x4 exp(F32x4 x) {
        const F32x4 shifted = x * constantTable::stepsPerUnit + constantTable::shifter;
        const F32x4 minusN = constantTable::shifter - shifted;
        const F32x4 r = (x + minusN * constantTable::step.head) + minusN * constantTable::step.tail;
        return tablePowerTimesExp(bitsOf(shifted) & 127, r) * powerOfTwo(bitsOf(shifted) >> 7);
    }

    // cos y + i sin y = i^k (cos u + i sin u), with k = round(2 y / pi) and u = y - k pi / 2.
    static ComplexLanes<F32x4> cis(F32x4 y) {
        constexpr auto& halfPi = halfPiInFour32f;
        const auto k = roundByShifter(y * twoOverPi32f, integerShifter<float>);
        const F32x4 t = subtractSteps(y, k.value, sumOfParts(halfPi[0], halfPi[1], halfPi[2]));
        const F32x4 u = t - k.value * halfPi[3];
        const F32x4 u2 = square(t);  // the last piece is too small to matter here
        const auto [sine, cosine] =
            turnByQuadrants<float>(k.bits, {horner(u2, octantSineSeries32f) * u, horner(u2, octantCosineSeries32f)});
        return {cosine, sine};
    }

    static ComplexLanes<F32x4> fastPath(ComplexLanes<F32x4> z) {
        const F32x4 modulus = exp(z.re);
        const auto [cosine, sine] = cis(z.im);
        return {cosine * modulus, sine * modulus};
    }
};

// A24: everything in binary64. The one rounding to binary32 gives the subnormals, zeros and infinities too.
struct ExpA24 : Exp32fc {
    struct constantTable {
        static constexpr auto expSeries = polynomial(0.5, 0x3FC5555555555555_f64);
        static constexpr int angleSeriesTerms = 3;
    };

    static ComplexLanes<F64x2> expLanes32fcA24(F64x2 x, F64x2 y) {
        const auto [head, rest, scale] = expByTable(x, constantTable::expSeries);
        const F64x2 modulus = (head + rest) * scale;
        const TableAngle angle = reduceToTableAngle<constantTable::angleSeriesTerms>(y);
        const CisRowEvaluation cosine = cosineOf(angle);
        const CisRowEvaluation sine = sineOf(angle);
        return {(cosine.leading() + cosine.rest()) * modulus, (sine.leading() - sine.negatedRest()) * modulus};
    }

    static auto fastPath(ComplexLanes<F32x4> arguments) {
        const auto [z, inRange] = confineToFastRange(arguments);
        const auto low = expLanes32fcA24(widenLow(z.re), widenLow(z.im));
        const auto high = expLanes32fcA24(widenHigh(z.re), widenHigh(z.im));
        return Checked{ComplexLanes<F32x4>{narrow(low.re, high.re), narrow(low.im, high.im)}, inRange};
    }
};

}  // namespace
}  // namespace qvx::complexfunc

using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsExp_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<ExpA21>(source, destination, count);
}

Status QVX_CALL qvxsExp_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<ExpA21>(source, destination, count);
}

Status QVX_CALL qvxsExp_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<ExpA24>(source, destination, count);
}
