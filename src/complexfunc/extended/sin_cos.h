// sin x and cos x. With |x| = q pi/2 + r, each is sin r or cos r with a sign, by the quadrant q.
// Both series are in r^2:  sin r = r (1 + s(r^2))  and  cos r = 1 + c(r^2).
#pragma once

#include "complexfunc/extended/reduction.h"
#include "complexfunc/extended/series.h"

namespace qvx::complexfunc {
namespace sin_cos {

struct constantTable {
    static constexpr int reducedFromBinade = -5;

    static constexpr LongSeries<8> sine{
        .firstHead = extendedFromBits(0xBFFC, 0xAAA0000000000000),
        .secondHead = extendedFromBits(0x3FF8, 0x8800000000000000),
        .rest = extendedPolynomial(
            extendedFromBits(0xBFF0, 0xAAAAAAAAAAAAAAAB), extendedFromBits(0x3FF0, 0x8888888888888884),
            extendedFromBits(0xBFF2, 0xD00D00D00D00CFFB), extendedFromBits(0x3FEC, 0xB8EF1D2AB6397771),
            extendedFromBits(0xBFE5, 0xD7322B3FA9C82DF0), extendedFromBits(0x3FDE, 0xB092309CA8E0B798),
            extendedFromBits(0xBFD6, 0xD73F9DF8B7A1CEF7), extendedFromBits(0x3FCE, 0xCA949FED3A4F8A69),
            extendedFromBits(0xBFC6, 0x967BC63B3FE9053C))};
    static constexpr LongSeries<8> cosine{
        .firstHead = extendedFromBits(0xBFFE, 0x8000000000000000),
        .secondHead = extendedFromBits(0x3FFA, 0xA800000000000000),
        .rest = extendedPolynomial(
            extendedFromBits(0x3FB2, 0xABEC40714050C9AF), extendedFromBits(0x3FF4, 0xAAAAAAAAAAAAAAA5),
            extendedFromBits(0xBFF5, 0xB60B60B60B60B5DD), extendedFromBits(0x3FEF, 0xD00D00D00D006EDC),
            extendedFromBits(0xBFE9, 0x93F27DBBC47E5D08), extendedFromBits(0x3FE2, 0x8F76C77EFC0FC2CA),
            extendedFromBits(0xBFDA, 0xC9CBA3A10E36FE20), extendedFromBits(0x3FD2, 0xD73D83472C35360A),
            extendedFromBits(0xBFCA, 0xB28DFB9BA5869F05))};

