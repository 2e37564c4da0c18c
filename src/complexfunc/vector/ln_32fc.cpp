// ln z = ln(|z|^2) / 2 + i arg z in binary32. All classes share the real part, and differ in the argument.
#include "complexfunc/tables/vector_ln.h"
#include "complexfunc/vector/element_paths.h"
#include "core/arctangent_centres.h"
#include "core/flush_proof_loop.h"
#include "core/staged_loop.h"

namespace qvx::complexfunc {
namespace {

// ln |z|, in binary64, where the squares of the parts are exact.
struct LogModulus {
    struct constantTable {
        static constexpr double nearOneThreshold = 0x3F9EB851EB851EB8_f64;  // 0.03
        // ln(1 + d) / d
        static constexpr auto nearOneSeries =
            polynomial(0x3FEFFFFFF513801B_f64, 0xBFDFFFFFD7F0886A_f64, 0x3FD5584A45EEEF6F_f64, 0xBFD002F5040E29D7_f64);

        static constexpr uint64_t significandHeadMask = 0x7FFFFFFFFFE00000;
        static constexpr HeadTail<double> ln2 = ln2InParts64f;
        // (ln(1 + u) - u) / u^2
        static constexpr auto series = polynomial(-0.5, 0x3FD555555554CF27_f64, 0xBFCFFFFFFFFEA55B_f64,
                                                  0x3FC999A25B418FA8_f64, 0xBFC5555E17023D13_f64);
    };

    // ln s = e ln 2 - ln r + ln(1 + u), with s = 2^e * m, r close to 1/m, and u = m r - 1.
    struct Reduction {
        F64x2 s;
        F64x2 u;
        F64x2 uTail;
        F64x2 leading;  // the heads of all three terms
        F64x2 tail;     // the tails of the first two
    };

    static Reduction reduce(F64x2 x, F64x2 y) {
        const F64x2 s = square(x) + square(y);
        const U32x2 word = highWord(s);
        const F64x2 e = toReal(binadeOf(s));
        const auto row = gather(lnReciprocalTable, ((word & 0xFF800) + 0x800) >> 12);
        const auto m = splitByMask(significandOf(s), constantTable::significandHeadMask);
        const F64x2 uHead = m.head * row.reciprocal - 1.0;  // exact
        const F64x2 uTail = m.tail * row.reciprocal;

        const F64x2 head = e * constantTable::ln2.head + row.logHead;
        const F64x2 tail = e * constantTable::ln2.tail + row.logTail;
        return {s, uHead + uTail, uTail, head + uHead, tail};
    }

    // Near the unit circle, d = |z|^2 - 1 is formed with the cancellation first.
    static F64x2 ofPair(const Reduction& reduction, F64x2 x, F64x2 y) {
        const auto& [s, u, uTail, leading, tail] = reduction;
        const F64x2 ln = leading + (uTail + (square(u) * hornerInHalves(u, constantTable::series) + tail));
        const Mask64x2 nearOne = magnitude(s - 1.0) < constantTable::nearOneThreshold;
        if (!any(nearOne)) return 0.5 * ln;
        const F64x2 d = (max(square(x), square(y)) - 1.0) + min(square(x), square(y));
        return 0.5 * select(nearOne, horner(d, constantTable::nearOneSeries) * d, ln);
    }
};

// The last two stages of every class: the argument waits while the real part is computed.
struct HalfDone {
    F32x4 argument;
    Halves<LogModulus::Reduction> modulus;
};

// An infinite or NaN part, whose element goes to the scalar kernel, is +0 to the modulus, which then raises no flag.
ComplexLanes<F32x4> finiteParts(ComplexLanes<F32x4> z) { return {z.re & isFinite(z.re), z.im & isFinite(z.im)}; }

HalfDone reduceModulus(F32x4 argument, ComplexLanes<F32x4> z) {
    const auto [x, y] = finiteParts(z);
    return {argument, onHalves([](F64x2 re, F64x2 im) { return LogModulus::reduce(re, im); }, x, y)};
}

ComplexLanes<F32x4> logModulusLanes(const HalfDone& soFar, ComplexLanes<F32x4> z) {
    const auto [x, y] = finiteParts(z);
    return {narrow(LogModulus::ofPair(soFar.modulus.low, widenLow(x), widenLow(y)),
                   LogModulus::ofPair(soFar.modulus.high, widenHigh(x), widenHigh(y))),
            soFar.argument};
}

// The class supplies inFastRange(part) and its Stages.
template <class Class>
struct Ln32fc {
    using Guard = ExtendedPrecisionGuard;
    using Loop = StagedLoop<4, RedoFailingLanes, PaddedTail>;

    static Mask32x4 blockRangeTest(ComplexLanes<F32x4> z) {
        return Class::inFastRange(z.re) & Class::inFastRange(z.im);
    }

