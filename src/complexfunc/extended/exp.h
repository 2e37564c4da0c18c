// e^x: by a polynomial below 2^-5, and from there by the table step.
#pragma once

#include "complexfunc/extended/exp_table_step.h"

namespace qvx::complexfunc {
namespace exponential {

struct constantTable {
    static constexpr ExtendedConstant overflowsFrom = extendedFromBits(0x400C, 0xB17217F7D1CF79AC);   // 16384 ln 2
    static constexpr ExtendedConstant zeroFrom = -extendedFromBits(0x400C, 0xB220C44769C201E8);       // -16447 ln 2
    static constexpr ExtendedConstant subnormalBelow = extendedFromBits(0xC00C, 0xB16C8C671210EB2F);  // -16382 ln 2
    // Below this step a result has lost so many bits that a second rounding does no harm.
    static constexpr int lastCarefulStep = -4196735;

    // (e^x - 1 - x) / x^2, for |x| below 2^-5, 2^-11, 2^-18 and 2^-26
    static constexpr auto eightTerms =
        extendedPolynomial(extendedFromBits(0x3FFE, 0x8000000000000000), extendedFromBits(0x3FFC, 0xAAAAAAAAAAAAAAAB),
                           extendedFromBits(0x3FFA, 0xAAAAAAAAAAAAF4A4), extendedFromBits(0x3FF8, 0x888888888888D282),
                           extendedFromBits(0x3FF5, 0xB60B60B55270F231), extendedFromBits(0x3FF2, 0xD00D00CF285A5521),
                           extendedFromBits(0x3FEF, 0xD00E28B5D143466B), extendedFromBits(0x3FEC, 0xB8F02A2A5CBBD47A));
    static constexpr auto fourTerms =
        extendedPolynomial(extendedFromBits(0x3FFD, 0xFFFFFFFFFFFFFE94), extendedFromBits(0x3FFC, 0xAAAAAAAAAAAAA90B),
                           extendedFromBits(0x3FFA, 0xAAAAAAC16C16C2EE), extendedFromBits(0x3FF8, 0x8888889C09C09C28));
    static constexpr auto twoTerms =
        extendedPolynomial(extendedFromBits(0x3FFE, 0x8000000000555555), extendedFromBits(0x3FFC, 0xAAAAAAAAAB333333));
    static constexpr ExtendedConstant oneTerm = extendedFromBits(0x3FFE, 0x8000000000000001);
};

[[gnu::noinline, gnu::flatten]] inline Extended80 expNearZero(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < -67) return x + 1;
    if (binade < -26) return (x + (constantTable::oneTerm * x) * x) + 1;
    if (binade < -18) return (x + inOneChain(x, constantTable::twoTerms) * x) + 1;

    const Extended80 z = square(x);
    const Extended80 higherTerms = binade < -11 ? seriesInHalves(x, constantTable::fourTerms) * x
                                                : inOneChain(z, oddTerms(constantTable::eightTerms)) * x +
                                                      inOneChain(z, evenTerms(constantTable::eightTerms));
    const auto [sum, error] = fastTwoSum(1.0L, x);
    return sum + (higherTerms + error);
}

// e^x / 2^m. The head of r has so few bits that its product with the table's head is exact.
inline ExtendedPair scaledExp(const ExpTableStep& step) {
    constexpr auto& c = ExpTableStep::constantTable::series;
    SplitValue r = step.withHead(splitAtPlace<-31>(step.rounded()).head);
    const Extended80 z = square(r.value);
    const Extended80 higherTerms = (c[2] + c[4] * z) * z * z + (c[1] + c[3] * z) * z * r.value;
    return step.combine(r.head, (c[0] * z + higherTerms) + r.tail);
}

// 2^m may lie outside the format here, so it is applied as two factors.
[[gnu::noinline, gnu::flatten]] inline Extended80 expOfLarge(Extended80 x) {
    if (isNaNExt(x)) return quiet(x);
    if (binadeOf(x) == nonFiniteBinade) return signBit(x) ? 0 : x;
    if (x >= constantTable::overflowsFrom) return overflowExt();
    if (x <= constantTable::zeroFrom) return underflowExt();

    ExpTableStep step(x);
    ExtendedPair y = scaledExp(step);
    const int lastExponent = signBit(x) ? -8192 : 8192;
    const auto scale = [&](Extended80 v) {
        return (v * powerOfTwoExt(step.m() - lastExponent)) * powerOfTwoExt(lastExponent);
    };

    Extended80 result;
    if (step.n() >= constantTable::lastCarefulStep && x < constantTable::subnormalBelow) {
        // A head that is scaled exactly, so that the subnormal result is rounded once.
        const auto [head, tail] = resplit<52>(y);
        result = scale(tail) + scale(head);
    } else {
        result = scale(sumOf(y));
    }
    if (binadeOf(result) == zeroOrSubnormalBinade) keepFlagsOf(underflowExt());
    return result;
}

struct Bands {
    static constexpr int moderateFromBinade = -5;
    static constexpr int largeFromBinade = 6;
};

inline Extended80 expOfModerate(Extended80 x) {
    ExpTableStep step(x);
    return sumOf(scaledExp(step)) * powerOfTwo<float>(step.m());
}

inline Extended80 expExt(Extended80 x) {
    if (binadeOf(x) < Bands::moderateFromBinade) return expNearZero(x);
    if (binadeOf(x) >= Bands::largeFromBinade) return expOfLarge(x);
    return expOfModerate(x);
}

// Of a binary64, whose band is read from its bits: the 80-bit value is not stored to be looked at.
inline Extended80 expDoubleExt(double v) {
    const Extended80 x = toExtended(v);
    if (magnitudeBits(v) < bitsOf(powerOfTwo<double>(Bands::moderateFromBinade))) return expNearZero(x);
    if (magnitudeBits(v) >= bitsOf(powerOfTwo<double>(Bands::largeFromBinade))) return expOfLarge(x);
    return expOfModerate(x);
}

}  // namespace exponential

using exponential::expDoubleExt;
using exponential::expExt;

}  // namespace qvx::complexfunc
