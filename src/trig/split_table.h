// The sine of a + r, for an angle a from a table of split values and a small rest r = h + c:
//
//   sin(a + r) = sin a + h cos a + (sin h - h) cos a + (cos h - 1) sin a + c (cos a - h sin a)
//
// The first two terms are summed with their rounding errors kept, so the result is rounded essentially once.
// The vector kernels and the scalar cores share the terms; each adds up the small ones in its own order.
#pragma once

#include "trig/tables/sin_cos.h"

namespace qvx::trig {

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

struct PiOver32Grid : AngleGrid<16, 4> {
    static constexpr const splitSinCosRow<double>* rows = piOver32Table;
};

struct PiOver64Grid : AngleGrid<32, 3> {
    static constexpr const splitSinCosRow<double>* rows = piOver64Table;
};

// All that depends on the rest alone, and so serves both the sine and the cosine.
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

template <class V>
struct SineTerms {
    V leading;         // sin a + h cos a, rounded twice
    V anchorError;     // the first of those rounding errors
    V remainderError;  // the second
    V correction;      // the term of c, and the tail of sin a
    V sineTerm;        // (sin h - h) cos a
    V cosineTerm;      // (cos h - 1) sin a
};

template <class V>
SineTerms<V> sineTerms(const splitSinCosRow<V>& a, const ExpandedRest<V>& r) {
    const V cosine = a.cosAnchor + a.cosRemainder;
    const auto withAnchor = fastTwoSum(a.sinHead, a.cosAnchor * r.h);
    const auto withRemainder = fastTwoSum(withAnchor.head, a.cosRemainder * r.h);
    return {.leading = withRemainder.head,
            .anchorError = withAnchor.tail,
            .remainderError = withRemainder.tail,
            .correction = (cosine - a.sinHead * r.h) * r.c + a.sinTail,
            .sineTerm = r.sineExcess * cosine,
            .cosineTerm = r.cosineExcess * a.sinHead};
}

}  // namespace qvx::trig
