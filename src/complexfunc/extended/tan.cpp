// tan x. With x = q pi/2 + r it is tan r for an even q, and -cot r for an odd one.
//
// Below pi/64 each has its series. From there, with r = t + b and t a multiple of pi/64 from the table,
//      tan r =  tan t - (tan t + cot t) tan b / (tan b - cot t)
//     -cot r = -cot t + (tan t + cot t) tan b / (tan b + tan t)
#include "complexfunc/extended/extended.h"
#include "complexfunc/extended/reduction.h"
#include "complexfunc/extended/series.h"
#include "complexfunc/tables/extended_tan.h"

namespace qvx::complexfunc {
namespace {

struct constantTable {
    static constexpr ExtendedConstant stepsPerRadian = extendedFromBits(0x4003, 0xA2F9836E4E44152A);  // 64 / pi
    static constexpr HeadTail<double> step{0x3FA921FB54400000_f64, 0x3D80B4611A626331_f64};           // pi / 64

    // (tan r - r) / r^3 and (1/r - cot r) / r, in powers of r^2
    static constexpr auto tangent =
        extendedPolynomial(extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB), extendedFromBits(0x3FFC, 0x88888888888889BC),
                           extendedFromBits(0x3FFA, 0xDD0DD0DD0D75E827), extendedFromBits(0x3FF9, 0xB327A4464A5BED85),
                           extendedFromBits(0x3FF8, 0x9136FBF9450380C3), extendedFromBits(0x3FF6, 0xEC1ACDFA377C81F7));
    static constexpr auto cotangent =
        extendedPolynomial(extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB), extendedFromBits(0x3FF9, 0xB60B60B60B60B60C),
                           extendedFromBits(0x3FF6, 0x8AB355E008AAFD63), extendedFromBits(0x3FF2, 0xDDEBBC99BFAA9234),
                           extendedFromBits(0x3FEF, 0xB35477029EF47093), extendedFromBits(0x3FEC, 0x915B6CEADEC1E375));

    static constexpr int reducedFromBinade = -10;
    static constexpr ShortSeries smallTangent{
        .oneTerm = extendedFromBits(0x3FFD, 0xAAAAAAAAAB333444),
        .twoTerms = extendedPolynomial(extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAA736),
                                       extendedFromBits(0x3FFC, 0x888888BFCC6B5D1A)),
        .fourTerms = extendedPolynomial(
            extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAAAB), extendedFromBits(0x3FFC, 0x8888888888888889),
            extendedFromBits(0x3FFA, 0xDD0DD0DD0DA37AD5), extendedFromBits(0x3FF9, 0xB327AD54E4AE415D)),
        .twoTermsFromBinade = -19,
        .fourTermsFromBinade = -12};
};

// tan r / r - 1
ExtendedPair tangentExcess(Extended80 r) { return splitLeading<16>(seriesInHalves(square(r), constantTable::tangent)); }

Extended80 minusCotangentBySeries(const SplitValue& r) {
    SplitValue pole = reciprocalOf<16>({-r.head, -r.tail});
    const Extended80 z = r.squared().value;
    const Extended80 rest = (z * horner(square(z), oddTerms(constantTable::cotangent))) * r.value +
                            horner(square(z), evenTerms(constantTable::cotangent)) * r.value;
    return (rest + pole.tail) + pole.head;
}

// factor * v
ExtendedPair product(HeadTail<double> factor, ExtendedPair v) {
    return {factor.head * v.head, factor.head * v.tail + sumOf(v) * factor.tail};
}

// The terms of f * u beyond the product of the heads.
Extended80 lowTerms(ExtendedPair f, const SplitValue& u) { return u.head * f.tail + sumOf(f) * u.tail; }

Extended80 tangentByTable(const TangentRow& row, const SplitValue& b) {
    ExtendedPair tanB = resplit<16>(timesOnePlus(b, tangentExcess(b.value)));
    ExtendedPair f = product(row.tangentPlusCotangent, tanB);
    SplitValue u = reciprocalOf<16>({-(tanB.head + row.minusCotangent.head), -(tanB.tail + row.minusCotangent.tail)});
    const auto [sum, error] = fastTwoSum<Extended80>(row.tangent.head, u.head * f.head);
    return sum + (error + (lowTerms(f, u) + row.tangent.tail));
}

Extended80 minusCotangentByTable(const TangentRow& row, const SplitValue& b) {
    const Extended80 z = b.squared().value;
    ExtendedPair tanB{b.head, (inOneChain(square(z), oddTerms(constantTable::tangent)) * b.value +
                               (horner(square(z), evenTerms(constantTable::tangent)) * z) * b.value) +
                                  b.tail};

    // With both heads on one grid, their product adds to the table's head without rounding.
    ExtendedPair wholeF = product(row.tangentPlusCotangent, tanB);
    const Extended80 fHead = splitAtPlace<-15>(sumOf(wholeF)).head;
    ExtendedPair f{fHead, (wholeF.head - fHead) + wholeF.tail};
    ExtendedPair denominator{tanB.head + row.tangent.head, tanB.tail + row.tangent.tail};
    const Extended80 reciprocal = 1 / sumOf(denominator);
    SplitValue u = refineReciprocal(denominator, {reciprocal, splitAtPlace<-15>(reciprocal)});
    return (u.head * f.head + row.minusCotangent.head) + (lowTerms(f, u) + row.minusCotangent.tail);
}

Extended80 tangentOfReduced(uint32_t quadrant, const SplitValue& r) {
    const bool even = quadrant % 2 == 0;
    const int j = static_cast<int>(r.value * constantTable::stepsPerRadian);
    if (j == 0) return even ? roundedTimesOnePlus(r, tangentExcess(r.value)) : minusCotangentBySeries(r);

    const Extended80 steps = j;
    SplitValue b({r.head - steps * constantTable::step.head, r.tail - steps * constantTable::step.tail});
    const TangentRow& row = tanPi64Table[16 + j];
    return even ? tangentByTable(row, b) : minusCotangentByTable(row, b);
}

}  // namespace

[[gnu::flatten]] Extended80 tanExt(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < seriesFromBinade) return firstTermOnly(x);
    if (binade < constantTable::smallTangent.twoTermsFromBinade)
        return x + (square(x) * constantTable::smallTangent.oneTerm) * x;
    if (binade < constantTable::reducedFromBinade) return constantTable::smallTangent.oddFunction(x);
    if (binade == nonFiniteBinade) return notANumber(x);
    const auto [quadrant, r] = AngleReduction<16>::of(magnitude(x));
    return tangentOfReduced(quadrant, r) * signFactor(x);
}

}  // namespace qvx::complexfunc
