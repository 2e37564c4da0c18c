// atan x and the angle of a point.
//
// For 0 < u <= v and c = round(128 u / v) / 128,  atan(u/v) = atan c + atan q  with  q = (u - c v) / (v + c u).
// A table holds atan c, already carried into each octant of the upper half plane.
#pragma once

#include "complexfunc/extended/series.h"
#include "complexfunc/tables/extended_atan.h"

namespace qvx::complexfunc {
namespace arctangent {

struct constantTable {
    static constexpr ExtendedConstant threeQuartersPi = extendedFromBits(0x4000, 0x96CBE3F9990E91A8);

    // Indices in atanAngleTable.
    static constexpr int stepsPerOctant = 128;
    static constexpr int rightAngle = 2 * stepsPerOctant;
    static constexpr int straightAngle = 4 * stepsPerOctant;

    // A ratio of up to this many binades goes by the table.
    static constexpr int tableBinades = 12;
    // Two coordinates beyond 2^8192 or 2^-8192 are scaled by that much, to keep their products within the format.
    static constexpr int extremeBinade = 8192;

    // atan q / q - 1 in powers of q^2, for |q| below 2^-7, 2^-11 and 2^-15
    static constexpr auto fourTerms =
        extendedPolynomial(extendedFromBits(0xBFFD, 0xAAAAAAAAAAAAAA90), extendedFromBits(0x3FFC, 0xCCCCCCCCCC9BA8E3),
                           extendedFromBits(0xBFFC, 0x9249247C9586E873), extendedFromBits(0x3FFB, 0xE38521D9D93223AC));
    static constexpr auto twoTerms =
        extendedPolynomial(extendedFromBits(0xBFFD, 0xAAAAAAAAAAAA5CAB), extendedFromBits(0x3FFC, 0xCCCCCBBA83A9592E));
    static constexpr ExtendedConstant oneTerm = extendedFromBits(0xBFFD, 0xAAAAAAAAA2AAAAAB);
};

// atan q - q, by each of the three.
inline Extended80 excessByFourTerms(Extended80 q, Extended80 qSquared) {
    return q * seriesInHalves(qSquared, constantTable::fourTerms);
}
inline Extended80 excessByTwoTerms(Extended80 q) { return q * square(q) * horner(square(q), constantTable::twoTerms); }
inline Extended80 excessByOneTerm(Extended80 q) { return ((constantTable::oneTerm * q) * q) * q; }

inline Extended80 atanOfSmall(Extended80 q) { return q + excessByFourTerms(q, square(q)); }

inline Extended80 plusTableAngle(Extended80 small, int index) {
    return (small + atanAngleTable[index].tail) + atanAngleTable[index].head;
}

// ---- One argument

// The table's angle, plus atan(numerator / denominator).
inline Extended80 atanByTable(int index, ExtendedPair numerator, ExtendedPair denominator) {
    SplitValue r = reciprocalOf<16>(denominator);
    SplitValue q({r.head * numerator.head, numerator.tail * r.value + numerator.head * r.tail});
    const Extended80 low = excessByFourTerms(q.value, square(q.value)) + q.tail;
    const auto [head, tail] = atanAngleTable[index];
    const Extended80 sum = splitLeading<32>(head + q.head).head;
    return sum + ((q.head + (head - sum)) + (low + tail));
}

inline Extended80 atanOfModerate(Extended80 a) {
    const auto [head, tail] = splitLeading<16>(a);
    const Extended80 steps =
        nearestInteger(a < 1 ? constantTable::stepsPerOctant * a : constantTable::stepsPerOctant / a);
    const int n = static_cast<int>(steps);
    const Extended80 c = steps * (1.0 / constantTable::stepsPerOctant);
    if (a < 1) return atanByTable(n, splitLeading<16>(a - c), {1 + c * head, c * tail});

    const Extended80 denominatorHead = splitLeading<16>(head + c).head;
    return atanByTable(constantTable::rightAngle - n, {c * head - 1, c * tail},
                       {denominatorHead, tail + (c - (denominatorHead - head))});
}

// pi/2 + atan(-1/a)
inline Extended80 atanOfLarge(Extended80 a) {
    const int binade = binadeOf(a);
    if (binade >= 65) return inexactExt(halfPiExt);
    const Extended80 q = -1 / a;
    const Extended80 angle = binade < 15 ? q + excessByTwoTerms(q) : binade < 25 ? q + excessByOneTerm(q) : q;
    return plusTableAngle(angle, constantTable::rightAngle);
}

// ---- Two arguments. The angles are those of (x, |y|).

// The angle is measured from the nearest half axis, given by its index, in the direction of growing or falling index.
inline Extended80 angleByTable(Extended80 u, Extended80 v, int axis, bool falling) {
    const Extended80 steps = nearestInteger(constantTable::stepsPerOctant * u / v);
    const int n = static_cast<int>(steps);
    const Extended80 c = steps * (1.0 / constantTable::stepsPerOctant);
    const auto [uHead, uTail] = splitLeading<16>(u);
    const auto [vHead, vTail] = splitLeading<16>(v);
    ExtendedPair numerator{uHead - c * vHead, uTail - c * vTail};
    SplitValue r = reciprocalOf<16>({vHead + c * uHead, vTail + c * uTail});

    SplitValue q({r.head * numerator.head, r.head * numerator.tail + r.tail * sumOf(numerator)});
    const Extended80 low = excessByFourTerms(q.value, q.squared().value) + q.tail;

    const Extended80 direction = minusOneIf(falling);
    const auto [head, tail] = atanAngleTable[axis + (falling ? -n : n)];
    const auto [sum, error] = fastTwoSum<Extended80>(head, direction * q.head);
    return sum + (error + (direction * low + tail));
}

// Here the quotient is nearly the result, so it is needed to more than 64 bits.
inline Extended80 angleNearZero(Extended80 u, Extended80 v) {
    SplitValue r = reciprocalOf<32>(splitLeading<32>(v));
    const auto [uHead, uTail] = splitLeading<32>(u);
    const Extended80 q = u / v;
    return r.head * uHead + ((r.head * uTail + u * r.tail) + excessByFourTerms(q, square(q)));
}

// For a ratio u/v too small for the table.
[[gnu::noinline, gnu::flatten]] inline Extended80 angleNearAxis(Extended80 u, Extended80 v, int axis, bool falling,
                                                                int binadesApart) {
    if (binadesApart <= -seriesFromBinade) {
        return axis == 0 ? angleNearZero(u, v) : plusTableAngle(minusOneIf(falling) * atanOfSmall(u / v), axis);
    }
    if (axis != 0) return inexactExt(axis == constantTable::rightAngle ? halfPiExt : piExt);
    const Extended80 q = u / v;
    keepFlagsOf(binadeOf(q) == zeroOrSubnormalBinade ? underflowExt() : inexactExt(1));
    return q;
}

// For finite, nonzero coordinates: b = |y|, a = |x|, and whether x is negative.
inline Extended80 angleOf(Extended80 b, Extended80 a, bool left, int binadesApart) {
    const bool steep = a <= b;
    const int axis = steep ? constantTable::rightAngle : left ? constantTable::straightAngle : 0;
    const bool falling = steep != left;
    const Extended80 u = steep ? a : b;
    const Extended80 v = steep ? b : a;

    if (binadesApart > constantTable::tableBinades) [[unlikely]] {
        return angleNearAxis(u, v, axis, falling, binadesApart);
    }
    return angleByTable(u, v, axis, falling);
}

// Where a coordinate is zero or infinite.
inline Extended80 limitAngle(Extended80 y, Extended80 x) {
    if (isSubnormalExt(x) || isSubnormalExt(y)) signalDenormalOperand();
    const bool infiniteX = binadeOf(x) == nonFiniteBinade;
    const bool infiniteY = binadeOf(y) == nonFiniteBinade;
    if (infiniteX && infiniteY) return inexactExt(signBit(x) ? constantTable::threeQuartersPi : quarterPiExt);
    if (infiniteX || isZeroExt(y)) return signBit(x) ? inexactExt(piExt) : 0;
    return inexactExt(halfPiExt);
}

inline int distance(int first, int second) { return first < second ? second - first : first - second; }

[[gnu::cold, gnu::noinline]] inline Extended80 atan2OfExtreme(Extended80 y, Extended80 x) {
    if (isNaNExt(x) || isNaNExt(y)) return x * y;
    if (isZeroExt(x) || isZeroExt(y) || binadeOf(x) == nonFiniteBinade || binadeOf(y) == nonFiniteBinade) {
        return limitAngle(y, x) * signFactor(y);
    }
    constexpr int extreme = constantTable::extremeBinade;
    const bool bothSmall = binadeOf(x) <= -extreme && binadeOf(y) <= -extreme;
    const bool bothLarge = binadeOf(x) >= extreme && binadeOf(y) >= extreme;
    const Extended80 scale = powerOfTwoExt(bothSmall ? extreme : bothLarge ? -extreme : 0);
    x *= scale;
    y *= scale;
    return angleOf(magnitude(y), magnitude(x), signBit(x), distance(binadeOf(x), binadeOf(y))) * signFactor(y);
}

inline bool isExtreme(int binade) { return distance(binade, 0) >= constantTable::extremeBinade; }

// ---- The functions

inline Extended80 atanExt(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < seriesFromBinade) return firstTermOnly(x);
    if (binade < -18) return x + excessByOneTerm(x);
    if (binade < -12) return x + excessByTwoTerms(x);
    if (binade < -7) return atanOfSmall(x);
    if (binade < 11) return atanOfModerate(magnitude(x)) * signFactor(x);
    return isNaNExt(x) ? quiet(x) : atanOfLarge(magnitude(x)) * signFactor(x);
}

// The bits of each coordinate are stored once, for both its binade and its sign.
inline Extended80 atan2Ext(Extended80 y, Extended80 x) {
    const uint16_t xSignAndExponent = bitsOf(x).signAndExponent;
    const uint16_t ySignAndExponent = bitsOf(y).signAndExponent;
    const int xBinade = (xSignAndExponent & 0x7FFF) - extendedBias;
    const bool left = xSignAndExponent > 0x7FFF;
    const int yBinade = (ySignAndExponent & 0x7FFF) - extendedBias;
    const bool below = ySignAndExponent > 0x7FFF;
    if (isExtreme(xBinade) || isExtreme(yBinade)) return atan2OfExtreme(y, x);
    return angleOf(magnitude(y), magnitude(x), left, distance(xBinade, yBinade)) * minusOneIf(below);
}

// binadeOf(toExtended(v)) for a finite, nonzero binary64, read from its bits. A subnormal v is its bits times 2^-1074.
inline int binadeOfFinite(double v) {
    constexpr int leastBinade = 1 - exponentBias<double> - fractionBits<double>;
    const int field = exponentField(v);
    if (field != 0) return field - exponentBias<double>;
    return std::bit_width(magnitudeBits(v)) - 1 + leastBinade;
}

// The same for binary64 coordinates, whose binades and signs are read from their bits: their 80-bit values are not
// stored to be looked at.
inline Extended80 atan2DoubleExt(double y, double x) {
    if (!isFinite(x) || !isFinite(y) || isZero(x) || isZero(y)) return atan2OfExtreme(toExtended(y), toExtended(x));
    return angleOf(absDoubleExt(y), absDoubleExt(x), signBit(x), distance(binadeOfFinite(x), binadeOfFinite(y))) *
           minusOneIf(signBit(y));
}

}  // namespace arctangent

using arctangent::atan2DoubleExt;
using arctangent::atan2Ext;
using arctangent::atanExt;

}  // namespace qvx::complexfunc
