// The angle of the point (x, y) in binary64, by the centres of arctangent.h:
//     v = (|y| - c |x|) / (|x| + c |y|).
#include "trig/atan2.h"

namespace qvx::trig {
namespace {

struct Atan2 : Atan2OnX87<double> {
    using Guard = FpModeGuard<X87::Bits64, Sse::Nearest>;
    using Loop = FlushProofLoop<UpToMultipleOf<16, StagedLoop<4, RedoWholeBlock, ElementTail>>>;

    static Mask64x2 blockRangeTest(F64x2 y, F64x2 x) {
        return bothInWindow(y, x, highWord(0x1p-1020), highWord(0x1p993));
    }

    struct Reduction {
        ArctangentCentre<F64x2> centre;
        HeadTail<F64x2> numerator;
        HeadTail<F64x2> denominator;
    };

    // The coordinates are split so that their products with the centre are exact.
    static Reduction reduce(F64x2 y, F64x2 x) {
        const auto [centre, infinite] =
            Arctangent64f::choose(magnitude(y), [&](double boundary) { return boundary * magnitude(x); });
        const F64x2 c = centre.c;
        const auto [yHead, yTail] = splitInHalf(magnitude(y));
        const auto [xHead, xTail] = splitInHalf(magnitude(x));
        return {centre, fastTwoSum(unless(infinite, yHead) - c * xHead, unless(infinite, yTail) - c * xTail),
                fastTwoSum(unless(infinite, xHead) + c * yHead, unless(infinite, xTail) + c * yTail)};
    }
};

struct Atan2A26 : Atan2 {
    static F64x2 angle(Reduction reduction, F64x2 y, F64x2 x) {
        const auto [centre, numerator, denominator] = reduction;
        const F64x2 v = (numerator.tail + numerator.head) / (denominator.tail + denominator.head);
        return inQuadrant((seriesInHalves(square(v), Arctangent64f::shortSeries) * v + v) + centre.head, y, x);
    }

    using Stages = Pipeline<reduce, angle>;
    static F64x2 fastPath(F64x2 y, F64x2 x) { return Stages::inTurn(y, x); }
};

// Class A50 too. v is carried in two parts.
struct Atan2A53 : Atan2 {
    // Above this range, the tail of the denominator's reciprocal can be subnormal and still matter.
    static constexpr FlushProofRange<double> flushProofRange{Atan2::flushProofRange.from, 0x1p960};

    struct constantTable {
        static constexpr double piTail = 0x3CA1A64000000000_f64;
        // (1 / (1 + e) - 1) / e
        static constexpr auto reciprocalSeries = polynomial(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
        // (atan v - v) / v^3
        static constexpr auto series =
            polynomial(0xBFD5555555555552_f64, 0x3FC9999999998F43_f64, 0xBFC2492492441A21_f64, 0x3FBC71C719F99F96_f64,
                       0xBFB745D119677A4F_f64, 0x3FB3B132B731E73A_f64, 0xBFB1108D326C68ED_f64, 0x3FAE12F1EDF7C393_f64,
                       0xBFAA9E755CA13D23_f64, 0x3FA6AD5558FE19C9_f64, 0xBFA04CD71F92185E_f64, 0x3F8BE4FBE6733718_f64);
    };

    static HeadTail<F64x2> withShortHead(HeadTail<F64x2> sum) {
        const auto [head, rest] = splitInHalf(sum.head);
        return {head, sum.tail + rest};
    }

    // 1/d to about 12 bits and with at most 24, for a positive normal d: the binary32 estimate for its significand,
    // moved into a binary64 and given the opposite of its exponent.
    static F64x2 reciprocalSeed(F64x2 d) {
        constexpr int widening = fractionBits<double> - fractionBits<float>;
        constexpr uint64_t biases = uint64_t{2 * exponentBias<double> - exponentBias<float>} << fractionBits<double>;
        const U32x2 significand = (lowWord(bitsOf(d) >> widening) & fractionMask<float>) | bitsOf(1.0f);
        const U32x2 estimate(bitsOf(reciprocalEstimate(fromBits(U32x4(significand.raw)))).raw);
        return fromBits((fromLowWord(estimate) << widening) + (biases - (bitsOf(d) & exponentMask<double>)));
    }

    // With the seed r and e = d r - 1, n / d = n r / (1 + e). The products of r with the heads are exact.
    static HeadTail<F64x2> divide(HeadTail<F64x2> n, HeadTail<F64x2> d) {
        const F64x2 r = reciprocalSeed(d.head);
        const F64x2 e = (d.head * r - 1.0) + d.tail * r;
        const F64x2 rTail = (horner(e, constantTable::reciprocalSeries) * e) * r;
        return {r * n.head, (rTail * n.head + rTail * n.tail) + r * n.tail};
    }

    // The angle is centreHead + vHead + tail + (atan v - v).
    struct Terms {
        F64x2 v;
        F64x2 vHead;
        F64x2 centreHead;
        F64x2 tail;
    };

    static Terms collect(Reduction reduction, F64x2 /*y*/, F64x2 x) {
        const auto [centre, numerator, denominator] = reduction;
        const auto [vHead, vTail] = divide(withShortHead(numerator), withShortHead(denominator));
        return {vTail + vHead, vHead, centre.head,
                (vTail + centre.tail) + (F64x2(-constantTable::piTail) & signBit(x))};
    }

    static F64x2 angle(Terms terms, F64x2 y, F64x2 x) {
        const F64x2 higherTerms = seriesInHalves(square(terms.v), constantTable::series) * terms.v;
        return inQuadrant(((higherTerms + terms.tail) + terms.vHead) + terms.centreHead, y, x);
    }

    using Stages = Pipeline<reduce, collect, angle>;
    static F64x2 fastPath(F64x2 y, F64x2 x) { return Stages::inTurn(y, x); }
};

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsAtan2_64f_A26(const Real64f* y, const Real64f* x, Real64f* destination, int count) {
    return runKernel<Atan2A26>(y, x, destination, count);
}

Status QVX_CALL qvxsAtan2_64f_A50(const Real64f* y, const Real64f* x, Real64f* destination, int count) {
    return runKernel<Atan2A53>(y, x, destination, count);
}

Status QVX_CALL qvxsAtan2_64f_A53(const Real64f* y, const Real64f* x, Real64f* destination, int count) {
    return runKernel<Atan2A53>(y, x, destination, count);
}
