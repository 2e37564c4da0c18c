// What Sqrt, InvSqrt and Pow3o2 share. All start from the processor's estimate of 1/sqrt(x).
#pragma once

#include "core/flush_proof_loop.h"
#include "core/frame.h"
#include "core/root_refinement.h"
#include "core/staged_loop.h"

namespace qvx::power {

// ---- Seeds. That of a zero is zero, so that x * seed is the root of a zero too.

inline F32x4 rootSeed(F32x4 x) { return unless(x == 0.0f, rsqrtEstimate(x)); }
inline F64x2 rootSeed(F64x2 x) { return unless(x == 0.0, rsqrtSeed64(x)); }

// 9 (binary64: 21) significant bits. A product of two such numbers is exact.
template <Real T>
inline constexpr Bits<T> shortMask = static_cast<Bits<T>>(sizeof(T) == 4 ? 0xFFFF8000 : highWordMask);

template <Real T>
HeadTail<Vec<T>> splitShort(Vec<T> x) {
    return splitByMask(x, shortMask<T>);
}

// ---- Range tests

// On the bits: a subnormal fails whatever the modes.
template <Real T>
auto isZeroOrPositiveNormal(Vec<T> x) {
    return isPositiveNormal(x) | isZero(x);
}

// By comparison with zero: under denormals-are-zero, a subnormal that the comparison reads as zero passes too.
template <Real T>
auto isZeroOrPositiveNormalOrReadAsZero(Vec<T> x) {
    return isPositiveNormal(x) | (x == T{0});
}

// ---- Roots

inline F32x4 newtonSqrt(F32x4 x) { return newtonRoot(rootSeed(x), x); }

// 1/sqrt(x) from its seed, to the last bit.
inline ReciprocalRoot<double> preciseReciprocalRoot(F64x2 y, F64x2 x) { return refineSeed<5>(y, splitShort(x)); }

// x / sqrt(x), rounded essentially once: the exact head of the product is added last.
template <Real T>
Vec<T> rootFromParts(Vec<T> x, ReciprocalRoot<T> reciprocal) {
    const auto [head, tail] = reciprocal.times(x, splitShort(x));
    return tail + head;
}

// ---- Under denormals-are-zero

// x^(Halves / 2), for Halves = 1 or -1. The class supplies its element path.
template <class Class, Real T, int Halves>
struct FlushProofRoot {
    // Below it a residual or a tail of x is subnormal, and above it the square of the seed.
    static constexpr FlushProofRange<T> flushProofRange{smallestNormal<T> * powerOfTwo<T>(fractionBits<T> + 3),
                                                        1 / smallestNormal<T>};

    // A power of 4 takes x toward 1, and changes no bit of the root's significand.
    static Outcome<T> flushProofPath(T x) {
        if (!isPositiveNormal(x)) return Class::elementPath(x);
        const int k = x < 1 ? 32 : -32;
        return onOneLane(Class::fastPath, x * powerOfTwo<T>(2 * k)) * powerOfTwo<T>(-Halves * k);
    }
};

// ---- The element path of x^(1/2) and x^(3/2). The class supplies its fast path, and ofSubnormal(x).

template <class Class, Real T>
struct HalfIntegerPower {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;

    // A tail with the results of the element path, which gives only positive normal numbers to the fast path.
    struct TailKernel {
        static auto blockRangeTest(Vec<T> x) { return isPositiveNormal(x); }
        static Vec<T> fastPath(Vec<T> x) { return Class::fastPath(x); }
        static Outcome<T> elementPath(T x) { return Class::elementPath(x); }
    };
    using Tail = TailBy<TailKernel, OneLaneTail>;

    // As a stage, which cannot be an overloaded function.
    static Vec<T> seed(Vec<T> x) { return rootSeed(x); }

    static Outcome<T> elementPath(T x) {
        if (isPositiveNormal(x)) return onOneLane(Class::fastPath, x);
        if (isZero(x)) return x;
        if (isNaN(x)) return quiet(x);
        if (signBit(x)) return {defaultNaN<T>, StatusOutOfDomain};
        if (isInfinite(x)) return x;
        return Class::ofSubnormal(x);
    }
};

}  // namespace qvx::power
