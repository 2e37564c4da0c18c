// Arc sine: asin |x| = asin v for a small |x|, and pi/2 - 2 asin v for a large one, with the v and z of arcsine.h.
#include "trig/arcsine.h"

namespace qvx::trig {
namespace {

// The class supplies ofMagnitude(|x|), or a fastPath of its own.
template <class Class, Real T>
struct Asin : OnUnitInterval<Class, T> {
    using V = Vec<T>;

    // The OR sets the sign only if ofMagnitude returns a clear sign bit, so its result must not be
    // negative, nor -0. Given +0 for a zero, asin(-0) comes out as -0.
    static V fastPath(V x) { return Class::ofMagnitude(magnitude(x)) | signOf(x); }
    static V atEnds(V x) { return Angles<T>::halfPi | signOf(x); }

    // Undoes the reduction. For a = 0.875, v = sqrt(0.0625) = 0.25 and asin v = 0.25268, so the
    // result is 1.57080 - 0.50536 = 1.06544. A small lane is multiplied by 1 and gets 0 added.
    static V unfold(V asinV, Mask<V::lanes> large) {
        return asinV * select(large, T{-2}, T{1}) + (V(Angles<T>::halfPi) & large);
    }
};

// At a = 1 the gap is zero and has no finite reciprocal root; blockRangeTest leaves that argument
// to atEnds.
F32x4 rootOfHalfGap(F32x4 a) { return newtonRoot(rsqrtEstimate(halfGapToOne(a)), halfGapToOne(a)); }

struct AsinA11 : Asin<AsinA11, float> {
    static F32x4 ofMagnitude(F32x4 a) {
        const Mask32x4 large = a > 0.5f;
        // Formed from a rather than as v * v, so that the error of the approximate root enters
        // through v alone.
        const F32x4 z = reducedSquare(a);
        const F32x4 v = select(large, rootOfHalfGap(a), a);
        return unfold((horner(z, ArcsineSeries::degree2) * z) * v + v, large);
    }
};

struct AsinA21 : Asin<AsinA21, float> {
    // The mask must agree with the min inside reducedArcsine. At a = 1/2 itself either side will
    // do: v is 1/2, and pi/2 - 2 pi/6 = pi/6.
    static F32x4 ofMagnitude(F32x4 a) { return unfold(reducedArcsine(a, ArcsineSeries::degree5), a >= 0.5f); }
};

// The root is carried in two parts, and half of pi/2 meets its head before anything is rounded.
struct AsinA24 : Asin<AsinA24, float> {
    using Loop = StagedLoop<8, RedoInVectors, OneLaneTail>;

    struct constantTable {
        static constexpr HeadTail<float> quarterPi{halfPiInParts32f.head / 2, halfPiInParts32f.tail / 2};
    };

    // sqrt(z) - head = (z - head^2) / (root + head), with the reciprocal from one Newton step.
    static F32x4 rootTail(F32x4 z, F32x4 root, F32x4 head) {
        const F32x4 sum = root + head;
        const F32x4 estimate = reciprocalEstimate(sum);
        // Both factors are negated, and the signs cancel. With sum = 0.5 and an estimate of 1.99,
        // the second is (0.995 - 2) * 1.99 = -1.99995, close to -1 / sum.
        return (square(head) - z) * ((sum * estimate - 2.0f) * estimate);
    }

    static F32x4 takeRoot(F32x4 x) { return rootOfHalfGap(magnitude(x)); }

    static F32x4 fromRoot(F32x4 root, F32x4 x) {
        const F32x4 a = magnitude(x);
        const Mask32x4 large = a >= 0.5f;
        const F32x4 rootHead = shortHeadOf(root);
        const F32x4 higherTerms = seriesInHalves(reducedSquare(a), ArcsineSeries::degree5) * select(large, root, a);

        constexpr auto quarterPi = constantTable::quarterPi;
        // The final factor of -2 turns the whole quarterPi.tail into the tail of pi/2, but the
        // half of quarterPi.head taken off below into only pi/4; the last line adds the other
        // pi/4. For a = 0.875, sum = 0.25268 - 0.39270 = -0.14002, and 0.28004 + 0.78540 =
        // 1.06544.
        const F32x4 tail = (rootTail(halfGapToOne(a), root, rootHead) - quarterPi.tail) & large;
        const F32x4 head = select(large, rootHead - quarterPi.head / 2, a);
        const F32x4 sum = (higherTerms + tail) + head;
        return (sum * select(large, -2.0f, 1.0f) + (F32x4(quarterPi.head) & large)) | signOf(x);
    }

    using Stages = Pipeline<takeRoot, fromRoot>;
    static F32x4 fastPath(F32x4 x) { return Stages::inTurn(x); }
};

// Class A26 too.
struct AsinA50 : Asin<AsinA50, double> {
    struct constantTable {
        // P(z) / z, like the series in arcsine.h, but with one coefficient fewer than degree13.
        static constexpr auto series =
            polynomial(0x3FC5555555555376_f64, 0x3FB33333333719EB_f64, 0x3FA6DB6DB406320E_f64, 0x3F9F1C72CEB416D5_f64,
                       0x3F96E89E3100FCF1_f64, 0x3F91C6CEB88CA473_f64, 0x3F8C6E8C410E2125_f64, 0x3F88F4FAF7A28C4A_f64,
                       0x3F7A6F70A989886B_f64, 0x3F94354494F57A70_f64, 0xBF90F34C39628E27_f64, 0x3FA074CE2CBCC7DF_f64);
    };

    static F64x2 ofMagnitude(F64x2 a) { return unfold(reducedArcsine(a, constantTable::series), a > 0.5); }
};

// pi/2 is added as pi/4 twice: the first cancels exactly against the head of the root.
struct AsinA53 : Asin<AsinA53, double> {
    using Loop = StagedLoop<4, RedoInVectors, OneLaneTail>;

    static F64x2 fromRoot(TwoPartRoot::Refined refined, F64x2 x) {
        // In the large lanes the parts already add up to -2 asin v, so pi/2 is added with no
        // factor of -2. In the small ones both constants are masked to zero.
        const auto [large, head, tail, higherTerms] = arcsineInParts(magnitude(x), refined);
        const F64x2 quarterPi = F64x2(Angles<double>::quarterPi) & large;
        const F64x2 halfPiTail = F64x2(halfPiInParts64f.tail) & large;
        return ((((halfPiTail + tail) + higherTerms) + (head + quarterPi)) + quarterPi) | signOf(x);
    }

    using Stages = Pipeline<TwoPartRoot::seed, TwoPartRoot::refine, fromRoot>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    // Hides the base version, which specialPath would otherwise reach through Class: here a
    // signalling NaN comes out quiet, with its sign kept.
    static F64x2 nanResult(F64x2 x) { return withQuietBit(x); }
};

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsAsin_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AsinA11>(source, destination, count);
}

Status QVX_CALL qvxsAsin_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AsinA21>(source, destination, count);
}

Status QVX_CALL qvxsAsin_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AsinA24>(source, destination, count);
}

// The same kernel as A50, so a change to AsinA50 changes both entry points.
Status QVX_CALL qvxsAsin_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AsinA50>(source, destination, count);
}

Status QVX_CALL qvxsAsin_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AsinA50>(source, destination, count);
}

Status QVX_CALL qvxsAsin_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AsinA53>(source, destination, count);
}
