// asin x and acos x = pi/2 - asin x. Below 1/2 a series gives asin x; from there, with r = sqrt((1 - |x|) / 2),
// acos |x| = 2 asin r.
#pragma once

#include "complexfunc/extended/series.h"
#include "complexfunc/extended/sqrt.h"

namespace qvx::complexfunc {
namespace asin_acos {

struct constantTable {
    // The low 32 bits are zero, which leaves room to subtract a short angle head exactly. Together
    // with the tail, pi/2 is known to about 98 bits.
    static constexpr Extended80 halfPiHead = extendedFromBits(0x3FFF, 0xC90FDAA200000000);
    static constexpr ExtendedConstant halfPiTail = extendedFromBits(0x3FDD, 0x85A308D313198A2E);
    // Doubling changes the exponent alone, so pi is as accurate as pi/2.
    static constexpr ExtendedConstant piTail = 2 * halfPiTail.value();
    static ExtendedPair halfPi() { return {halfPiHead, halfPiTail}; }
    static ExtendedPair pi() { return {2 * halfPiHead, piTail}; }

    // asin r = r (1 + s(r^2)). Below 1/4 only the first coefficient needs a head.
    static constexpr Extended80 sixthHead = extendedFromBits(0x3FFC, 0xAAA0000000000000);
    // The first coefficient is what sixthHead leaves of 1/6, so the two must change together.
    static constexpr auto belowQuarter =
        extendedPolynomial(extendedFromBits(0x3FF0, 0xAAAAAAAAAAAAAA45), extendedFromBits(0x3FFB, 0x99999999999999C4),
                           extendedFromBits(0x3FFA, 0xB6DB6DB6DB6D44C2), extendedFromBits(0x3FF9, 0xF8E38E38E42EB98D),
                           extendedFromBits(0x3FF9, 0xB745D17419B769C6), extendedFromBits(0x3FF9, 0x8E276288523D9B65),
                           extendedFromBits(0x3FF8, 0xE4CCC63D185BB5E8), extendedFromBits(0x3FF8, 0xBD4492FCC966A166),
                           extendedFromBits(0x3FF8, 0x9FDDAB5A1ED5D6F2), extendedFromBits(0x3FF8, 0x8A750B5F4DEFA97B),
                           extendedFromBits(0x3FF7, 0xDD5A2BEBE7917F3C), extendedFromBits(0x3FF8, 0x9910A6D3C4A1C288));
    // The second head is 3/40 rounded up, which is why the matching coefficient in rest is
    // negative.
    static constexpr LongSeries<17> upToHalf{
        .firstHead = extendedFromBits(0x3FFC, 0xAAA0000000000000),
        .secondHead = extendedFromBits(0x3FFB, 0x99A0000000000000),
        .rest = extendedPolynomial(
            extendedFromBits(0x3FF0, 0xAAAAAAAAAAAAA6C3), extendedFromBits(0xBFEE, 0xCCCCCCCCCCB010DD),
            extendedFromBits(0x3FFA, 0xB6DB6DB6DB6C665E), extendedFromBits(0x3FF9, 0xF8E38E38E4928D22),
            extendedFromBits(0x3FF9, 0xB745D1741FB15458), extendedFromBits(0x3FF9, 0x8E27627FC31E0C15),
            extendedFromBits(0x3FF8, 0xE4CCCAB15F6C53FB), extendedFromBits(0x3FF8, 0xBD43EEC0A130D62C),
            extendedFromBits(0x3FF8, 0x9FEC9B2505D12803), extendedFromBits(0x3FF8, 0x8994F84CB3D7C8E9),
            extendedFromBits(0x3FF7, 0xED9A644B9976EBF2), extendedFromBits(0x3FF7, 0xE0CBAF278FE185AB),
            extendedFromBits(0x3FF6, 0xEDA04D0965EB32D5), extendedFromBits(0x3FF8, 0xD9B7D893A2485751),
            extendedFromBits(0xBFF9, 0x95C394CB1B7E3A64), extendedFromBits(0x3FFA, 0xCAD73E22F028F11F),
            extendedFromBits(0xBFFA, 0xDA62FBBB5A2C344A), extendedFromBits(0x3FFA, 0xA709ABAB5C15445B))};

