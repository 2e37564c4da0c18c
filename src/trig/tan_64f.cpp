// tan x in binary64.
//
// With k = round(|x| / (pi/2)), r = |x| - k pi/2 and u = r^2:  tan r = P / Q, for P = r numerator(u) and
// Q = denominator(u). P and Q are sin r and cos r but for a common factor, so tan |x| is P / Q for an even k and -Q / P
// for an odd one.
#include "core/circle.h"
#include "core/staged_loop.h"
#include "trig/element_routines.h"

namespace qvx::trig {
namespace {

template <X87 x87PrecisionTarget>
struct Tan {
    using Guard = MaskRestoringGuard<x87PrecisionTarget>;
    static constexpr bool x87ReportShield = true;

    static ShiftedInteger<F64x2> nearestQuadrant(F64x2 x) {
        return roundByShifter(magnitude(x) * twoOverPi64f, integerShifter<double>);
    }

    static Outcome<double> elementPath(double x) {
        maskX87Exceptions();
        return tanElement64f(x);
    }
};

template <class Class>
struct TanInVectors : Tan<X87::Bits53> {
    using Loop = StagedLoop<2, RedoWholeBlock, OneLaneTail>;

    static constexpr double specialThreshold = 128000.0625;

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, specialThreshold); }

    struct Reduction {
        U64x2 k;
        F64x2 r;
    };

    static Reduction reduce(F64x2 x) {
        const auto k = nearestQuadrant(x);
        return {k.bits, subtractSteps(magnitude(x), k.value, Class::constantTable::halfPi)};
    }

    static F64x2 quotient(Reduction reduction, F64x2 x) {
        using constants = typename Class::constantTable;
        const auto [k, r] = reduction;
        const F64x2 u = square(r);
        const auto [sine, cosine] =
            swapWhere(isOdd(k), horner(u, constants::numerator) * r, horner(u, constants::denominator));
        return (sine / cosine) ^ negateIfOdd(k, signOf(x));
    }

    using Stages = Pipeline<reduce, quotient>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }
};

struct TanA26 : TanInVectors<TanA26> {
    struct constantTable {
        static constexpr auto halfPi = sumOfParts(halfPiInFour64f[0], halfPiInFour64f[1], 0x3CF8469898CC5170_f64);
        static constexpr auto numerator =
            polynomial(0x3FF27E949512AA02_f64, 0xBFC079FF5BF6A4DF_f64, 0x3F545C936ED9193A_f64);
        static constexpr auto denominator =
            polynomial(0x3FF27E949510E8DE_f64, 0xBFE072E2E400EC37_f64, 0x3F92E825CC67D220_f64);
    };
};

struct TanA50 : TanInVectors<TanA50> {
    struct constantTable {
        static constexpr auto halfPi = halfPiInFour64f;
        static constexpr auto numerator =
            polynomial(1.0, 0xBFC06B97BF03648A_f64, 0x3F66FC6FE2982A7B_f64, 0xBEDF637DEA7C0B2C_f64);
        static constexpr auto denominator =
            polynomial(1.0, 0xBFDD8B2134D70767_f64, 0x3F97E7B68D9A55F3_f64, 0xBF2B525B10D0A168_f64);
    };
};

// The quotient of A50, with r in two parts and the last steps on the x87 unit at 64 bits.
// A chunk of elements passes through two vector stages, which run on any argument, and then through the x87 stage.
struct TanA53 : Tan<X87::Bits64> {
    using Loop = TanA53;

    struct constantTable : TanA50::constantTable {
        static constexpr double specialThreshold = 128000;
    };

    static constexpr int chunkSize = 256;

    // What the vector stages leave for two elements.
    struct StagedPair {
        U64x2 k;
        HeadTail<F64x2> r;      // it carries the sign of x, and the minus of an odd k
        F64x2 numeratorHigh;    // the terms from u^2 on, divided by u
        F64x2 denominatorHigh;  // the same
    };

