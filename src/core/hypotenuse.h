// sqrt(a^2 + b^2) without a division or a square root instruction, for complex Abs and for Hypot.
//
// With M the larger and m the smaller magnitude, and Mh and mh their first few bits,
//     a^2 + b^2 = (Mh^2 + mh^2) + ((M - Mh)(M + Mh) + (m - mh)(m + mh)) = head + tail,
// and the head is exact. An estimate of the reciprocal root is then corrected against both parts.
#pragma once

#include "core/flush_proof_loop.h"
#include "core/pinned.h"
#include "core/root_refinement.h"
#include "core/staged_loop.h"
#include "core/x87.h"

namespace qvx {

template <Real T>
struct Hypotenuse {
    using V = Vec<T>;
    static constexpr bool single = std::same_as<T, float>;

    struct constantTable {
        // Heads of 5 (binary64: 7) bits at most 4 (6) binades apart have an exact sum of squares.
        static constexpr auto squareHeadMask = static_cast<Bits<T>>(single ? 0xFFF80000 : 0xFFFFC00000000000);
        static constexpr int32_t farApart = single ? 0x02000000 : 0x00600000;

        static constexpr uint32_t rootHeadMask = 0xFFFFE000;

        // Strictly between these leading words, neither square leaves the normal numbers.
        static constexpr uint32_t windowLow = single ? 0x20800000 : 0x20B00000;   // 2^-62, 2^-500
        static constexpr uint32_t windowHigh = single ? 0x5F000000 : 0x5FE00000;  // 2^63, 2^511
    };

    // The fast path, for a kernel whose arguments hold a and b: two real ones, or a complex one.
    template <class... Lanes>
    struct Formula {
        static HeadTail<V> sum(Lanes... lanes) { return sumOfSquares(lanes...); }

        struct Seeded {
            HeadTail<V> sum;
            V seed;
        };
        static Seeded seeded(HeadTail<V> sum, Lanes... /*lanes*/) { return {sum, seedOf(sum)}; }

        // Good where the sum of squares is a normal number.
        static Checked<V, V::lanes> checkedRoot(Seeded s, Lanes... /*lanes*/) {
            return {root(s.sum, s.seed), isPositiveNormal(s.sum.tail + s.sum.head)};
        }

        using Stages = Pipeline<sum, seeded, checkedRoot>;
        static Checked<V, V::lanes> fastPath(Lanes... lanes) { return Stages::inTurn(lanes...); }
    };

    // For the tail: where the element path takes the formula, a group at a time gives its results.
    template <class Kernel, class... Lanes>
    struct TailKernel {
        static Mask<V::lanes> blockRangeTest(Lanes... lanes) { return inWindow(lanes...); }
        static V fastPath(Lanes... lanes) { return root(sumOfSquares(lanes...)); }
        static T elementPath(decltype(std::declval<Lanes>()[0])... elements) {
            return Kernel::elementPath(elements...);
        }
    };

    template <class Kernel, class... Lanes>
    using Loop =
        FlushProofLoop<StagedLoop<2 * V::lanes, RedoWholeBlock, TailBy<TailKernel<Kernel, Lanes...>, OneLaneTail>>>;

    // An infinity wins over a NaN, and a NaN in `a` over one in `b`. Only in binary64 does a NaN keep its sign.
    static T elementPath(T a, T b) {
        if (all(inWindow(a, b))) return root(sumOfSquares(a, b))[0];
        if (isInfinite(a) || isInfinite(b)) return infinity<T>;
        if (isNaN(a) || isNaN(b)) {
            const T nan = isNaN(a) ? a : b;
            return quiet(single ? magnitude(nan) : nan);
        }
        // As products, so that denormals-are-zero applies to the other part.
        if (isZero(b)) return magnitude(quiet(a));
        if (isZero(a)) return magnitude(quiet(b));
        return outsideWindow(a, b);
    }

    // Below it the tail of the sum of squares can be subnormal, and above it the square of the binary64 seed.
    static constexpr FlushProofRange<T> flushProofRange{powerOfTwo<T>(single ? -50 : -480),
                                                        powerOfTwo<T>(single ? 127 : 510)};

