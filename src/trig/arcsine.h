// What Asin and Acos share. Both come down to asin v = v + v P(z), with z = v^2 and v at most 1/2:
//
//     small a = |x|:  v = a                        asin a = asin v
//     large a:        v = sqrt((1 - a) / 2)        acos a = 2 asin v
//
// and asin a + acos a = pi/2. The root is taken in the small lanes too, where it is harmless, and then dropped.
#pragma once

#include "core/root_refinement.h"
#include "trig/inverse.h"

namespace qvx::trig {

// P(z) / z, named for the degree of P.
struct ArcsineSeries {
    static constexpr auto degree2 = polynomial(0x3E2900F6_f32, 0x3DC15217_f32);
    static constexpr auto degree5 =
        polynomial(0x3E2AAAE6_f32, 0x3D998079_f32, 0x3D3A4C23_f32, 0x3CC589DB_f32, 0x3D2D33ED_f32);
    static constexpr auto degree13 =
        polynomial(0x3FC5555555555579_f64, 0x3FB333333332DC42_f64, 0x3FA6DB6DB724FE19_f64, 0x3F9F1C71A7CEDD43_f64,
                   0x3F96E8BE19F6199D_f64, 0x3F91C49BD43E63F7_f64, 0x3F8CA247EB6664E5_f64, 0x3F8755BDEFC292C9_f64,
                   0x3F8622CB270118B0_f64, 0x3F6D768B20A865AC_f64, 0x3F96825C16316F03_f64, 0xBF95E9019191BE85_f64,
                   0x3FA0D60D1986AEC6_f64);
};

// (1 - a) / 2, which is exact for a large a.
template <Real T>
Vec<T> halfGapToOne(Vec<T> a) {
    return (1 - a) * T{0.5};
}

// z. The two candidates cross at a = 1/2.
template <Real T>
Vec<T> reducedSquare(Vec<T> a) {
    return min(square(a), halfGapToOne(a));
}

// asin v, by the square root instruction. The two candidates for v cross at a = 1/2 as well.
template <Real T, int Degree>
Vec<T> reducedArcsine(Vec<T> a, const Polynomial<T, Degree>& series) {
    const Vec<T> v = min(a, squareRoot(halfGapToOne(a)));
    return seriesInHalves(reducedSquare(a), series) * v + v;
}

// The first 8 bits of a root, whose square is exact.
inline F32x4 shortHeadOf(F32x4 root) { return headOf(root, 0xFFFF0000); }

// A function on [-1, 1]. The class supplies fastPath(x) for |x| < 1, and atEnds(x) for |x| = 1.
template <class Class, Real T>
struct OnUnitInterval {
    using V = Vec<T>;
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = VectorFallback<2 * V::lanes, OneLaneTail>;

    static Mask<V::lanes> blockRangeTest(V x) { return magnitudeBelow(x, 1); }

    static V specialPath(V x) {
        const V a = magnitude(x);
        const V beyond = select(a > 1, defaultNaN<T>, Class::nanResult(x));
        return select(blockRangeTest(x), Class::fastPath(x), select(a == 1, Class::atEnds(x), beyond));
    }

    static Status warningOf(T x) { return magnitudeBits(x) > bitsOf(T{1}) && !isNaN(x) ? StatusOutOfDomain : StatusOk; }

    // Bit for bit, unless the class says otherwise: a signalling NaN stays one.
    static V nanResult(V x) { return x; }
    static V withQuietBit(V nan) { return nan | std::numeric_limits<T>::quiet_NaN(); }
};

// Class A53, in which the root is carried in two parts. These are the first stages of its kernels. The series does
// not wait for the root, so it is summed in the first stage, whose own chain is short, and carried to the last.
struct TwoPartRoot {
    struct Seeded {
        F64x2 fourZ;
        F64x2 seed;
        F64x2 series;
    };

    struct Refined {
        HeadTail<F64x2> root;
        F64x2 series;
    };

    static Seeded seed(F64x2 x) {
        const F64x2 a = magnitude(x);
        const F64x2 fourZ = 2.0 * (1.0 - a);
        return {fourZ, rsqrtSeed64(fourZ), seriesInHalves(reducedSquare(a), ArcsineSeries::degree13)};
    }

    // -2 v. With a head of 21 bits, the product of head and seed is exact.
    static Refined refine(Seeded start, F64x2 /*x*/) {
        const HeadTail<F64x2> parts = splitByMask(start.fourZ, highWordMask);
        return {refineSeed<5>(-start.seed, parts).times(start.fourZ, parts), start.series};
    }
};

// head + tail + higherTerms is asin a in the small lanes, and -acos a in the large ones.
struct ArcsineInParts {
    Mask64x2 large;
    F64x2 head;
    F64x2 tail;
    F64x2 higherTerms;
};

inline ArcsineInParts arcsineInParts(F64x2 a, TwoPartRoot::Refined refined) {
    const Mask64x2 large = a > 0.5;
    const F64x2 head = select(large, refined.root.head, a);
    const F64x2 tail = refined.root.tail & large;
    return {large, head, tail, refined.series * (head + tail)};
}

}  // namespace qvx::trig
