// atanh x: by its series below 1/4, and from there as ln((1 + a) / (1 - a)) / 2 with a = |x|.
#include "complexfunc/extended/extended.h"
#include "complexfunc/extended/log_table_core.h"

namespace qvx::complexfunc {
namespace {

// Computes atanh by the binade of the argument, with one branch for each range. From 1/4 up,
// quotient builds (1 + a) / (1 - a) as a head and tail, and half its logarithm gets the sign of x.
// Smaller arguments use series with fewer and fewer terms, which are odd in x and so need no sign
// handling.
struct constantTable {
    // atanh x = x (1 + s(x^2))
    static constexpr LongSeries<11> belowQuarter{
        .firstHead = 1365.0 / 4096,
        .secondHead = 819.0 / 4096,
        .rest = extendedPolynomial(
            extendedFromBits(0x3FF1, 0xAAAAAAAAAAAAA85D), extendedFromBits(0x3FF0, 0xCCCCCCCCCCD91231),
            extendedFromBits(0x3FFC, 0x924924924923A689), extendedFromBits(0x3FFB, 0xE38E38E38F6F2BD7),
            extendedFromBits(0x3FFB, 0xBA2E8BA26C10FBD1), extendedFromBits(0x3FFB, 0x9D89D8BE20131B39),
            extendedFromBits(0x3FFB, 0x888882C89F673CA2), extendedFromBits(0x3FFA, 0xF0F2559E1C27AC5C),
            extendedFromBits(0x3FFA, 0xD7768B6EF27933B4), extendedFromBits(0x3FFA, 0xC4B4D8B7D8AC035B),
            extendedFromBits(0x3FFA, 0xA2F3033683474AF2), extendedFromBits(0x3FFA, 0xF19FC1302505C9A7))};
    // s(z) / z, for |x| below 2^-7, 2^-12 and 2^-18
    static constexpr auto fourTerms =
        extendedPolynomial(extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAAAA6), extendedFromBits(0x3FFC, 0xCCCCCCCCCCDF148A),
                           extendedFromBits(0x3FFC, 0x92492485866528C7), extendedFromBits(0x3FFB, 0xE39580AFC2E762A5));
    static constexpr auto twoTerms =
        extendedPolynomial(extendedFromBits(0x3FFD, 0xAAAAAAAAAAAA8164), extendedFromBits(0x3FFC, 0xCCCCCDA8715FE46E));
    // Below 2^-18 the first term left out, x^4 / 5 relative to x, is under 2^-74.
    static constexpr ExtendedConstant oneTerm = extendedFromBits(0x3FFD, 0xAAAAAAAAB112AAAB);
};

// 1 + v exactly, with a head of 16 bits.
ExtendedPair onePlus(Extended80 v) { return resplit<16>({1, v}); }

// (1 + a) / (1 - a)
ExtendedPair quotient(Extended80 a) {
    ExtendedPair numerator = onePlus(a);
    ExtendedPair d = onePlus(-a);
    const Extended80 r = 1 / sumOf(d);
    const auto [head, tail] = splitLeading<16>(r);
    // What 1 - d (head + tail) leaves because r was rounded. Both heads have 16 bits, so their
    // product is exact and the subtraction from 1 keeps the small difference.
    const Extended80 residual = (1 - d.head * head) - (d.tail * head + sumOf(d) * tail);
    // residual * r corrects the reciprocal to first order. For a = 0.5 the parts are 1.5 and 0.5,
    // r is 2, the residual is 0 and the quotient 3, so atanh is ln 3 / 2, about 0.549.
    return {head * numerator.head, head * numerator.tail + (tail + residual * r) * sumOf(numerator)};
}

}  // namespace

[[gnu::flatten]] Extended80 atanhExt(Extended80 x) {
    const int binade = binadeOf(x);
    // Infinities and NaNs have a binade above 0 too and take the second choice.
    if (binade >= 0) return magnitude(x) == 1 ? poleExt(x) : notANumber(x);
    if (binade >= -2) return LogTableCore::ofSum(quotient(magnitude(x))) * (0.5 * signFactor(x));
    if (binade >= -7) {
        SplitValue r(x, splitLeading<12>(x));
        return sumOf(timesOnePlus(r, roundHeadAtPlace<-15>(constantTable::belowQuarter.byTwoChains(r.squared()))));
    }
    // The series is below 2^-15 here, so rounding its product with x costs little beside the final
    // addition.
    if (binade >= -12) return x + x * seriesInHalves(square(x), constantTable::fourTerms);
    if (binade >= -18) return x + x * square(x) * horner(square(x), constantTable::twoTerms);
    if (binade >= seriesFromBinade) return x + ((constantTable::oneTerm * x) * x) * x;
    return firstTermOnly(x);
}

}  // namespace qvx::complexfunc