    static void tanReduceStage(F64x2 x, StagedPair& staged) {
        const auto k = nearestQuadrant(x);
        const auto [rounded, correction] = subtractStepsKeepingError(magnitude(x), k.value, halfPiInThree64f);
        const auto [head, tail] = fastTwoSum(rounded, correction);
        const F64x2 sign = negateIfOdd(k.bits, signOf(x));
        staged.k = k.bits;
        staged.r = {head ^ sign, tail ^ sign};
    }

    static void tanPolyStage(StagedPair& staged) {
        const F64x2 u = square(staged.r.head + staged.r.tail);
        staged.numeratorHigh = horner(u, termsOf<2, 2>(constantTable::numerator)) * u;
        staged.denominatorHigh = horner(u, termsOf<2, 2>(constantTable::denominator)) * u;
    }

    // tan x = sine / cosine. No argument here comes within 2^-61 of a pole, so a product of cosines is never zero.
    static SineAndCosine<Extended80> quotientOf(const StagedPair& staged, int lane) {
        constexpr auto& a = constantTable::numerator;
        constexpr auto& b = constantTable::denominator;
        const Extended80 r = toExtended(staged.r.head[lane]) + staged.r.tail[lane];
        const Extended80 u = square(r);
        const Extended80 p = ((toExtended(staged.numeratorHigh[lane]) + a[1]) * u + a[0]) * r;
        const Extended80 q = (toExtended(staged.denominatorHigh[lane]) + b[1]) * u + b[0];
        const bool odd = (staged.k[lane] & 1) != 0;
        return {select(odd, q, p), select(odd, p, q)};
    }

    // Until the first pair with a special element, two elements share a division. The first element of that pair takes
    // the element path whatever it is, and the rest of the chunk is finished one element at a time.
    static void tanFinishStage(auto operands, Index first, int size, const StagedPair* staged, Status& runningStatus) {
        const auto isOrdinary = [&](int j) {
            return magnitudeBits(std::get<0>(operands.element(first + j))) < bitsOf(constantTable::specialThreshold);
        };
        const auto store = [&](int j, Extended80 y) {
            operands.destination.storeElement(first + j, roundTo<double>(y));
        };
        const auto handOn = [&](int j) { finishElements<TanA53>(operands, first + j, first + j + 1, runningStatus); };

        int j = 0;
        for (; j + 1 < size && isOrdinary(j) && isOrdinary(j + 1); j += 2) {
            const auto one = quotientOf(staged[j / 2], 0);
            const auto other = quotientOf(staged[j / 2], 1);
            const Extended80 reciprocal = 1 / (one.cosine * other.cosine);
            store(j, (one.sine * other.cosine) * reciprocal);
            store(j + 1, (other.sine * one.cosine) * reciprocal);
        }
        if (j + 1 < size) handOn(j++);
        for (; j < size; ++j) {
            if (isOrdinary(j)) {
                const auto [sine, cosine] = quotientOf(staged[j / 2], j % 2);
                store(j, (sine * cosine) * (1 / square(cosine)));
            } else {
                handOn(j);
            }
        }
    }

    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        StagedPair staged[chunkSize / 2];
        for (Index first = 0, left = operands.count; left > 0;) {
            const int size = left < chunkSize ? static_cast<int>(left) : chunkSize;
            for (int j = 0; j < size; j += 2) {
                const auto [x] = operands.groupOf([&](int lane) { return first + (j + lane < size ? j + lane : j); });
                tanReduceStage(x, staged[j / 2]);
            }
            for (int j = 0; j < size; j += 2) tanPolyStage(staged[j / 2]);
            tanFinishStage(operands, first, size, staged, runningStatus);
            first += size;
            left -= size;
        }
    }
};

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsTan_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<TanA26>(source, destination, count);
}

Status QVX_CALL qvxsTan_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<TanA50>(source, destination, count);
}

Status QVX_CALL qvxsTan_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<TanA53>(source, destination, count);
}
