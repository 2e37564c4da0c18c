// The kernels of SinCos and CIS, which differ only in where the two results go and in whether they warn.
// The method supplies Guard, Loop, blockRangeTest, and sineAndCosine(x) for the fast path.
#pragma once

#include "trig/element_routines.h"

namespace qvx::trig {

template <Real T, class Method>
struct SinCos : Method {
    static ResultPair<Vec<T>> fastPath(Vec<T> x) {
        const auto [sine, cosine] = Method::sineAndCosine(x);
        return {sine, cosine};
    }

    static Outcome<ResultPair<T>> elementPath(T x) { return sinCosElement(x); }
};

template <Real T, class Method>
struct Cis : Method {
    static ComplexLanes<Vec<T>> fastPath(Vec<T> x) {
        const auto [sine, cosine] = Method::sineAndCosine(x);
        return {.re = cosine, .im = sine};
    }

    static auto elementPath(T x) {
        const auto [sine, cosine] = sinCosElement(x).value;
        return ComplexOf<T>{.re = cosine, .im = sine};
    }
};

}  // namespace qvx::trig
