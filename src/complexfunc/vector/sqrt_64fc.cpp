// The principal square root of x + iy in binary64. The three classes are one kernel.
//
// With a = |x| and b = |y|, the values a^2 + b^2 and (|z| + a) / 2 are each a head of 26 bits and a tail. Their
// reciprocal roots are a seed of 21 bits and a correction, so every leading product is exact.
#include "complexfunc/vector/element_paths.h"
#include "complexfunc/vector/principal_root.h"
#include "core/root_refinement.h"
#include "core/staged_loop.h"

namespace qvx::complexfunc {
namespace {

struct Sqrt64fc {
    using Guard = NoGuard;
    using Loop = StagedLoop<2, RedoWholeBlock, OneLaneTail>;
    using Sum = HeadTail<F64x2>;

    struct constantTable {
        // High words. From 2^-459 to below 2^511, the squares and their tails are normal numbers.
        static constexpr uint32_t fastRangeFirst = 0x23400000;
        static constexpr uint32_t fastRangeEnd = 0x5FE00000;
        static constexpr int32_t dominantGap = 0x03A00000;  // 58 binades

        // b / (2 sqrt a) needs no scaling from these exponents on, of b and of b / sqrt a.
        static constexpr int leastPlainPart = -968;
        static constexpr int leastPlainQuotient = -1020;
        // High words of that quotient times 2^1200: it is subnormal below the first, and from the second on it has
        // enough bits for a second rounding to matter.
        static constexpr uint32_t scaledSmallestNormal = 0x4B100000;
        static constexpr uint32_t scaledLongSubnormal = 0x4A710000;
    };

    // As twoSum, but for the sign of one difference. That shows under the caller's directed rounding.
    static Sum exactSum(F64x2 a, F64x2 b) {
        const F64x2 sum = a + b;
        const F64x2 minusB = a - sum;
        return {sum, (a - (sum + minusB)) + (b + minusB)};
    }

    // 1/sqrt(v) = r (1 + e)^(-1/2), with the seed r taken from `rough` and e = v r^2 - 1.
    // r^2 is never formed: for a large v it is subnormal, and the caller may have flush-to-zero set.
    static Sum reciprocalRoot(Sum v, F64x2 rough) {
        const F64x2 r = rsqrtSeed64(rough);
        const F64x2 e = ((v.head * r) * r - 1.0) + (v.tail * r) * r;
        return {r, seriesInHalves(e, rsqrtSeries<double>) * r};
    }

    // sqrt(v) = v * (1/sqrt(v))
    static Sum root(Sum v, Sum overRoot) {
        return {v.head * overRoot.head, v.tail * overRoot.head + (v.head + v.tail) * overRoot.tail};
    }

    static Sum product(F64x2 v, Sum factor) {
        const auto [head, tail] = splitInHalf(v);
        return {factor.head * head, tail * factor.head + (factor.tail * tail + head * factor.tail)};
    }

    static F64x2 rounded(Sum v) { return v.head + v.tail; }

    static Sum squareOf(F64x2 v) {
        const auto [head, tail] = splitInHalf(v);
        return {square(head), (square(tail) + head * tail) + head * tail};
    }

    // What a root is taken of, and the rough value that its seed comes from.
    struct Radicand {
        Sum v;
        F64x2 rough;
    };

    struct WithReciprocalRoot {
        Sum v;
        Sum overRoot;
    };

    // a^2 + b^2
    static Radicand squaredModulus(ComplexLanes<F64x2> z) {
        const Sum a2 = squareOf(magnitude(z.re));
        const Sum b2 = squareOf(magnitude(z.im));
        const Sum heads = exactSum(a2.head, b2.head);
        const Sum tails = exactSum(a2.tail, b2.tail);
        const Sum total = fastTwoSum(heads.head, tails.head);
        const F64x2 head = headOf(heads.head, halfWidthMask<double>);
        return {{head, ((tails.tail + heads.tail) + (total.head - head)) + total.tail}, heads.head};
    }

    static WithReciprocalRoot invert(Radicand radicand, ComplexLanes<F64x2> /*z*/) {
        return {radicand.v, reciprocalRoot(radicand.v, radicand.rough)};
    }

    // (|z| + a) / 2
    static Radicand halfSum(WithReciprocalRoot squared, ComplexLanes<F64x2> z) {
        const Sum modulus = root(squared.v, squared.overRoot);
        const Sum leading = exactSum(magnitude(z.re), modulus.head);
        const Sum sum = fastTwoSum(leading.head, leading.tail + modulus.tail);
        const auto [head, tail] = splitInHalf(0.5 * sum.head);
        return {{head, 0.5 * sum.tail + tail}, 0.5 * sum.head};
    }

    static ComplexLanes<F64x2> toParts(WithReciprocalRoot half, ComplexLanes<F64x2> z) {
        const F64x2 small = rounded(product(magnitude(z.im) * 0.5, half.overRoot));
        return principalRoot(rounded(root(half.v, half.overRoot)), small, z.re < 0.0, z.im);
    }

    using Stages = Pipeline<squaredModulus, invert, halfSum, invert, toParts>;

