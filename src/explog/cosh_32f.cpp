// cosh x in binary32. It is even, so the formulas take a = |x|.
#include "explog/half_exp_32f.h"

namespace qvx::explog {
namespace {

// The base calls back into valueAndSlope with the two half exponentials, and Step carries the
// result from a - r to a.
template <class Step>
struct Cosh : ByExpPairs<Cosh<Step>, Step> {
    using Loop = VectorFallback<4, OneLaneTail>;

    // The derivative of A + B is A - B. For x = 0, A = B = 1/2 gives value 1 and slope 0.
    static std::pair<F32x4, F32x4> valueAndSlope(F32x4 rising, F32x4 falling) {
        return {rising + falling, rising - falling};
    }

    // Up to this limit m <= 128, so the scale 2^(m - 1) is at most 2^127, still a binary32.
    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, Cosh::fastLimit); }
    static F32x4 fastPath(F32x4 x) { return Cosh::ofMagnitude(magnitude(x)); }
    static F32x4 specialPath(F32x4 x) { return Cosh::hyperbolicSpecialLanes32(magnitude(x)); }
};

using CoshA11 = Cosh<FirstOrderStep>;
using CoshA21 = Cosh<SecondOrderStep>;

// cosh a = A + B + A (e^r - 1) - B (1 - e^-r), with A and B as head + tail. The heads are added last.
struct CoshA24 : HalfExp32 {
    using Loop = VectorFallback<4, OneLaneTail>;

    struct constantTable {
        static constexpr float fastLimit = 0x42B00C6D_f32;  // 88.024269, the last a with m < 127
        static constexpr auto series = polynomial(0x3F00000A_f32, 0x3E2AAABB_f32);  // (e^r - 1 - r) / r^2
    };

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, constantTable::fastLimit); }

    static F32x4 fastPath(F32x4 x) {
        const F32x4 a = magnitude(x);
        const auto [n, j, scale] = halfExpSplit32(a);
        const auto powers = gather(coshHeadTailTable32, j);
        const HeadTail<F32x4> rising{powers.rising.head * scale.rising, powers.rising.tail * scale.rising};
        const HeadTail<F32x4> falling{powers.falling.head * scale.falling, powers.falling.tail * scale.falling};

        // On the fast path n <= 8127 has 13 bits and step.head has 11, so their product is exact.
        const F32x4 r = subtractMultiple(a, n, step);
        // odd is close to sinh r and even to cosh r - 1, so one series serves both e^r - 1 = odd +
        // even and 1 - e^-r = odd - even.
        const F32x4 odd = (constantTable::series[1] * r) * square(r) + r;
        const F32x4 even = square(r) * constantTable::series[0];
        const F32x4 growth = (rising.head + rising.tail) * (odd + even);
        const F32x4 decay = (falling.head + falling.tail) * (odd - even);
        // Small terms go first, so their rounding errors stay small beside rising.head. From a =
        // 16 on, the falling parts are zero.
        return ((((rising.tail + falling.tail) - decay) + growth) + falling.head) + rising.head;
    }

    // cosh a = A e^r
    static F32x4 nearOverflow(F32x4 a) {
        // At a = 89.415985, n = 8256 and m = 129: 2^128 would not fit, but with headroom the scale
        // is 2^124.
        const auto [n, j, scale] = halfExpSplit32(a, headroom);
        const auto [head, tail] = gather(coshHeadTailTable32, j).rising;
        const F32x4 r = subtractMultiple(a, n, step);
        const F32x4 expm1 = (horner(r, constantTable::series) * r) * r + r;
        return withoutHeadroom(((expm1 * (head + tail) + tail) + head) * scale.rising);
    }

    static F32x4 specialPath(F32x4 x) {
        const F32x4 a = magnitude(x);
        // Both formulas run in all lanes; saturated then replaces those that overflow or hold a
        // NaN.
        return saturated(select(blockRangeTest(a), fastPath(a), nearOverflow(a)), a);
    }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

// First order drops about r^2 / 2, at most 1.5e-5 of the value, as |r| is at most about ln 2 /
// 128.
Status QVX_CALL qvxsCosh_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CoshA11>(source, destination, count);
}

Status QVX_CALL qvxsCosh_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CoshA21>(source, destination, count);
}

Status QVX_CALL qvxsCosh_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CoshA24>(source, destination, count);
}