    static T flushProofPath(T a, T b) {
        const bool ordinary = isFinite(a) && isFinite(b) && !isZero(a) && !isZero(b);
        return ordinary ? outsideWindow(a, b) : elementPath(a, b);
    }

private:
    static Mask<V::lanes> inWindow(V a, V b) {
        const auto holds = [](V x) {
            return wordInRange(leadingWord(magnitude(x)), constantTable::windowLow + 1, constantTable::windowHigh);
        };
        return holds(a) & holds(b);
    }
    static Mask<V::lanes> inWindow(ComplexLanes<V> z) { return inWindow(z.re, z.im); }

    static HeadTail<V> sumOfSquares(ComplexLanes<V> z) { return sumOfSquares(z.re, z.im); }
    static HeadTail<V> sumOfSquares(V a, V b) {
        // max and min pass on a NaN only from their second operand, so each argument gets that place once.
        const V larger = max(magnitude(a), magnitude(b));
        const V smaller = min(magnitude(b), magnitude(a));
        const auto far = asSigned(leadingWord(fromBits(bitsOf(larger) - bitsOf(smaller)))) > constantTable::farApart;
        const V largerHead = headOf(larger, constantTable::squareHeadMask);
        const V smallerHead = unless(far, headOf(smaller, constantTable::squareHeadMask));

        const V head = square(largerHead) + square(smallerHead);
        const V largerTerm = (larger - largerHead) * (larger + largerHead);
        const V smallerRest = smaller - smallerHead;
        if constexpr (single) {
            return {head, largerTerm + smallerRest * (smaller + smallerHead)};
        } else {
            return {head, (largerTerm + smallerRest * smaller) + smallerRest * smallerHead};
        }
    }

    static F32x4 seedOf(HeadTail<F32x4> sum) { return rsqrtEstimate(sum.tail + sum.head); }
    static F64x2 seedOf(HeadTail<F64x2> sum) { return rsqrtSeed64(sum.tail + sum.head); }

    static V root(HeadTail<V> sum) { return root(sum, seedOf(sum)); }

    // One coupled Newton step takes g to about sqrt(s) and h to about 1/(2 sqrt(s)); the residual g^2 - s corrects g.
    static F32x4 root(HeadTail<F32x4> sum, F32x4 seed) {
        const F32x4 s = sum.tail + sum.head;
        const auto [g, h] = coupledNewtonStep(seed, s);
        const auto [gHead, gTail] = splitByMask(g, constantTable::rootHeadMask);
        const F32x4 residual = (((square(gHead) - sum.head) + gHead * gTail) - sum.tail) + gTail * g;
        return g - residual * h;
    }

    // sqrt(s) = s / sqrt(s)
    static HeadTail<F64x2> rootInTwoParts(HeadTail<F64x2> sum, F64x2 seed) {
        return refineSeed<5>(seed, sum).times(sum.tail + sum.head, sum);
    }

    static F64x2 root(HeadTail<F64x2> sum, F64x2 seed) {
        const auto [head, tail] = rootInTwoParts(sum, seed);
        return tail + head;
    }

    // Finite, nonzero parts. Binary32 squares fit the exponent range of the x87 unit.
    static float outsideWindow(float a, float b) {
        return roundTo<float>(squareRoot(square(toExtended(b)) + square(toExtended(a))));
    }

    // Binary64 parts are divided by about the larger one's power of two, and the root is multiplied by it again.
    static double outsideWindow(double a, double b) {
        if (a == 0 && b == 0) return 0;  // two subnormals, under denormals-are-zero

        constexpr int lastTinyField = 16;
        constexpr int topField = 0x7FE;
        const int field = exponentField(a) > exponentField(b) ? exponentField(a) : exponentField(b);
        const int k = field <= lastTinyField ? -1022 : field == topField ? 996 : field - exponentBias<double>;

        const double down = powerOfTwo<double>(-k);
        const double up = powerOfTwo<double>(k);
        const HeadTail<F64x2> sum = sumOfSquares(a * down, b * down);
        const auto [head, tail] = rootInTwoParts(sum, seedOf(sum));
        // The head may exceed the root, so in the top binade it could overflow on its own. In the lowest binades
        // the scaled tail is subnormal, and flushing it would cost up to 3 percent.
        if (field == topField || sseFlushesSubnormals()) return (tail[0] + head[0]) * up;
        return tail[0] * up + head[0] * up;
    }
};

}  // namespace qvx
