// From an estimate y of 1/sqrt(x) to roots in full precision, by multiplications alone.
#pragma once

#include "core/formula.h"

namespace qvx {

// ---- By a series: with e = x y^2 - 1, 1/sqrt(x) = y (1 + e)^(-1/2) = y (1 + q)

// ((1 + e)^(-1/2) - 1) / e
template <Real T>
inline constexpr Polynomial<T, 4> rsqrtSeries{{-0.5, 0.375, -0.3125, 0.2734375, -0.24609375}};

template <Real T>
struct ReciprocalRoot {
    Vec<T> y;
    Vec<T> q;

    [[nodiscard]] Vec<T> value() const { return q * y + y; }

    // The product with x, which is also given in two parts, the head short enough for head * y to be exact.
    [[nodiscard]] HeadTail<Vec<T>> times(Vec<T> x, HeadTail<Vec<T>> parts) const {
        return {parts.head * y, (q * y) * x + parts.tail * y};
    }
};

// e, for a seed y short enough to have an exact square. From two parts of x it comes without the rounding of x y^2.
template <Real T>
Vec<T> seedError(Vec<T> y, Vec<T> x) {
    return square(y) * x - T{1};
}
template <Real T>
Vec<T> seedError(Vec<T> y, HeadTail<Vec<T>> x) {
    return seedError(y, x.head) + x.tail * square(y);
}

// q is taken up to the given degree in e.
template <int Degree, Real T>
ReciprocalRoot<T> refineSeed(Vec<T> y, auto x) {
    constexpr auto series = termsOf<0, Degree>(rsqrtSeries<T>);
    const Vec<T> e = seedError(y, x);
    return {y, horner(e, series) * e};
}

// ---- By one Newton step

// 2 halfScale sqrt(x), from sqrt(x) = s (3 - s y) / 2 with s = x y.
inline F32x4 newtonRoot(F32x4 y, F32x4 x, float halfScale = 0.5f) {
    const F32x4 s = x * y;
    return (y * s - 3.0f) * (s * -halfScale);
}

// ---- By one coupled Newton step

struct CoupledRoots {
    F32x4 root;            // about sqrt(x)
    F32x4 halfReciprocal;  // about 1/(2 sqrt(x)), the factor that turns root^2 - x into a correction
};

inline CoupledRoots coupledNewtonStep(F32x4 y, F32x4 x) {
    const F32x4 g = x * y;
    const F32x4 h = 0.5f * y;
    const F32x4 step = 0.5f - h * g;
    return {g + g * step, h + h * step};
}

}  // namespace qvx
