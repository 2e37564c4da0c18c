// Arc cosine, with the v and z of arcsine.h:
//
//                   x positive         x negative
//     small |x|     pi/2 - asin v      pi/2 + asin v
//     large |x|     2 asin v           pi - 2 asin v
#include "trig/arcsine.h"

namespace qvx::trig {
namespace {

template <class Class, Real T>
struct Acos : OnUnitInterval<Class, T> {
    using V = Vec<T>;
    using Lanes = Mask<V::lanes>;

    static V atEnds(V x) { return V(Angles<T>::pi) & signBit(x); }

    // acos x = factor * asin v + offset. The offset is formed from pi/2, or from one of its parts.
    static V factor(V x, Lanes large) { return flipSign(select(large, T{2}, T{-1}), x); }
    static V offset(V x, Lanes large, T halfPi = Angles<T>::halfPi) {
        return select(large, V(2 * halfPi) & signBit(x), halfPi);
    }
};

// The factor goes into v before the series is applied, so the large lanes need 2 v = sqrt(2) sqrt(1 - |x|).
struct AcosA11 : Acos<AcosA11, float> {
    struct constantTable {
        static constexpr float halfRootOfTwo = std::numbers::sqrt2_v<float> / 2;
    };

    static F32x4 fastPath(F32x4 x) {
        const F32x4 a = magnitude(x);
        const Mask32x4 large = a >= 0.5f;
        const F32x4 z = reducedSquare(a);
        const F32x4 twoV = newtonRoot(rsqrtEstimate(1.0f - a), 1.0f - a, constantTable::halfRootOfTwo);
        const F32x4 u = select(large, twoV | signOf(x), -x);
        return offset(x, large) + ((horner(z, ArcsineSeries::degree2) * z) * u + u);
    }
};

// The class supplies the series.
template <class Class, Real T>
struct AcosInOnePart : Acos<Class, T> {
    static Vec<T> fastPath(Vec<T> x) {
        const Vec<T> a = magnitude(x);
        const auto large = a >= T{0.5};
        return reducedArcsine(a, Class::constantTable::series) * Class::factor(x, large) + Class::offset(x, large);
    }
};

struct AcosA21 : AcosInOnePart<AcosA21, float> {
    struct constantTable {
        static constexpr auto series = polynomial(0x3E2AA7C4_f32, 0x3D9A712E_f32, 0x3D23CA80_f32, 0x3D4D100E_f32);
    };
};

// The root and the offset are carried in two parts.
struct AcosA24 : Acos<AcosA24, float> {
    // sqrt(z) - head = (z - head^2) / (root + head), with the quotient from one Newton step.
    static F32x4 rootTail(F32x4 z, F32x4 root, F32x4 head) {
        const F32x4 negatedSum = -head - root;
        const F32x4 estimate = reciprocalEstimate(negatedSum);
        return ((square(head) - z) * estimate) * (2.0f - negatedSum * estimate);
    }

    static F32x4 fastPath(F32x4 x) {
        const F32x4 a = magnitude(x);
        const Mask32x4 large = a >= 0.5f;
        const F32x4 root = squareRoot(halfGapToOne(a));
        const F32x4 rootHead = shortHeadOf(root);
        const F32x4 head = select(large, rootHead, a);
        const F32x4 tail = rootTail(halfGapToOne(a), root, rootHead) & large;
        const F32x4 higherTerms = seriesInHalves(reducedSquare(a), ArcsineSeries::degree5) * min(a, root);

        // The tail of the offset, divided by -factor, joins the small terms.
        const F32x4 halfPiTail = halfPiInParts32f.tail;
        const F32x4 offsetTail = select(large, halfPiTail & signBit(x), flipSign(halfPiTail, x));
        const F32x4 asinV = (higherTerms + (tail - offsetTail)) + head;
        return asinV * factor(x, large) + offset(x, large, halfPiInParts32f.head);
    }
};

// Class A26 too.
struct AcosA50 : AcosInOnePart<AcosA50, double> {
    struct constantTable {
        static constexpr auto series =
            polynomial(0x3FC5555555556E3C_f64, 0x3FB33333330711A8_f64, 0x3FA6DB6DD20120F3_f64, 0x3F9F1C697859C3E2_f64,
                       0x3F96E9769038BE6D_f64, 0x3F91BA7CBC3F3A91_f64, 0x3F8D59EC6E98BFE2_f64, 0x3F831D56BA773964_f64,
                       0x3F92D892CC96EFAF_f64, 0xBF8884789EFB5918_f64, 0x3FA03E5B5E516DFB_f64);
    };
};

// The parts are subtracted from the offset for a positive x, and added to it for a negative one.
struct AcosA53 : Acos<AcosA53, double> {
    using Loop = StagedLoop<4, RedoInVectors, OneLaneTail>;

    static F64x2 fromRoot(TwoPartRoot::Refined refined, F64x2 x) {
        const auto [large, head, tail, higherTerms] = arcsineInParts(magnitude(x), refined);
        const F64x2 offsetTail = flipSign(offset(x, large, halfPiInParts64f.tail), -x);
        return flipSign(((offsetTail + tail) + higherTerms) + head, -x) + offset(x, large);
    }

    using Stages = Pipeline<TwoPartRoot::seed, TwoPartRoot::refine, fromRoot>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    static F64x2 nanResult(F64x2 x) { return -withQuietBit(x); }
};

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsAcos_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AcosA11>(source, destination, count);
}

Status QVX_CALL qvxsAcos_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AcosA21>(source, destination, count);
}

Status QVX_CALL qvxsAcos_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AcosA24>(source, destination, count);
}

Status QVX_CALL qvxsAcos_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AcosA50>(source, destination, count);
}

Status QVX_CALL qvxsAcos_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AcosA50>(source, destination, count);
}

Status QVX_CALL qvxsAcos_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AcosA53>(source, destination, count);
}
