// What Sinh and Cosh share in binary32.
//
// With a = |x| = n ln 2 / 64 + r, the two half exponentials are e^a / 2 = A e^r and e^-a / 2 = B e^-r, where
// A = 2^(n/64 - 1) and B = 2^(-n/64 - 1). With n = 64 m + j, a table gives 2^(j/64) and 2^(-j/64).
#pragma once

#include "core/frame.h"
#include "explog/tables/sinh_cosh.h"

namespace qvx::explog {

struct HalfExp32 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;

    static constexpr float stepsPerUnit = 64 * std::numbers::log2e_v<float>;
    static constexpr float wholeStep = std::numbers::ln2_v<float> / 64;
    static constexpr HeadTail<float> step{0x3C316000_f32, 0x3690BFBF_f32};  // ln 2 / 64
    static constexpr float fallingLimit = 16.0f;                            // from here on, B is too small to count
    static constexpr float lastFinite = 0x42B2D4FC_f32;  // 89.415985, the last a whose sinh and cosh are finite

    // Near overflow, a result is computed 2^headroom times too small, so that the scale of A is still a binary32.
    static constexpr int headroom = 4;

    struct Split {
        F32x4 n;
        U32x4 j;
        RisingFalling<F32x4> scale;  // 2^(m - 1) and 2^(-m - 1)
    };

    static Split halfExpSplit32(F32x4 a, U32x4 halvings = 0) {
        const auto n = roundByShifter(a * stepsPerUnit, integerShifter<float>);
        const F32x4 rising = powerOfTwo((n.bits >> 6) - (1 + halvings));
        const F32x4 falling = fromBits(2 * bitsOf(0.5f) - bitsOf(rising));
        return {n.value, n.bits & 63, {rising, falling & magnitudeBelow(a, fallingLimit)}};
    }

    // The result is known to be finite, so the error of a formula must not carry it to infinity. The bound is tested on
    // the bit pattern, which raises no flag for a NaN.
    static F32x4 withoutHeadroom(F32x4 y) {
        constexpr float factor = powerOfTwo<float>(headroom);
        constexpr float limit = largestFinite<float> / factor;
        return select(magnitudeAtMost(y, limit), y, limit) * factor;
    }

    // y, but infinity where a is too large, and a made quiet where it is a NaN.
    static F32x4 saturated(F32x4 y, F32x4 a) { return select(magnitudeAtMost(a, lastFinite), y, a + infinity<float>); }

    static Status warningOf(float x) {
        return isFinite(x) && magnitudeBits(x) > bitsOf(lastFinite) ? StatusResultOverflow : StatusOk;
    }
};

// At a - r the function has the value A -+ B and the slope A +- B. A step of the Taylor series leads from there to a.
struct FirstOrderStep {
    static F32x4 reduce(F32x4 a, F32x4 n) { return a - n * HalfExp32::wholeStep; }
    static F32x4 advance(F32x4 value, F32x4 slope, F32x4 r) { return slope * r + value; }
};

struct SecondOrderStep {
    static constexpr float curvature = 0x3F000015_f32;  // (cosh r - 1) / r^2

    static F32x4 reduce(F32x4 a, F32x4 n) { return subtractMultiple(a, n, HalfExp32::step); }
    static F32x4 advance(F32x4 value, F32x4 slope, F32x4 r) {
        return slope * r + (value + (square(r) * curvature) * value);
    }
};

// The classes A11 and A21. The function supplies valueAndSlope(A, B).
template <class Function, class Step>
struct ByExpPairs : HalfExp32 {
    static constexpr float fastLimit = 0x42B2D235_f32;  // 89.410561, the last a with m <= 128

    // The function of a, over 2^halvings.
    static F32x4 ofMagnitude(F32x4 a, U32x4 halvings = 0) {
        const auto [n, j, scale] = halfExpSplit32(a, halvings);
        const auto [rising, falling] = gather(expPairTable32, j);
        const auto [value, slope] = Function::valueAndSlope(rising * scale.rising, falling * scale.falling);
        return Step::advance(value, slope, Step::reduce(a, n));
    }

    static F32x4 hyperbolicSpecialLanes32(F32x4 a) {
        const Mask32x4 ordinary = magnitudeAtMost(a, fastLimit);
        const F32x4 y = ofMagnitude(a, unless(ordinary, U32x4(headroom)));
        return saturated(select(ordinary, y, withoutHeadroom(y)), a);
    }
};

}  // namespace qvx::explog
