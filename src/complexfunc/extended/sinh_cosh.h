// sinh x and cosh x: by their series below 1/2, and from there as (e^a -+ e^-a) / 2 with a = |x|.
#pragma once

#include "complexfunc/extended/exp_table_step.h"

namespace qvx::complexfunc {
namespace sinh_cosh {

// A binade limit n stands for |x| >= 2^n, so -5 means 1/32 and -1 means 1/2.
struct constantTable {
    // The cubic term of sinh is about x^2 / 6 of x: some 2^-12.6 at 1/32, but 1/24 at 1/2. Its own
    // rounding matters more and more from here on, so x is split into head and tail.
    static constexpr int splitFromBinade = -5;
    static constexpr int tableFromBinade = -1;
    static constexpr Extended80 oneSidedFrom = 26.166015625;  // e^-a is below 2^-75 e^a
    // At this argument e^a / 2 reaches 2^16384, the first power of two beyond the 80-bit format.
    static constexpr ExtendedConstant largestArgument = extendedFromBits(0x400C, 0xB174DDC031AEC0E9);  // 16385 ln 2

    // sinh x = x + x^3 (sixthHead + sinhRest(x^2))
    static constexpr Extended80 sixthHead = extendedFromBits(0x3FFC, 0xAAAA000000000000);
    // The first coefficient is the part of 1/6 that sixthHead leaves out, so the two can only
    // change together. The next is close to 1/120.
    static constexpr auto sinhRest =
        extendedPolynomial(extendedFromBits(0x3FEC, 0xAAAAAAAAAAAAAA64), extendedFromBits(0x3FF8, 0x8888888888888889),
                           extendedFromBits(0x3FF2, 0xD00D00D00D00CC9E), extendedFromBits(0x3FEC, 0xB8EF1D2AB642AE79),
                           extendedFromBits(0x3FE5, 0xD7322B3F8C663D3E), extendedFromBits(0x3FDE, 0xB09230DB5A5128AC),
                           extendedFromBits(0x3FD6, 0xD73EFE3CA397915D), extendedFromBits(0x3FCE, 0xCB834B6DA4A406B9));
    // cosh x = 1 + x^2 / 2 + x^4 (twentyFourthHead + coshRest(x^2))
    static constexpr Extended80 twentyFourthHead = extendedFromBits(0x3FFA, 0xAAAA000000000000);
    // Here too the first coefficient completes twentyFourthHead to 1/24, and the next is close to
    // 1/720.
    static constexpr auto coshRest =
        extendedPolynomial(extendedFromBits(0x3FEA, 0xAAAAAAAAAAAB3FAE), extendedFromBits(0x3FF5, 0xB60B60B60B60B42D),
                           extendedFromBits(0x3FEF, 0xD00D00D00D07750D), extendedFromBits(0x3FE9, 0x93F27DBBB69FD6A6),
                           extendedFromBits(0x3FE2, 0x8F76C7A664AF780D), extendedFromBits(0x3FDA, 0xC9CB26C901C2C2BA),
                           extendedFromBits(0x3FD2, 0xD8269151B0870AD8));

