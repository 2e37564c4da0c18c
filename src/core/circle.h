// Angles as k steps of pi/N and a small rest: the steps, their subtraction, and the symmetries that k selects.
#pragma once

#include "core/formula.h"

namespace qvx {

template <class V>
struct SineAndCosine {
    V sine;
    V cosine;
};

// ---- Steps

// A constant as a sum, the largest part first. Where the leading parts are short, their multiples are exact.
template <Real T, int Count>
struct SumOfParts {
    T parts[Count];

    constexpr T operator[](int i) const { return parts[i]; }

    [[nodiscard]] constexpr SumOfParts scaledBy(T powerOfTwo) const {
        SumOfParts scaled = *this;
        for (T& part : scaled.parts) part *= powerOfTwo;
        return scaled;
    }
};

template <Real T, std::same_as<T>... Rest>
constexpr SumOfParts<T, 1 + sizeof...(Rest)> sumOfParts(T first, Rest... rest) {
    return {{first, rest...}};
}

inline constexpr float twoOverPi32f = 2 * std::numbers::inv_pi_v<float>;
inline constexpr double twoOverPi64f = 2 * std::numbers::inv_pi;

// pi/2 for binary32 arguments, whose k is below 2^13.
inline constexpr auto halfPiInThree32f = sumOfParts(0x3FC90000_f32, 0x39FDA000_f32, 0x33A22169_f32);
inline constexpr auto halfPiInFour32f = sumOfParts(0x3FC90000_f32, 0x39FDA000_f32, 0x33A22000_f32, 0x2C34611A_f32);
inline constexpr auto halfPiInTwo64f = sumOfParts(0x3FF921FB54440000_f64, 0x3D868C234C4C6629_f64);

// pi/2 for binary64 arguments: for k below 2^21, and for k below 2^30.
inline constexpr auto halfPiInThree64f =
    sumOfParts(0x3FF921FB54400000_f64, 0x3DD0B4611A600000_f64, 0x3BA3198A2E037073_f64);
inline constexpr auto halfPiInFour64f =
    sumOfParts(0x3FF921FB40000000_f64, 0x3E74442D00000000_f64, 0x3CF8469880000000_f64, 0x3B78CC51701B839A_f64);

// ---- Reduction

// x - k * step, one part after the other.
template <class V, Real T, int Count>
V subtractSteps(V x, V k, const SumOfParts<T, Count>& step) {
    unrolled<Count>([&](int i) { x = x - k * step[i]; });
    return x;
}

// x - k * step as a head and a correction to it. Taking off the first part is exact.
template <class V>
HeadTail<V> subtractStepsKeepingError(V x, V k, const SumOfParts<double, 3>& step) {
    const auto [head, error] = fastTwoDifference(x - k * step[0], k * step[1]);
    return {head, error - k * step[2]};
}

// ---- The rest

// sin r / r and cos r on [-pi/4, pi/4], in powers of r^2, to binary32 precision.
inline constexpr auto octantSineSeries32f = polynomial(1.0f, 0xBE2AAAA3_f32, 0x3C08839D_f32, 0xB94CA1F0_f32);
inline constexpr auto octantCosineSeries32f = polynomial(1.0f, -0.5f, 0x3D2AAAA5_f32, 0xBAB6061A_f32, 0x37CCF5CE_f32);

// (sin h - h) / h^3 and (cos h - 1) / h^2, in powers of h^2.
inline constexpr auto sineTaylorSeries = polynomial(-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880);
inline constexpr auto cosineTaylorSeries = polynomial(-1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320);

// The angles that a table has rows for, and the terms of the two series that the rest then needs.
template <int StepsPerQuadrant, int SeriesTerms>
struct AngleGrid {
    static constexpr int quarterTurn = StepsPerQuadrant;
    static constexpr int rowMask = 4 * quarterTurn - 1;
    static constexpr double stepsPerUnit = twoOverPi64f * quarterTurn;
    static constexpr auto step = halfPiInThree64f.scaledBy(1.0 / quarterTurn);
    static constexpr auto sineSeries = termsOf<0, SeriesTerms>(sineTaylorSeries);
    static constexpr auto cosineSeries = termsOf<0, SeriesTerms>(cosineTaylorSeries);
};

// sin a = sinHead + sinTail and cos a = cosAnchor + cosRemainder.
// The anchor is the power of two nearest to the cosine, or zero, so products with it are exact.
template <class T>
struct splitSinCosRow {
    T cosRemainder;
    T sinHead;
    T sinTail;
    T cosAnchor;
};

// The table rows of k + turn. Where an earlier stage has left k in memory, its lanes are read from there, unshuffled.
inline std::array<int32_t, 2> rowsAfter(const U64x2& k, int turn, int rowMask) {
    return tabulate<2>([&](int lane) { return static_cast<int32_t>((k[lane] + turn) & rowMask); });
}

// All that depends on the rest h + c alone, and so serves both the sine and the cosine.
template <class V>
struct ExpandedRest {
    V h;
    V c;
    V sineExcess;    // sin h - h
    V cosineExcess;  // cos h - 1
};

template <class Grid, class V>
ExpandedRest<V> expandRest(V h, V c) {
    const V u = square(h);
    return {h, c, (horner(u, Grid::sineSeries) * u) * h, horner(u, Grid::cosineSeries) * u};
}

// ---- Symmetries

// A number whose sign bit is that bit of k, for flipSign.
template <int Bit, class Word>
auto signFromBit(Vec<Word> k) {
    return fromBits(k << (8 * sizeof(Word) - 1 - Bit));
}

// (-1)^k x
template <Real T>
Vec<T> negateIfOdd(Vec<Bits<T>> k, Vec<T> x) {
    return x ^ signFromBit<0>(k);  // no other bit survives the shift
}

template <class Word>
auto isOdd(Vec<Word> k) {
    return signBit(signFromBit<0>(k));
}

// The sine and cosine of k pi/2 + r from those of r, s and c.
// For k mod 4 = 0, 1, 2 and 3 they are (s, c), (c, -s), (-s, -c) and (-c, s).
template <Real T>
SineAndCosine<Vec<T>> turnByQuadrants(Vec<Bits<T>> k, SineAndCosine<Vec<T>> ofRest) {
    const auto [sine, cosine] = swapWhere(isOdd(k), ofRest.sine, ofRest.cosine);
    return {flipSign(sine, signFromBit<1>(k)), flipSign(cosine, signFromBit<1>(k + 1))};
}

}  // namespace qvx
