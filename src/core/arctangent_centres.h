// The arc tangent of t >= 0 from that of a centre c near it, for Atan, Atan2 and the argument of complex Ln:
//     atan t = atan c + atan v,  v = (t - c) / (1 + c t).
// The last centre is infinity, where v = -1/t. That is the same formula with c = 1 and the t and the 1 left out.
#pragma once

#include "core/formula.h"

namespace qvx {

// atan c = head + tail
template <class V>
struct ArctangentCentre {
    V c;
    V head;
    V tail;
};

// The centre that follows the last boundary passed. The boundaries rise, so whatever passes one has passed those
// before.
template <std::size_t Count>
ArctangentCentre<F32x4> centreOf(const ArctangentCentre<float> (&centres)[Count + 1],
                                 const std::array<Mask32x4, Count>& passed) {
    // Four lanes are quicker served by masks than by a lookup: each boundary flips the bits that change at it.
    const auto column = [&](float ArctangentCentre<float>::*field) {
        U32x4 bits = bitsOf(centres[0].*field);
        unrolled<Count>([&](int i) {
            bits = bits ^ (U32x4(bitsOf(centres[i].*field) ^ bitsOf(centres[i + 1].*field)) & passed[i]);
        });
        return fromBits(bits);
    };
    using Row = ArctangentCentre<float>;
    return {column(&Row::c), column(&Row::head), column(&Row::tail)};
}

// The angle of the point (width, height) of the first quadrant, in class A24. v is formed in binary64, and carried on
// in two parts.
struct FirstQuadrantAngle {
    struct constantTable {
        static constexpr float boundaries[] = {0.375f, 0.72f, 1.75f, 2.6875f};
        static constexpr ArctangentCentre<float> centres[] = {
            {0.0f, 0.0f, 0.0f},
            {0.5f, 0x3EED6338_f32, 0x31AC3768_f32},
            {1.0f, 0x3F490FD8_f32, 0x34288858_f32},
            {2.0f, 0x3F8DB710_f32, 0xB4DA2880_f32},
            {1.0f, 0x3FC90FD8_f32, 0x34A88858_f32},
        };
        static constexpr HeadTail<float> pi{0x40490FE0_f32, 0xB5ABBBD3_f32};
        static constexpr uint64_t binary32Mask = 0xFFFFFFFFE0000000;
        // (atan v - v) / v^3
        static constexpr auto series = polynomial(0xBEAAAA6C_f32, 0x3E4CAA3B_f32, 0xBE0F4E4E_f32, 0x3DAE1329_f32);
    };

    // The angle is ((higherTerms + tail) + vHead) + centreHead.
    struct Terms {
        F32x4 higherTerms;
        F32x4 tail;
        F32x4 vHead;
        F32x4 centreHead;
    };

    // The height of a boundary at that width, in the order of bit patterns.
    static I32x4 boundary(int i, F32x4 width) { return asSigned(bitsOf(width * constantTable::boundaries[i])); }

    // The steps to those terms, which can be stages of a loop: v as a fraction, then v in two parts.
    struct Fraction {
        F32x4 numerator;
        F32x4 denominator;
        HeadTail<F32x4> centreAngle;
    };
    struct Quotient {
        HeadTail<F32x4> v;
        HeadTail<F32x4> centreAngle;
    };

    // On the last boundary either centre will do, so the caller says which lanes take the infinite one.
    static Fraction fractionAt(F32x4 height, F32x4 width, Mask32x4 infinite) {
        const auto reaches = [&](int i) { return asSigned(bitsOf(height)) >= boundary(i, width); };
        const auto [c, head, tail] =
            centreOf(constantTable::centres, std::array{reaches(0), reaches(1), reaches(2), infinite});
        return {unless(infinite, height) - width * c, unless(infinite, width) + height * c, {head, tail}};
    }

    static Quotient quotientOf(const Fraction& v) { return {divide(v.numerator, v.denominator), v.centreAngle}; }

    static Terms termsFrom(const Quotient& quotient) {
        const auto [v, centreAngle] = quotient;
        return {seriesInHalves(square(v.head), constantTable::series) * v.head, v.tail + centreAngle.tail, v.head,
                centreAngle.head};
    }

private:
    // With the estimate r and e = 1 - r * denominator, the reciprocal is r (1 + e^2)(1 + e), to within e^4.
    static HeadTail<F32x4> divide(F32x4 numerator, F32x4 denominator) {
        const F32x4 estimate = reciprocalEstimate(denominator);
        const auto quotient = [&](auto widen) {
            const F64x2 r = widen(estimate);
            const F64x2 d = r * widen(denominator);
            const F64x2 reciprocal = ((square(d) + ((2.0 - d) - d)) * (2.0 - d)) * r;
            return splitByMask(reciprocal * widen(numerator), constantTable::binary32Mask);
        };
        const HeadTail<F64x2> low = quotient(widenLow);
        const HeadTail<F64x2> high = quotient(widenHigh);
        return {narrow(low.head, high.head), narrow(low.tail, high.tail)};
    }
};

}  // namespace qvx