    static constexpr ShortSeries smallSinh{
        .oneTerm = extendedFromBits(0x3FFC, 0xAAAAAAAAAD555555),
        .twoTerms = extendedPolynomial(extendedFromBits(0x3FFC, 0xAAAAAAAAAAAA7333),
                                       extendedFromBits(0x3FF8, 0x888888EA0EA1072E)),
        .fourTerms = extendedPolynomial(
            extendedFromBits(0x3FFC, 0xAAAAAAAAAAAAAAAB), extendedFromBits(0x3FF8, 0x888888888888DC98),
            extendedFromBits(0x3FF2, 0xD00D00CF21A11946), extendedFromBits(0x3FEC, 0xB8F02A2A23C7C93B)),
        .twoTermsFromBinade = -17,
        .fourTermsFromBinade = -10};
    // These fits give cosh x - 1, and the callers add the 1 last.
    static constexpr ShortSeries smallCosh{
        .oneTerm = extendedFromBits(0x3FFE, 0x8000000000D55555),
        .twoTerms = extendedPolynomial(extendedFromBits(0x3FFD, 0xFFFFFFFFFFFFF3DE),
                                       extendedFromBits(0x3FFA, 0xAAAAAAD55555596E)),
        .fourTerms = extendedPolynomial(
            extendedFromBits(0x3FFD, 0xFFFFFFFFFFFFFFFB), extendedFromBits(0x3FFA, 0xAAAAAAAAAAAD1B8E),
            extendedFromBits(0x3FF5, 0xB60B60B3E37461B8), extendedFromBits(0x3FEF, 0xD00ECF278BD8E035)),
        .twoTermsFromBinade = -18,
        .fourTermsFromBinade = -11};
};

// ---- Below 2^-5

inline Extended80 coshOfSmall(Extended80 x) {
    // For a tiny x, adding |x| to 1 lets the current rounding mode decide the result, and a zero
    // gives exactly 1. With the sign left on, rounding downward could give a value below 1, which
    // cosh never takes.
    return (binadeOf(x) < seriesFromBinade ? magnitude(x) : constantTable::smallCosh.s(x)) + 1;
}

// Both functions change their fit where cosh does.
[[gnu::noinline, gnu::flatten]] inline SineAndCosine bothOfSmall(Extended80 x) {
    constexpr const ShortSeries& sinh = constantTable::smallSinh;
    constexpr const ShortSeries& cosh = constantTable::smallCosh;
    const int binade = binadeOf(x);
    if (binade < seriesFromBinade) return {firstTermOnly(x), coshOfSmall(x)};

    const Extended80 z = square(x);
    const auto results = [x](Extended80 s, Extended80 c) { return SineAndCosine{x + s * x, c + 1}; };
    // In binades -18 and -11 sinh therefore takes a longer fit than in sinhExt, whose own limits
    // are -17 and -10. The last bits of the two results may differ there.
    if (binade < cosh.twoTermsFromBinade) return results(sinh.oneTerm * z, cosh.oneTerm * z);
    if (binade < cosh.fourTermsFromBinade) return results(inOneChain(z, sinh.twoTerms), inOneChain(z, cosh.twoTerms));
    return results(inOneChain(z, sinh.fourTerms), inOneChain(z, cosh.fourTerms));
}

// ---- Below 1/2. `rest` is x^2 times the function's remaining series.

inline SplitValue splitArgument(Extended80 x) { return {x, splitAtPlace<-15>(x)}; }

// Expands x + x^3 / 6 over the heads and tails of x and x^2. The head of x has about 14 bits and
// sixthHead has 15, so the cubic product of heads needs about 57 bits and is exact. fastTwoSum
// then recovers the error of adding it to x.head, which must come first as the larger operand.
inline Extended80 sinhBySeries(const SplitValue& x, Extended80 rest) {
    SplitValue z = x.squared();
    const Extended80 cubicHead = constantTable::sixthHead * z.head;
    const Extended80 low = (z.tail * constantTable::sixthHead + rest) * x.value + x.tail * cubicHead;
    const auto [sum, error] = fastTwoSum(x.head, cubicHead * x.head);
    return sum + ((x.tail + low) + error);
}

// Everything but head + 1 is summed first, from small to large, so that the last addition makes
// nearly all of the rounding error. The quartic may itself be rounded, but it stays below 2^-8,
// which keeps that error below 2^-72.
inline Extended80 coshBySeries(const SplitValue& x, Extended80 rest) {
    constexpr Extended80 c = constantTable::twentyFourthHead;
    SplitValue z = x.squared();
    const Extended80 low = ((rest + c * z.tail) * square(x.value) + z.tail * (c * z.head)) + 0.5 * z.tail;
    const Extended80 quartic = c * z.head * z.head;
    // A multiple of 2^-15 can be added to 1 exactly. For x = 0.25, in units of 2^-15, half the
    // square is 1024 and the quartic about 5.33, so head is 1029 and the next line carries on the
    // remaining 0.33.
    const Extended80 head = splitAtPlace<-15>(quartic + 0.5 * z.head).head;
    return ((quartic + (0.5 * z.head - head)) + low) + (head + 1);
}

// ---- From 1/2 up

// e^r = 1 + head + even + odd, and e^-r = 1 - head + even - odd.
struct ExpOfRemainder {
    Extended80 head;
    Extended80 even;
    Extended80 odd;

