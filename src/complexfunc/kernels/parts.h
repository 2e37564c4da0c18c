// What the scalar complex kernels share: the parts of arguments and results, and the quarter turn.
#pragma once

#include "complexfunc/extended/extended.h"
#include "complexfunc/kernels/kernels.h"
#include "complexfunc/kernels/narrowing.h"
#include "core/formula.h"

namespace qvx::complexfunc {

inline constexpr double pi64 = std::numbers::pi;
inline constexpr double halfPi64 = pi64 / 2;
inline constexpr double quarterPi64 = pi64 / 4;
inline constexpr double threeQuartersPi64 = 0x4002D97C7F3321D2_f64;

// Parts are classified by their bits: an SSE comparison would follow denormals-are-zero.
inline bool isFiniteNonzero(double x) { return isFinite(x) && !isZero(x); }
inline bool isBelow(double x, double bound) { return magnitudeBits(x) < bitsOf(bound); }

inline double rounded(Extended80 x) { return roundTo<double>(x); }
inline Complex64fc rounded(Extended80 re, Extended80 im) { return {rounded(re), rounded(im)}; }

// A NaN made quiet, as the x87 unit does it.
inline double propagated(double nan) { return rounded(square(toExtended(nan))); }

// first if it is a NaN, and otherwise second, chosen before either reaches the x87 unit: a choice made there would load
// both, and a subnormal one would raise the denormal flag.
inline double nanOf(double first, double second) { return inSseRegister(isNaN(first) ? first : second); }

// For an argument with a NaN part: each result part is the NaN in its own place, or else the other one.
inline Complex64fc bothNaN(double x, double y) { return {propagated(nanOf(x, y)), propagated(nanOf(y, x))}; }

// A constant that stands for a value close to it.
inline double inexact(double constant) {
    keepFlagsOf(toExtended(constant) + smallestNormal<double>);
    return constant;
}

// -x, but a NaN keeps its sign.
inline double negated(double x) { return isNaN(x) ? x : loadableNegation(x); }

// -i f(iz), which turns sinh, tanh and their inverses into their circular twins.
template <ScalarComplexKernel& hyperbolic>
Complex64fc circularTwin(double x, double y) {
    const auto [u, v] = hyperbolic(negated(y), x);
    return {v, negated(u)};
}

// sin y as a factor. A subnormal y is its own sine, and exact.
inline Extended80 sineFactor(double y) { return isSubnormal(y) ? toExtended(y) : sinExt(toExtended(y)); }

}  // namespace qvx::complexfunc