    static constexpr ShortSeries smallSine{
        .oneTerm = extendedFromBits(0xBFFC, 0xAAAAAAAAAA884444),
        .twoTerms = extendedPolynomial(extendedFromBits(0xBFFC, 0xAAAAAAAAAAAAA8CA),
                                       extendedFromBits(0x3FF8, 0x88888874E04E0633)),
        .fourTerms = extendedPolynomial(
            extendedFromBits(0xBFFC, 0xAAAAAAAAAAAAAAAA), extendedFromBits(0x3FF8, 0x88888888888830E6),
            extendedFromBits(0xBFF2, 0xD00D00CF1CE4A850), extendedFromBits(0x3FEC, 0xB8EE0E12BDEADA13)),
        .twoTermsFromBinade = -19,
        .fourTermsFromBinade = -11};
    static constexpr ShortSeries smallCosine{
        .oneTerm = extendedFromBits(0xBFFD, 0xFFFFFFFFFFAA0000),
        .twoTerms = extendedPolynomial(extendedFromBits(0xBFFD, 0xFFFFFFFFFFFFF96F),
                                       extendedFromBits(0x3FFA, 0xAAAAAA884444473E)),
        .fourTerms = extendedPolynomial(
            extendedFromBits(0xBFFD, 0xFFFFFFFFFFFFFFFF), extendedFromBits(0x3FFA, 0xAAAAAAAAAAA9B9AD),
            extendedFromBits(0xBFF5, 0xB60B60B4C13A3733), extendedFromBits(0x3FEF, 0xD00B8C0F465D9116)),
        .twoTermsFromBinade = -19,
        .fourTermsFromBinade = -11};
};

// With a head of 12 bits, the fourth power of that head and its products with the heads of a series are exact.
using Reduction = AngleReduction<12>;

inline Extended80 sineFrom(const SplitValue& r, ExtendedPair series) {
    return roundedTimesOnePlus(r, resplit<11>(series));
}

inline Extended80 cosineFrom(ExtendedPair series) {
    ExtendedPair c = resplit<11>(series);
    const auto [sum, error] = fastTwoSum(1.0L, c.head);
    return sum + (error + c.tail);
}

inline Extended80 quadrantSign(uint32_t quadrant) { return minusOneIf((quadrant & 2) != 0); }

// sin(quadrant * pi/2 + r)
inline Extended80 sineInQuadrant(uint32_t quadrant, const SplitValue& r) {
    const Extended80 value = quadrant % 2 == 0 ? sineFrom(r, constantTable::sine.byTwoChains(r.squared()))
                                               : cosineFrom(constantTable::cosine.byTwoChains(r.squared()));
    return value * quadrantSign(quadrant);
}

inline Extended80 cosineOfSmall(Extended80 x) {
    if (binadeOf(x) >= seriesFromBinade) return constantTable::smallCosine.s(x) + 1;
    if (isSubnormalExt(x)) signalDenormalOperand();
    return isZeroExt(x) ? 1 : inexactExt(1);
}

[[gnu::noinline, gnu::flatten]] inline SineAndCosine bothUnreduced(Extended80 x) {
    if (binadeOf(x) == nonFiniteBinade) return {notANumber(x), notANumber(x)};
    if (binadeOf(x) < constantTable::smallSine.fourTermsFromBinade) {
        return {constantTable::smallSine.oddFunction(x), cosineOfSmall(x)};
    }
    return {x + inOneChain(square(x), constantTable::smallSine.fourTerms) * x,
            inOneChain(square(x), constantTable::smallCosine.fourTerms) + 1};
}

inline Extended80 sinExt(Extended80 x) {
    if (binadeOf(x) < constantTable::reducedFromBinade) return constantTable::smallSine.oddFunction(x);
    if (binadeOf(x) == nonFiniteBinade) return notANumber(x);
    const auto [quadrant, r] = Reduction::of(magnitude(x));
    return sineInQuadrant(quadrant, r) * signFactor(x);
}

inline Extended80 cosExt(Extended80 x) {
    if (binadeOf(x) < constantTable::reducedFromBinade) return cosineOfSmall(x);
    if (binadeOf(x) == nonFiniteBinade) return notANumber(x);
    const auto [quadrant, r] = Reduction::of(magnitude(x));
    return sineInQuadrant(quadrant + 1, r);
}

// sin x and cos x of an angle reduced to quadrant * pi/2 + r, for an x of that sign.
inline SineAndCosine bothReduced(const ReducedAngle& reduced, bool negative) {
    const auto [quadrant, r] = reduced;
    const Extended80 sine = sineFrom(r, constantTable::sine.byOneChain(r.squared()));
    const Extended80 cosine = cosineFrom(constantTable::cosine.byOneChain(r.squared()));
    const bool even = quadrant % 2 == 0;
    return {(even ? sine : cosine) * quadrantSign(negative ? quadrant + 2 : quadrant),
            (even ? cosine : sine) * quadrantSign(quadrant + 1)};
}

inline SineAndCosine sinCosExt(Extended80 x) {
    if (binadeOf(x) < constantTable::reducedFromBinade || binadeOf(x) == nonFiniteBinade) return bothUnreduced(x);
    return bothReduced(Reduction::of(magnitude(x)), signBit(x));
}

// sin y and cos y in two steps, the reduction and the series. Each is one long chain of dependent operations, and
// the processor looks only about a hundred operations ahead: other work that is put between them runs beside them.
// The angle is kept as the binary64 that it is, and its band read from its bits: the unit loads it again where it is
// needed, sooner than it would reload a spilled 80-bit copy.
class Angle {
public:
    explicit Angle(double angle) : y(angle) {
        if (needsReduction()) reduced = Reduction::of(absDoubleExt(y));
    }

    [[nodiscard]] SineAndCosine sinCos() const {
        return needsReduction() ? bothReduced(reduced, signBit(y)) : bothUnreduced(toExtended(y));
    }

private:
    static constexpr double reducedFrom = powerOfTwo<double>(constantTable::reducedFromBinade);

    [[nodiscard]] bool needsReduction() const { return magnitudeBits(y) >= bitsOf(reducedFrom) && isFinite(y); }

    double y;
    ReducedAngle reduced{0, SplitValue({0, 0})};
};

}  // namespace sin_cos

using sin_cos::Angle;
using sin_cos::cosExt;
using sin_cos::sinCosExt;
using sin_cos::sinExt;

}  // namespace qvx::complexfunc
