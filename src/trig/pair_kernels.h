// The kernels of SinCos and CIS, which differ only in where the two results go and in whether they warn.
// The method supplies Guard, Loop, blockRangeTest, and the two stages reduce(x) and sineAndCosine(reduction, x).
#pragma once

#include "core/staged_loop.h"
#include "trig/element_routines.h"

namespace qvx::trig {

template <Real T, class Method>
struct SinCos : Method {
    static ResultPair<Vec<T>> results(const typename Method::Reduction& reduction, Vec<T> x) {
        const auto [sine, cosine] = Method::sineAndCosine(reduction, x);
        return {sine, cosine};
    }

    using Stages = Pipeline<Method::reduce, results>;
    static ResultPair<Vec<T>> fastPath(Vec<T> x) { return Stages::inTurn(x); }

    static Outcome<ResultPair<T>> elementPath(T x) { return sinCosElement(x); }
};

template <Real T, class Method>
struct Cis : Method {
    static ComplexLanes<Vec<T>> results(const typename Method::Reduction& reduction, Vec<T> x) {
        const auto [sine, cosine] = Method::sineAndCosine(reduction, x);
        return {.re = cosine, .im = sine};
    }

    using Stages = Pipeline<Method::reduce, results>;
    static ComplexLanes<Vec<T>> fastPath(Vec<T> x) { return Stages::inTurn(x); }

    static auto elementPath(T x) {
        const auto [sine, cosine] = sinCosElement(x).value;
        return ComplexOf<T>{.re = cosine, .im = sine};
    }
};

}  // namespace qvx::trig
