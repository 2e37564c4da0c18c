// The principal square root of x + iy in binary32.
#include "complexfunc/vector/element_paths.h"
#include "complexfunc/vector/principal_root.h"

namespace qvx::complexfunc {
namespace {

struct Sqrt32fc {
    using Guard = ExtendedPrecisionGuard;

    // 2^-126 < |part| < limit
    static Mask32x4 isNormalBelow(F32x4 part, float limit) {
        return wordInRange(bitsOf(magnitude(part)), bitsOf(smallestNormal<float>) + 1, bitsOf(limit));
    }

    static Complex32fc elementPath(Complex32fc z) { return byScalarKernel(complexSqrt, z); }
};

// A11 and A21: in binary32, on parts divided by an even power of two, 2^k. Both roots are corrected estimates.
struct SqrtA21 : Sqrt32fc {
    using Loop = LaneFixUp<8, PaddedTail>;

    struct constantTable {
        static constexpr float fastLimit = 0x1p127f;
        static constexpr int32_t negligibleGap = 30;  // binades
        static constexpr int32_t evenExponentMask = ~0x00FFFFFF;
        static constexpr float rootOfHalf = std::numbers::sqrt2_v<float> / 2;
        // ((1 - h)^(-1/2) - 1) / h
        static constexpr auto rsqrtSeries = polynomial(0.5f, 0.375f, 0.3125f);
    };

    static Mask32x4 blockRangeTest(ComplexLanes<F32x4> z) {
        const auto inRange = [](F32x4 part) { return isZero(part) | isNormalBelow(part, constantTable::fastLimit); };
        return inRange(z.re) & inRange(z.im);
    }

    // 1/sqrt(v) = head + tail, or 0 in the lanes of a zero element.
    static HeadTail<F32x4> reciprocalRoot(F32x4 v, Mask32x4 zero) {
        const F32x4 r = unless(zero, rsqrtEstimate(v));
        const F32x4 h = 1.0f - square(r) * v;
        return {r, (horner(h, constantTable::rsqrtSeries) * h) * r};
    }

    // An exponent n is kept as n * 2^23, ready to be added to a bit pattern.
    static I32x4 exponentInPlace(F32x4 v) { return asSigned(bitsOf(v) - bitsOf(1.0f)); }
    static F32x4 scaled(float v, I32x4 n) { return fromBits(bitsOf(v) + asUnsigned(n)); }

    static ComplexLanes<F32x4> fastPath(ComplexLanes<F32x4> z) {
        const F32x4 a = magnitude(z.re);
        const F32x4 b = magnitude(z.im);
        const Mask32x4 zero = isZero(a | b);
        const I32x4 gap = binadeOf(a) - binadeOf(b);
        const Mask32x4 withoutA = isZero(a) | (gap < -constantTable::negligibleGap);
        const Mask32x4 withoutB = gap > constantTable::negligibleGap;

        const I32x4 k = unless(zero, exponentInPlace(select(withoutA, b, a)) & constantTable::evenExponentMask);
        const F32x4 x = unless(withoutA, a) * scaled(1.0f, -k);
        const F32x4 y = unless(withoutB, b) * scaled(1.0f, -k);
        const F32x4 n = square(x) + square(y);
        const auto overModulus = reciprocalRoot(n, zero);
        const F32x4 t = (overModulus.tail * n + overModulus.head * n) + x;  // (|z| + a) / 2^k

        // f = 1 / (2 large)
        const auto overRoot = reciprocalRoot(t, zero);
        const F32x4 f = (overRoot.tail + overRoot.head) * scaled(constantTable::rootOfHalf, -(k >> 1));
        return principalRoot((t * f) * scaled(1.0f, k), f * b, signBit(z.re), z.im);
    }
};

// A24: in binary64, which needs no scaling.
struct SqrtA24 : Sqrt32fc {
    using Loop = LaneFixUp<4, PaddedTail>;

    struct constantTable {
        static constexpr uint64_t exponentUnit = 0x0010000000000000;
        // ((1 + e)^(-1/2) - 1) / e
        static constexpr auto rsqrtSeries = polynomial(0xBFE000050002FB02_f64, 0x3FD80011800E700D_f64);
    };

    struct Magnitudes {
        F64x2 large;
        F64x2 small;
    };

    static Mask32x4 blockRangeTest(ComplexLanes<F32x4> z) {
        return isNormalBelow(z.re, infinity<float>) & isNormalBelow(z.im, infinity<float>);
    }

    // With h = (|z| + a) / 2 and r = 1/sqrt(h), the magnitudes are h r and r b / 2.
    static Magnitudes sqrtPair32fc(F64x2 a, F64x2 b) {
        const F64x2 h = fromBits(bitsOf(squareRoot(square(a) + square(b)) + a) - constantTable::exponentUnit);
        const F64x2 seed = rsqrtSeed64(h);
        const F64x2 e = (h * seed) * seed - 1.0;
        const F64x2 r = seed + (horner(e, constantTable::rsqrtSeries) * e) * seed;
        return {h * r, r * (b * 0.5)};
    }

    static ComplexLanes<F32x4> fastPath(ComplexLanes<F32x4> z) {
        const F32x4 a = magnitude(z.re);
        const F32x4 b = magnitude(z.im);
        const Magnitudes low = sqrtPair32fc(widenLow(a), widenLow(b));
        const Magnitudes high = sqrtPair32fc(widenHigh(a), widenHigh(b));
        return principalRoot(narrow(low.large, high.large), narrow(low.small, high.small), z.re < 0.0f, z.im);
    }
};

}  // namespace
}  // namespace qvx::complexfunc

using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsSqrt_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<SqrtA21>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<SqrtA21>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<SqrtA24>(source, destination, count);
}
