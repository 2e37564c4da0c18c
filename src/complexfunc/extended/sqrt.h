// The square root without a division or a root instruction.
//
// With x = 4^k m, m in [1, 4), a short seed t near 1/sqrt(m) and h = m t^2 - 1,  sqrt(x) = 2^k m t (1 + h)^(-1/2).
#pragma once

#include "complexfunc/extended/arithmetic.h"
#include "complexfunc/tables/extended_sqrt.h"
#include "core/target.h"

namespace qvx::complexfunc {
namespace square_root {

struct constantTable {
    // A head of 42 bits times the 22 bits of t^2 is exact.
    static constexpr double splitFactor = 0x1p22 + 1;
    // ((1 + h)^(-1/2) - 1) / h
    static constexpr auto binomialSeries =
        polynomial(-0.5, 0.375, -0.3125, 0.2734375, -0.24609375, 0.2255859375, -0.20947265625);
};

// The fraction in 256ths, rounded to nearest with ties to even.
inline int nearestStep(uint64_t significand) {
    if constexpr (is32Bit) {
        // The same sum in the upper half, which the 32-bit build would otherwise form in a pair of registers and
        // spill: the lower half only carries into it, unless it is zero and the bit to round to even is clear.
        const auto upper = static_cast<uint32_t>(significand >> 32);
        const uint32_t carry = static_cast<uint32_t>(static_cast<uint32_t>(significand) != 0) | (upper >> 23 & 1);
        return static_cast<int>((upper - (0x80000000 - 0x3FFFFF) + carry) >> 23);
    }
    const uint64_t justBelowHalf = (uint64_t{1} << 54) - 1;
    return static_cast<int>((significand - integerBit + justBelowHalf + (significand >> 55 & 1)) >> 55);
}

// The root of a positive normal x = significand * 2^(binade - 63).
inline Extended80 rootOf(Extended80 x, uint64_t significand, int binade) {
    const int parity = binade & 1;
    const Extended80 m = inBinadeOf(x, significand, parity);
    const Extended80 t = invSqrtSeedTable[256 * parity + nearestStep(significand)];
    const auto [head, tail] = veltkampSplit(m, constantTable::splitFactor);
    const Extended80 h = (head * square(t) - 1) + tail * square(t);
    const Extended80 correction = h * horner(h, constantTable::binomialSeries);
    return (head * t + (tail * t + (correction * t) * m)) * powerOfTwoExt(binade >> 1);
}

[[gnu::cold, gnu::noinline]] inline Extended80 specialRoot(Extended80 x) {
    if (binadeOf(x) == nonFiniteBinade) return x + infinity<double>;
    if (isZeroExt(x)) return x;
    if (signBit(x)) return invalidExt();
    const Extended80 normal = x * 0x1p200;
    return rootOf(normal, bitsOf(normal).significand, binadeOf(normal) - 200);
}

inline Extended80 sqrtExt(Extended80 x) {
    const auto [significand, signAndExponent] = bitsOf(x);
    if (signAndExponent == 0 || signAndExponent >= 0x7FFF) return specialRoot(x);
    return rootOf(x, significand, signAndExponent - extendedBias);
}

}  // namespace square_root

using square_root::sqrtExt;

}  // namespace qvx::complexfunc
