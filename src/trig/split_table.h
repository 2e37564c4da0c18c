// The sine of a + r, for an angle a from a table of split values and a small rest r = h + c:
//
//   sin(a + r) = sin a + h cos a + (sin h - h) cos a + (cos h - 1) sin a + c (cos a - h sin a)
//
// The first two terms are summed with their rounding errors kept, so the result is rounded essentially once.
// The vector kernels and the scalar cores share the terms; each adds up the small ones in its own order.
#pragma once

#include "trig/tables/sin_cos.h"

namespace qvx::trig {

struct PiOver32Grid : AngleGrid<16, 4> {
    static constexpr const splitSinCosRow<double>* rows = piOver32Table;
};

struct PiOver64Grid : AngleGrid<32, 3> {
    static constexpr const splitSinCosRow<double>* rows = piOver64Table;
};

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
