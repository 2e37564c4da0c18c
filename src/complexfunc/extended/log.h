// ln x and ln(1 + x). Close to 1 the terms of the table step would cancel, so there a series in t = x - 1 takes over.
#pragma once

#include "complexfunc/extended/log_table_core.h"

namespace qvx::complexfunc {
namespace logarithm {

// Computes ln x and ln(1 + x), using the table step of LogTableCore except where the result is
// near zero. logExt reads the bits of x once, sends unusual arguments to specialLog and those
// close to 1 to logNearOne. log1pExt uses log1pNearZero for small x and otherwise hands the table
// either 1 + x or x alone. Both series paths share relativeExcess, whose head and tail they
// multiply by t before a last addition.
struct constantTable {
    // 1/3 cut to 11 bits, so that its product with the square of a 12-bit head is exact. The
    // missing 1/12288 sits in the second coefficient of both logRest and log1pRest, so all three
    // must change together.
    static constexpr double thirdHead = 1365.0 / 4096;

    // Ranges of keys, both ends included.
    static constexpr uint32_t nearOne[] = {0x3FFEF800, 0x3FFF8800};      // 1 - 2^-5 to 1 + 2^-4
    // A key drops the low bits of x, so the upper key 0x3FFF8000 covers 1 up to, but not
    // including, 1 + 2^-15.
    static constexpr uint32_t veryNearOne[] = {0x3FFEFFFF, 0x3FFF8000};  // 1 - 2^-16 to 1 + 2^-15

    // (ln(1 + t) - t + t^2/2 - thirdHead t^3) / t^2, fitted for each function's range
    static constexpr auto logRest =
        extendedPolynomial(extendedFromBits(0xBFB4, 0x9F28EA2D2DF7E646), extendedFromBits(0x3FF1, 0xAAAAAAAAAAAAADC6),
                           extendedFromBits(0xBFFC, 0xFFFFFFFFFFFFFFEA), extendedFromBits(0x3FFC, 0xCCCCCCCCCCCCC236),
                           extendedFromBits(0xBFFC, 0xAAAAAAAAAAAB8F55), extendedFromBits(0x3FFC, 0x9249249249A4A0C4),
                           extendedFromBits(0xBFFB, 0xFFFFFFFFFF0A3715), extendedFromBits(0x3FFB, 0xE38E38DDBC1754F0),
                           extendedFromBits(0xBFFB, 0xCCCCCC8103D7E06E), extendedFromBits(0x3FFB, 0xBA2E9A1CE811D305),
                           extendedFromBits(0xBFFB, 0xAAAC2BCE12338B18), extendedFromBits(0x3FFB, 0x9D86222D7A648AC4),
                           extendedFromBits(0xBFFB, 0x9033450A5189D630), extendedFromBits(0x3FFA, 0xDA3EB73F2509BDB7));
    static constexpr auto log1pRest =
        extendedPolynomial(extendedFromBits(0xBFB8, 0xF3556BEDF347381B), extendedFromBits(0x3FF1, 0xAAAAAAAAAAAAAE0B),
                           extendedFromBits(0xBFFC, 0xFFFFFFFFFFFFFDC8), extendedFromBits(0x3FFC, 0xCCCCCCCCCCCCC4DB),
                           extendedFromBits(0xBFFC, 0xAAAAAAAAAAC29AA6), extendedFromBits(0x3FFC, 0x92492492495E3D85),
                           extendedFromBits(0xBFFB, 0xFFFFFFFF1C24EE70), extendedFromBits(0x3FFB, 0xE38E38E1EEF728D6),
                           extendedFromBits(0xBFFB, 0xCCCCCEF9579EE1AB), extendedFromBits(0x3FFB, 0xBA2E8ED53DD41B7C),
                           extendedFromBits(0xBFFB, 0xAAA7D30EB78F432A), extendedFromBits(0x3FFB, 0x9D8655962E9BF835),
                           extendedFromBits(0xBFFB, 0x942CF1C706A18E69), extendedFromBits(0x3FFB, 0x8A8D17883EEBFFAE));

    // (ln(1 + t) - t) / t^2: very near one, and for |t| below 2^-14 and 2^-25
    static constexpr auto logFourTerms =
        extendedPolynomial(extendedFromBits(0xBFFE, 0x8000000000000000), extendedFromBits(0x3FFD, 0xAAAAAAAAAAAC1552),
                           extendedFromBits(0xBFFC, 0xFFFFFFFFC004AE8A), extendedFromBits(0x3FFC, 0xCCCACCD25F7EF9AA));
    static constexpr auto log1pFourTerms =
        extendedPolynomial(extendedFromBits(0xBFFD, 0xFFFFFFFFFFFFFFE5), extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAA6F),
                           extendedFromBits(0xBFFD, 0x80000006AAAAAAA0), extendedFromBits(0x3FFC, 0xCCCCCCDCCD38EDD5));
    static constexpr auto log1pTwoTerms =
        extendedPolynomial(extendedFromBits(0xBFFE, 0x8000000000001000), extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAD111));
};