    static Mask64x2 blockRangeTest(ComplexLanes<F64x2> z) {
        constexpr uint32_t widest = constantTable::dominantGap;
        const U32x2 aWord = highWord(magnitude(z.re));
        const U32x2 bWord = highWord(magnitude(z.im));
        return wordInRange(aWord, constantTable::fastRangeFirst, constantTable::fastRangeEnd) &
               wordInRange(bWord, constantTable::fastRangeFirst, constantTable::fastRangeEnd) &
               wordInRange(aWord - bWord + widest, 0, 2 * widest + 1);
    }

    static ComplexLanes<F64x2> fastPath(ComplexLanes<F64x2> z) { return Stages::inTurn(z); }

    // The parts are close enough for either of them to say which way to scale.
    static Complex64fc scaledGeneralPath(ComplexLanes<F64x2> z) {
        const bool small = all(magnitudeBelow(z.re, 1.0));
        const double scale = small ? 0x1p620 : 0x1p-514;
        const double unscale = small ? 0x1p-310 : 0x1p257;
        const auto [re, im] =
            fastPath({flipSign(magnitude(z.re) * scale, z.re), flipSign(magnitude(z.im) * scale, z.im)})[0];
        return {re * unscale, im * unscale};
    }

    // b * overRoot / 2, where the terms of that product would underflow: it is formed 2^1200 times too large.
    static F64x2 tinySmallPart(F64x2 b, Sum overRoot) {
        const auto unscaled = [](F64x2 v) { return (v * 0x1p-1000) * 0x1p-200; };
        const Sum scaled = product((b * 0x1p1000) * 0x1p199, overRoot);
        const uint32_t word = highWord(rounded(scaled))[0];
        if (word < constantTable::scaledSmallestNormal) {
            keepFlagsOf(underflowedProduct<double>());
            if (word >= constantTable::scaledLongSubnormal) {
                const auto [head, tail] = splitInHalf(scaled.head);
                return unscaled(head) + unscaled(scaled.tail + tail);
            }
        }
        return unscaled(rounded(scaled));
    }

    // |z| = a, so the magnitudes are sqrt a and b / (2 sqrt a).
    static Complex64fc realDominantPath(double x, double y) {
        const F64x2 b = magnitude(F64x2(y));
        const Sum a = splitInHalf(magnitude(F64x2(x)));
        const Sum overRoot = reciprocalRoot(a, a.head);
        const int bExponent = exponentField(y) - exponentBias<double>;
        const int rootExponent = exponentField(x) / 2 - exponentBias<double> / 2;
        const bool plain =
            bExponent >= constantTable::leastPlainPart && bExponent - rootExponent >= constantTable::leastPlainQuotient;
        const F64x2 small =
            plain ? rounded(product(b, {overRoot.head * 0.5, overRoot.tail * 0.5})) : tinySmallPart(b, overRoot);
        return principalRoot(rounded(root(a, overRoot)), small, signBit(F64x2(x)), y)[0];
    }

    // |z| = b, so both magnitudes are sqrt(b / 2). Halving a b below 2^-1021 would round it.
    static Complex64fc imaginaryDominantPath(double y) {
        const F64x2 b = magnitude(F64x2(y));
        const F64x2 w = exponentField(y) < 2 ? squareRoot(b * 0x1p199) * 0x1p-100 : squareRoot(b * 0.5);
        return {w[0], copySign(w[0], y)};
    }

    // The root of a real x, finite or not, on the side of the cut that the sign of y names.
    static Complex64fc onRealAxis(double x, double y) {
        return principalRoot(squareRoot(magnitude(F64x2(x))), 0.0, signBit(F64x2(x)), y)[0];
    }

    static Complex64fc infinityOrNaN(double x, double y) {
        if (isInfinite(y)) return {infinity<double>, y};
        if (isNaN(x)) return {x, isNaN(y) ? y : x};
        if (isFinite(x)) return {y, y};
        if (isFinite(y)) return onRealAxis(x, y);
        return signBit(x) ? Complex64fc{y, infinity<double>} : Complex64fc{infinity<double>, y};
    }

    static Complex64fc elementPath(Complex64fc element) {
        const auto [x, y] = copyThroughX87(element);
        const ComplexLanes<F64x2> z{x, y};
        if (all(blockRangeTest(z))) return fastPath(z)[0];
        if (!isFinite(x) || !isFinite(y)) return infinityOrNaN(x, y);
        if (isZero(x)) return imaginaryDominantPath(y);
        if (isZero(y)) return onRealAxis(x, y);

        const auto gap = static_cast<int32_t>(highWord(magnitude(x)) - highWord(magnitude(y)));
        if (gap > constantTable::dominantGap) return realDominantPath(x, y);
        if (gap < -constantTable::dominantGap) return imaginaryDominantPath(y);
        return scaledGeneralPath(z);
    }
};

}  // namespace
}  // namespace qvx::complexfunc

using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsSqrt_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Sqrt64fc>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Sqrt64fc>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Sqrt64fc>(source, destination, count);
}