    static ComplexLanes<F32x4> fastPath(ComplexLanes<F32x4> z) { return Class::Stages::inTurn(z); }

    // Under denormals-are-zero a subnormal part is a zero to the lanes, and this makes it one to the scalar kernel too.
    static F32x4 adjusted(F32x4 part) { return (part & (part != 0.0f)) | signOf(part); }

    static Complex32fc elementPath(Complex32fc z) {
        return byScalarKernel(complexLog, {adjusted(z.re)[0], adjusted(z.im)[0]});
    }
};

// A11 and A21: one arc tangent, of the smaller magnitude over the larger.
struct LnA21 : Ln32fc<LnA21> {
    struct constantTable {
        static constexpr float halfPi = std::numbers::pi_v<float> / 2;
        static constexpr float pi = std::numbers::pi_v<float>;
        // (atan t) / t, in t^2
        static constexpr auto atanSeries =
            polynomial(1.0f, 0xBEAAAA52_f32, 0x3E4CB946_f32, 0xBE117070_f32, 0x3DD9DFAF_f32, 0xBD9990ED_f32,
                       0x3D2E8DBC_f32, 0xBC833940_f32, 0x3B39E4AE_f32);
    };

    static Mask32x4 inFastRange(F32x4 part) { return (part != 0.0f) & isFinite(part); }

    // With a = |x| and b = |y|, the angle in the first quadrant is atan(b/a), or pi/2 + atan(-a/b) where that is steep.
    static F32x4 ratioArgumentLanes(ComplexLanes<F32x4> z) {
        const auto [x, y] = z;
        const F32x4 a = magnitude(x);
        const F32x4 b = magnitude(y);
        const Mask32x4 steep = a < b;
        const F32x4 t = (min(a, b) / max(a, b)) | (F32x4(-0.0f) & steep);
        const F32x4 atan = hornerInHalves(square(t), constantTable::atanSeries) * t;

        const F32x4 firstQuadrant = atan + (F32x4(constantTable::halfPi) & steep);
        const F32x4 upperHalf = firstQuadrant * copySign(1.0f, x) + (F32x4(constantTable::pi) & (x < 0.0f));
        return upperHalf * copySign(1.0f, y);
    }

    using Stages = Pipeline<ratioArgumentLanes, reduceModulus, logModulusLanes>;
};

// A24: the argument by the centres of Atan2.
struct LnA24 : Ln32fc<LnA24> {
    using Loop = FlushProofLoop<Ln32fc::Loop>;
    using Angle = FirstQuadrantAngle;

    // Below this range, a difference of the parts can be subnormal.
    static constexpr FlushProofRange<float> flushProofRange{0x1p-100f};
    static constexpr auto& flushProofPath = elementPath;

    struct constantTable {
        // Strictly between these, halving a part is exact, and the reciprocal of a sum of parts is a normal number.
        static constexpr float lowLimit = 0x1p-125f;
        static constexpr float highLimit = 0x1p123f;
    };

    static Mask32x4 inFastRange(F32x4 part) {
        return wordInRange(bitsOf(magnitude(part)), bitsOf(constantTable::lowLimit) + 1,
                           bitsOf(constantTable::highLimit));
    }

    static Angle::Fraction reduce(ComplexLanes<F32x4> z) {
        const Mask32x4 infinite = asSigned(bitsOf(magnitude(z.im))) >= Angle::boundary(3, magnitude(z.re));
        return Angle::fractionAt(magnitude(z.im), magnitude(z.re), infinite);
    }

    static Angle::Quotient divide(const Angle::Fraction& v, ComplexLanes<F32x4> /*z*/) { return Angle::quotientOf(v); }

    static F32x4 intervalArgumentLanes(const Angle::Quotient& v, ComplexLanes<F32x4> z) {
        constexpr auto pi = Angle::constantTable::pi;
        const auto [higherTerms, tail, vHead, centreHead] = Angle::termsFrom(v);

        // Left of the imaginary axis the angle is taken from pi, whose tail joins the other tails.
        const Mask32x4 left = signBit(z.re);
        const F32x4 angle = ((higherTerms + select(left, tail - pi.tail, tail)) + vHead) + centreHead;
        return select(left, pi.head - angle, angle) | signOf(z.im);
    }

    using Stages = Pipeline<reduce, divide, intervalArgumentLanes, reduceModulus, logModulusLanes>;
};

}  // namespace
}  // namespace qvx::complexfunc

using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsLn_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<LnA21>(source, destination, count);
}

Status QVX_CALL qvxsLn_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<LnA21>(source, destination, count);
}

Status QVX_CALL qvxsLn_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<LnA24>(source, destination, count);
}
