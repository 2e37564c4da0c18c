// tan x in binary32.
//
// With k = round(x / (pi/2)) and r = x - k pi/2:  tan r = P / Q, for P = r + a3 r^3 and Q = 1 + b2 r^2 + b4 r^4.
// P and Q are sin r and cos r but for a common factor, so tan x is P / Q for an even k and -Q / P for an odd one.
#include "core/circle.h"
#include "core/staged_loop.h"
#include "trig/element_routines.h"

namespace qvx::trig {
namespace {

struct Tan {
    using Guard = FpModeGuard<X87::Bits53, Sse::Nearest>;
    using Loop = WholeBlockFallback<4, OneLaneTail>;

    struct constantTable {
        static constexpr float specialThreshold = 10000;
        static constexpr float a3 = 0xBDC433B8_f32;
        static constexpr auto denominator = polynomial(1.0f, 0xBEDBB7AF_f32, 0x3C1F3375_f32);  // in powers of r^2

        static constexpr double wideA3 = 0xBFB8867706ED6612_f64;
        static constexpr auto wideDenominator = polynomial(1.0, 0xBFDB76F5E7F08C11_f64, 0x3F83E66EA6AA37F2_f64);
    };

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, constantTable::specialThreshold); }

    static ShiftedInteger<F32x4> nearestQuadrant(F32x4 x) {
        return roundByShifter(x * twoOverPi32f, integerShifter<float>);
    }

    static Outcome<float> elementPath(float x) { return tanElement32f(x); }
};

struct TanA11 : Tan {
    using Loop = UpToMultipleOf<8, Tan::Loop>;

    static F32x4 fastPath(F32x4 x) {
        const auto k = nearestQuadrant(x);
        const F32x4 r = subtractSteps(x, k.value, halfPiInThree32f);
        const F32x4 u = square(r);
        const F32x4 p = (constantTable::a3 * u + 1.0f) * negateIfOdd(k.bits, r);
        const auto [sine, cosine] = swapWhere(isOdd(k.bits), p, horner(u, constantTable::denominator));
        return sine * reciprocalEstimate(cosine);
    }
};

struct TanA21 : Tan {
    static F32x4 fastPath(F32x4 x) {
        const auto k = nearestQuadrant(x);
        const F32x4 r = subtractSteps(x, k.value, halfPiInFour32f);
        const F32x4 signedR = negateIfOdd(k.bits, r);
        const F32x4 u = square(r);
        const F32x4 p = (constantTable::a3 * u) * signedR + signedR;
        const auto [sine, cosine] = swapWhere(isOdd(k.bits), p, horner(u, constantTable::denominator));
        return sine / cosine;
    }
};

// All in binary64, and rounded once.
struct TanA24 : Tan {
    using Loop = StagedLoop<4, RedoWholeBlock, OneLaneTail>;

    struct Reduction {
        U32x4 k;
        Halves<F64x2> r;
    };

    static Reduction reduce(F32x4 x) {
        const auto k = nearestQuadrant(x);
        const auto rest = [](F64x2 angle, F64x2 steps) { return subtractSteps(angle, steps, halfPiInTwo64f); };
        return {k.bits, onHalves(rest, x, k.value)};
    }

    static F64x2 wideQuotient(F64x2 r, Mask64x2 odd) {
        const F64x2 u = square(r);
        const F64x2 p = (constantTable::wideA3 * r) * u + r;
        const auto [sine, cosine] = swapWhere(odd, p, horner(u, constantTable::wideDenominator));
        return sine / cosine;
    }

    static F32x4 quotient(Reduction reduction, F32x4 /*x*/) {
        const auto [k, r] = reduction;
        const Mask32x4 odd = isOdd(k);
        return negateIfOdd(k, narrow(wideQuotient(r.low, lowHalf(odd)), wideQuotient(r.high, highHalf(odd))));
    }

    using Stages = Pipeline<reduce, quotient>;
    static F32x4 fastPath(F32x4 x) { return Stages::inTurn(x); }
};

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsTan_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<TanA11>(source, destination, count);
}

Status QVX_CALL qvxsTan_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<TanA21>(source, destination, count);
}

Status QVX_CALL qvxsTan_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<TanA24>(source, destination, count);
}