// One unsigned comparison tests both ends, provided range[0] <= range[1]. A key just below
// nearOne, 0x3FFEF7FF, wraps to 0xFFFFFFFF, far above the width 0x9000.
inline bool within(uint32_t key, const uint32_t (&range)[2]) { return key - range[0] <= range[1] - range[0]; }

// ln(1 + t) / t - 1, with an exact head.
inline ExtendedPair relativeExcess(const SplitValue& t, const ExtendedPolynomial<13>& rest) {
    const Extended80 higherTerms = inTwoChains(t.value, t.squared().value, rest);
    // The tail uses value^2 - head^2 = tail (head + value), so the part of the cubic term missing
    // from the head is found without cancellation.
    return {constantTable::thirdHead * t.head * t.head - 0.5 * t.head,
            (constantTable::thirdHead * t.tail * (t.head + t.value) + higherTerms) - 0.5 * t.tail};
}

[[gnu::noinline, gnu::flatten]] inline Extended80 logNearOne(Extended80 x) {
    SplitValue t(x - 1, splitLeading<12>(x - 1));
    // x = 1 comes this way, with t = 0 and the result 0.
    if (within(keyOf(x), constantTable::veryNearOne)) {
        return t.value + square(t.value) * hornerInHalves(t.value, constantTable::logFourTerms);
    }
    ExtendedPair w = relativeExcess(t, constantTable::logRest);
    // fastTwoSum needs the larger operand first. That holds because w is about -t/2, at most a few
    // hundredths here.
    const auto [sum, error] = fastTwoSum(t.head, t.head * w.head);
    return sum + (error + (t.tail + (t.head * w.tail + t.tail * sumOf(w))));
}

inline Extended80 logByTable(Extended80 x, int shift = 0) { return LogTableCore::ofScaled<-31>(x, shift); }

[[gnu::cold, gnu::noinline]] inline Extended80 specialLog(Extended80 x) {
    // Zero is tested before the sign, so that -0 gives the pole and not a NaN.
    if (isZeroExt(x)) return poleExt(-1);
    if (signBit(x)) return notANumber(x);
    // Even the least subnormal, 2^-16445, becomes the normal 2^-16370, and the shift of -75 takes
    // the factor out of the logarithm again.
    return isSubnormalExt(x) ? logByTable(x * 0x1p75, -75) : quiet(x);
}

inline Extended80 log1pNearZero(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < seriesFromBinade) return firstTermOnly(x);
    // The terms left out, relative to x, are x^2/3 here, x^3/4 in the next band and x^5/6 in the
    // one after: under 2^-77, 2^-77 and 2^-72 at the band limits.
    if (binade < -38) return x + (-0.5 * x) * x;
    if (binade < -25) return x + inOneChain(x, constantTable::log1pTwoTerms) * x;
    if (binade < -14) return x + seriesInHalves(x, constantTable::log1pFourTerms) * x;

    SplitValue t(x, splitLeading<12>(x));
    ExtendedPair w = relativeExcess(t, constantTable::log1pRest);
    const auto [sum, error] = fastTwoSum(t.head, t.head * w.head);
    return sum + ((t.tail + (x * w.tail + t.tail * w.head)) + error);
}

// The 1 goes to the part in which it fits.
inline ExtendedPair onePlus(Extended80 x) {
    // For x = 2^40 the 1 would lie far below the head's leading bits, so it goes to the tail,
    // giving {2^40, 1}.
    if (binadeOf(x) < 32) {
        const auto [head, tail] = splitLeading<16>(x);
        return {head + 1, tail};
    }
    const auto [head, tail] = splitLeading<40>(x);
    return {head, tail + 1};
}

// The bits of x are stored once, for the bands and for the table step.
inline Extended80 logExt(Extended80 x) {
    const ExtendedBits bits = bitsOf(x);
    // The second comparison catches infinity, NaN and every negative x at once, since a set sign
    // bit makes the field at least 0x8000.
    if (bits.signAndExponent == 0 || bits.signAndExponent >= 0x7FFF) return specialLog(x);
    if (within(keyOf(bits), constantTable::nearOne)) return logNearOne(x);
    return LogTableCore::ofScaled<-31>(x, bits, 0);
}

[[gnu::noinline, gnu::flatten]] inline Extended80 log1pExt(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < -4) return log1pNearZero(x);
    if (signBit(x)) {
        if (binade >= 0) return x == -1 ? poleExt(-1) : notANumber(x);
        // For x above -1 and up to -1/2 the sum is exact and at most 1/2, so it stays clear of 1,
        // where the table step would cancel.
        if (binade == -1) return logByTable(x + 1);
    } else if (binade >= 74) {
        // From 2^74 up, adding 1 would change the logarithm by at most 2^-74, beside a result
        // above 51.
        return binade == nonFiniteBinade ? quiet(x) : logByTable(x);
    }
    return LogTableCore::ofSum(onePlus(x));
}

}  // namespace logarithm

using logarithm::log1pExt;
using logarithm::logExt;

}  // namespace qvx::complexfunc