    // Below 2^-7 the correction to x is under x^2/6, about 2^-16.6 of x, so its own rounding error
    // hardly matters and one Extended80 is enough.
    static constexpr int splitFromBinade = -7;
    static constexpr ShortSeries smallAsin{
        .oneTerm = extendedFromBits(0x3FFC, 0xAAAAAAAAAF8AAAAB),
        .twoTerms = extendedPolynomial(extendedFromBits(0x3FFC, 0xAAAAAAAAAAAA8F9B),
                                       extendedFromBits(0x3FFB, 0x99999A24E2BE9F00)),
        .fourTerms = extendedPolynomial(
            extendedFromBits(0x3FFC, 0xAAAAAAAAAAAAAAA8), extendedFromBits(0x3FFB, 0x9999999999A35123),
            extendedFromBits(0x3FFA, 0xB6DB6DA9D2265CFF), extendedFromBits(0x3FF9, 0xF8EAD3BC1D5C897E)),
        .twoTermsFromBinade = -18,
        .fourTermsFromBinade = -12};
};

// s(r^2), for an r whose head has 12 bits.
inline ExtendedPair asinExcess(const SplitValue& r) {
    // The 12-bit head of r has a square of at most 24 bits. Multiplied by the 11 significant bits
    // of sixthHead, it is still exact.
    SplitValue z = r.squared();
    if (magnitude(r.value) >= 0.25) return shortenHead<12>(constantTable::upToHalf.byTwoChains(z));
    return {constantTable::sixthHead * z.head,
            constantTable::sixthHead * z.tail + inTwoChains(z.value, z.squared().value, constantTable::belowQuarter)};
}

// Expects |r| up to about 1/2, the end of the longer series.
inline ExtendedPair asinOf(const SplitValue& r) { return timesOnePlus(r, asinExcess(r)); }
inline ExtendedPair asinBelowHalf(Extended80 x) { return asinOf({x, splitLeading<12>(x)}); }

// For |x| from 1/2 to below 1 the subtraction and the halving are exact, and the root is at most
// 1/2, within reach of the series. At |x| = 1 the root would be zero and the refinement would
// divide by it.
inline SplitValue halfAngleSine(Extended80 x) {
    const Extended80 w = (1 - magnitude(x)) * 0.5;
    return refineRoot(splitLeading<32>(w), splitLeading<12>(sqrtExt(w)));
}

// acos |x|, for |x| from 1/2 to below 1.
inline ExtendedPair doubledHalfAngle(Extended80 x) {
    // For |x| = 1/2, w is 1/4 and r is 1/2, and twice asin r is pi/3, as it should be. Doubling
    // both parts is exact.
    const auto [head, tail] = asinOf(halfAngleSine(x));
    return {2 * head, 2 * tail};
}

inline Extended80 subtract(ExtendedPair constant, ExtendedPair angle) {
    // fastTwoSum needs the larger number first. That holds here, since the angles passed in have
    // magnitude at most about pi/3 and the constant is pi/2 or pi.
    const auto [difference, error] = fastTwoSum(constant.head, -angle.head);
    return difference + (error + (constant.tail - angle.tail));
}

[[gnu::noinline, gnu::flatten]] inline Extended80 acosOfSmall(Extended80 x) {
    const auto [halfPiHead, halfPiTail] = constantTable::halfPi();
    // Takes zero as well. Such an x is far below the last bit of pi/2, but it still enters the sum
    // through the tail.
    if (binadeOf(x) < seriesFromBinade) return halfPiHead + (halfPiTail - x);
    const Extended80 excess = constantTable::smallAsin.s(x) * x;
    if (binadeOf(x) < constantTable::smallAsin.fourTermsFromBinade) return halfPiHead + (halfPiTail - (x + excess));
    const auto [head, tail] = splitLeading<32>(x);
    // From 2^-12 up, x is split so that the difference of the heads is exact: the last bit of head
    // is no lower than about 2^-44. The small terms are gathered first, so the large difference is
    // rounded once, in the final addition.
    return (halfPiTail - (tail + excess)) + (halfPiHead - head);
}

inline Extended80 asinExt(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < constantTable::splitFromBinade) return constantTable::smallAsin.oddFunction(x);
    if (binade < -1) return sumOf(asinBelowHalf(x));
    // Works on |x| and restores the sign last. For 0.5 this is pi/2 - pi/3 = pi/6.
    if (binade < 0) return subtract(constantTable::halfPi(), doubledHalfAngle(x)) * signFactor(x);
    // Reached by |x| >= 1, infinities and NaNs. Multiplying by x gives pi/2 the sign of x at 1 and
    // -1.
    return magnitude(x) == 1 ? inexactExt(halfPiExt) * x : notANumber(x);
}

inline Extended80 acosExt(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < constantTable::splitFromBinade) return acosOfSmall(x);
    // Serves both signs, since the arcsine is odd and a negative angle adds to pi/2.
    if (binade < -1) return subtract(constantTable::halfPi(), asinBelowHalf(x));
    // Must precede the half-angle routes, which can't take |x| = 1. The zero for x = 1 is exact,
    // while pi for -1 is marked inexact.
    if (binade >= 0) return x == 1 ? 0 : x == -1 ? inexactExt(piExt) : notANumber(x);
    // acos x = pi - acos |x| for negative x: -0.5 gives pi - pi/3 = 2 pi/3.
    if (signBit(x)) return subtract(constantTable::pi(), doubledHalfAngle(x));
    SplitValue r = halfAngleSine(x);
    // Near 1 the result is small, and this route subtracts it from no constant, so its relative
    // accuracy survives. The doubling adds no error.
    return 2 * roundedTimesOnePlus(r, asinExcess(r));
}

}  // namespace asin_acos

using asin_acos::acosExt;
using asin_acos::asinExt;

}  // namespace qvx::complexfunc