    // The series p stands for e^r = 1 + r + r^2 p(r). Its terms are parted by the parity of their
    // power of r, and r.tail joins the odd ones, so one evaluation serves both e^r and e^-r.
    explicit ExpOfRemainder(const ExpTableStep& step) {
        constexpr auto& series = ExpTableStep::constantTable::series;
        SplitValue r = step.withHead(step.rounded());
        const Extended80 z = square(r.value);
        head = r.head;
        even = inOneChain(z, evenTerms(series));
        odd = r.tail + r.value * inOneChain(z, oddTerms(series));
    }
};

// scale * power * (1 + rHead + p)
inline ExtendedPair oneSide(HeadTail<double> power, Extended80 rHead, Extended80 p, Extended80 scale) {
    const Extended80 head = power.head;
    const Extended80 tail = power.tail;
    // The error is exact only while |rHead| is below 1, which keeps the first operand the larger.
    const auto [sum, error] = fastTwoSum(head, head * rHead);
    return {sum * scale, ((error + tail) + (tail * rHead + (tail + head) * p)) * scale};
}

// The order of the arguments matters to fastTwoSum. From a = 1/2 up, e^a is at least e times e^-a,
// so the rising side belongs first, also when the falling one is negated.
inline Extended80 add(ExtendedPair larger, ExtendedPair smaller) {
    const auto [sum, error] = fastTwoSum(larger.head, smaller.head);
    return sum + ((larger.tail + smaller.tail) + error);
}

// e^a / 2. The scale is applied as two factors, since 2^m may be too large for the format.
[[gnu::noinline, gnu::flatten]] inline Extended80 halfExp(Extended80 a) {
    // A NaN would pass this test, so bothByTable has to filter it out beforehand.
    if (a > constantTable::largestArgument) return overflowExt();
    ExpTableStep step(a);
    ExpOfRemainder r(step);
    const auto [head, tail] = step.combine(r.head, r.even + r.odd);
    // The exponents -33 and +32 add up to m - 1, where the -1 does the halving. With m = 16385 a
    // single factor would be 2^16384, which the format cannot hold.
    const Extended80 scale = powerOfTwoExt(step.m() - 33);
    return (head * scale) * 0x1p32 + (tail * scale) * 0x1p32;
}

// For a finite a = |x|, with the sign of x as a factor.
inline SineAndCosine bothOfMagnitude(Extended80 a, Extended80 sign) {
    // From here e^-a is far below half a unit in the last place of e^a, so sinh and cosh differ
    // only in sign.
    if (a >= constantTable::oneSidedFrom) {
        const Extended80 cosh = halfExp(a);
        return {cosh * sign, cosh};
    }
    ExpTableStep step(a);
    ExpOfRemainder r(step);
    // Below oneSidedFrom m stays near 38 at most, so both scales fit a float. For a = 1/2 the
    // sides are about 0.824 and 0.303: sinh is 0.521 and cosh 1.128, with little cancellation.
    ExtendedPair rising = oneSide(step.power(), r.head, r.even + r.odd, powerOfTwo<float>(step.m() - 1));
    ExtendedPair falling = oneSide(step.inversePower(), -r.head, r.even - r.odd, powerOfTwo<float>(-step.m() - 1));
    return {add(rising, {-falling.head, -falling.tail}) * sign, add(rising, falling)};
}

inline SineAndCosine bothByTable(Extended80 x) {
    // The magnitude makes cosh of minus infinity positive, while a NaN is passed on in both
    // results.
    if (binadeOf(x) == nonFiniteBinade) return {quiet(x), isNaNExt(x) ? quiet(x) : magnitude(x)};
    return bothOfMagnitude(magnitude(x), signFactor(x));
}

// ---- The functions

inline Extended80 sinhExt(Extended80 x) {
    // Infinities and NaNs have the highest binade, so this test must come first to send them to
    // bothByTable.
    if (binadeOf(x) >= constantTable::tableFromBinade) return bothByTable(x).sine;
    if (binadeOf(x) < constantTable::splitFromBinade) return constantTable::smallSinh.oddFunction(x);
    return sinhBySeries(splitArgument(x), seriesInHalves(square(x), constantTable::sinhRest));
}

inline Extended80 coshExt(Extended80 x) {
    if (binadeOf(x) >= constantTable::tableFromBinade) return bothByTable(x).cosine;
    if (binadeOf(x) < constantTable::splitFromBinade) return coshOfSmall(x);
    return coshBySeries(splitArgument(x), seriesInHalves(square(x), constantTable::coshRest));
}

// The two chains do not depend on each other, so they can overlap in the processor. The single
// functions get their overlap by splitting one series in halves.
inline SineAndCosine bothBySeries(Extended80 x) {
    SplitValue parts = splitArgument(x);
    return {sinhBySeries(parts, inOneChain(square(x), constantTable::sinhRest)),
            coshBySeries(parts, inOneChain(square(x), constantTable::coshRest))};
}

inline SineAndCosine sinhCoshExt(Extended80 x) {
    if (binadeOf(x) >= constantTable::tableFromBinade) return bothByTable(x);
    if (binadeOf(x) < constantTable::splitFromBinade) return bothOfSmall(x);
    return bothBySeries(x);
}

// The same of a binary64, whose band and sign are read from its bits: the 80-bit value is not stored to be looked at.
inline SineAndCosine sinhCoshDoubleExt(double v) {
    const Extended80 x = toExtended(v);
    // This must precede the comparisons: the bits of an infinity or a NaN exceed those of every
    // finite value and would lead to bothOfMagnitude, which needs a finite a.
    if (!isFinite(v)) return bothByTable(x);
    // Without the sign, the bits of binary64 values order as integers just as the values do.
    if (magnitudeBits(v) >= bitsOf(powerOfTwo<double>(constantTable::tableFromBinade))) {
        return bothOfMagnitude(magnitude(x), minusOneIf(signBit(v)));
    }
    if (magnitudeBits(v) < bitsOf(powerOfTwo<double>(constantTable::splitFromBinade))) return bothOfSmall(x);
    return bothBySeries(x);
}

}  // namespace sinh_cosh

using sinh_cosh::coshExt;
using sinh_cosh::sinhCoshDoubleExt;
using sinh_cosh::sinhCoshExt;
using sinh_cosh::sinhExt;

}  // namespace qvx::complexfunc
