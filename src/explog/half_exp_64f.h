// What Sinh and Cosh share in binary64.
//
// With a = |x| = n ln 2 / N + r, the two half exponentials are e^a / 2 = A e^r and e^-a / 2 = B e^-r, where
// A = 2^(n/N - 1) and B = 2^(-n/N - 1) come from the tables of Exp. Then
//
//     sinh a = (A - B) cosh r + (A + B) sinh r        cosh a = (A + B) cosh r + (A - B) sinh r
#pragma once

#include "core/frame.h"
#include "core/staged_loop.h"
#include "core/tables/exp.h"
#include "explog/exp_steps.h"
#include "explog/tables/exp.h"

namespace qvx::explog {

template <class Steps>
struct HalfExp64 {
    static constexpr double overflowsFrom = 0x408633CE8FB9F87E_f64;  // 710.47586, for sinh and cosh alike

    // Near overflow B has no exponent left, and is dropped. The result is computed 2^headroom times too small there, so
    // that A is still a binary64.
    static constexpr int headroom = 3;
    static constexpr double headroomFactor = powerOfTwo<double>(headroom);

    struct Reduced {
        U64x2 n;
        F64x2 r;
    };

    static Reduced reduce(F64x2 a) {
        const auto n = roundByShifter(a * Steps::stepsPerUnit, integerShifter<double>);
        return {n.bits, subtractMultiple(a, n.value, Steps::step)};
    }

    // 2^(n/N - halvings) = 2^(indexOf(n) / N) * scaleOf(n, halvings)
    static U64x2 indexOf(U64x2 n) { return n & ((1 << Steps::indexBits) - 1); }
    static F64x2 scaleOf(U64x2 n, uint64_t halvings) { return powerOfTwo((n >> Steps::indexBits) - halvings); }

    static Status warningOf(double x) {
        return isFinite(x) && magnitudeBits(x) >= bitsOf(overflowsFrom) ? StatusResultOverflow : StatusOk;
    }
};

// The classes A26 and A50: N = 128, and A and B are one binary64 each. The function supplies combine(A, B, r).
template <class Function>
struct ByRoundedHalves : HalfExp64<ExpSteps128> {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;

    static constexpr double fastLimit = 0x4086233100000000_f64;  // 708.39893: below it, B has an exponent

    static F64x2 power(U64x2 n, uint64_t halvings) {
        return scaleOf(n, halvings) | fromBits(gather(expFractionTable64f, indexOf(n)));
    }

    // The same where the scale may have run out of exponents and be zero: then so is the product, where the pattern of
    // the table entry would make a subnormal number of it.
    static F64x2 vanishingPower(U64x2 n, uint64_t halvings) {
        return (fromBits(gather(expFractionTable64f, indexOf(n))) | 1.0) * scaleOf(n, halvings);
    }

    struct Halves {
        F64x2 rising;   // A
        F64x2 falling;  // B
        F64x2 r;
    };

    static Halves halvesOf(F64x2 x) {
        const auto [n, r] = reduce(magnitude(x));
        return {power(n, 1), vanishingPower(-n, 1), r};
    }

    static F64x2 nearOverflow(F64x2 a) {
        const auto [n, r] = reduce(a);
        return Function::combine(power(n, 1 + headroom), 0.0, r) * headroomFactor;
    }
};

// The class A53: N = 64, and A and B are head + tail. The function supplies a fastPath that adds the heads last.
template <class Function>
struct BySplitHalves : HalfExp64<ExpSteps64> {
    using Loop = LaneFixUp<4, ElementTail>;

    static constexpr double fastLimit = 0x40862336F49C3C50_f64;  // 708.40183: below it, B has an exponent
    static constexpr auto series = ExpSteps64::series;

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, fastLimit); }

    static HeadTail<F64x2> power(U64x2 n, uint64_t halvings) {
        const auto [head, tail] = gather(expHeadTailTable64f, indexOf(n));
        const F64x2 scale = scaleOf(n, halvings);
        return {head * scale, tail * scale};
    }

    struct Halves {
        HeadTail<F64x2> rising;   // A
        HeadTail<F64x2> falling;  // B
        F64x2 r;

        [[nodiscard]] F64x2 sum() const { return (rising.head + rising.tail) + (falling.head + falling.tail); }
        [[nodiscard]] F64x2 difference() const { return (rising.head + rising.tail) - (falling.head + falling.tail); }
    };

    static Halves halfExpSplit64(F64x2 a) {
        const auto [n, r] = reduce(a);
        return {power(n, 1), power(-n, 1), r};
    }

    // value (cosh r - 1) + slope sinh r: what the function gains from a - r to a.
    static F64x2 increment(F64x2 value, F64x2 slope, F64x2 r) {
        const F64x2 r2 = square(r);
        const F64x2 even = horner(r2, evenTerms(series)) * r2;
        const F64x2 odd = horner(r2, oddTerms(series)) * r2;
        return (even * value + (odd * r) * slope) + r * slope;
    }

    static F64x2 nearOverflow(F64x2 a) {
        const auto [n, r] = reduce(a);
        const auto [head, tail] = power(n, 1 + headroom);
        const F64x2 expm1 = r + horner(r, series) * square(r);
        return ((expm1 * (head + tail) + tail) + head) * headroomFactor;
    }

    static Outcome<double> elementPath(double x) {
        if (magnitudeBits(x) < bitsOf(fastLimit)) return onOneLane(Function::fastPath, x);
        if (isNaN(x)) return 0xFFFFFFFFFFFFFFFF_f64;
        const bool finite = magnitudeBits(x) < bitsOf(overflowsFrom);
        const double y = finite ? onOneLane(nearOverflow, magnitude(x)) : infinity<double>;
        return {Function::isOdd ? copySign(y, x) : y, warningOf(x)};
    }
};

}  // namespace qvx::explog
