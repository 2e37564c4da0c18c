// SinCos and CIS in binary32.
//
// With k = round(x / (pi/2)) and r = x - k pi/2, two polynomials give sin r and cos r on [-pi/4, pi/4], and k mod 4
// says which is which, and with what sign.
#include "core/circle.h"
#include "trig/pair_kernels.h"

namespace qvx::trig {
namespace {

// The class supplies halfPi, and sin r / r and cos r in powers of r^2. Their type is the precision of the work,
// and Rest holds r in that precision.
template <class Class, class Rest = F32x4>
struct ByQuadrants {
    using Guard = FpModeGuard<X87::Bits53, Sse::Nearest>;
    using Loop = StagedLoop<8, RedoWholeBlock, OneLaneTail>;

    // At this limit k is about 6366, which takes 13 bits, so a float holds it exactly.
    static constexpr float specialThreshold = 10000;

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, specialThreshold); }

    struct Reduction {
        U32x4 k;
        Rest r;
    };

    // The default, in binary32. reduce calls it through Class, so a class that declares its own
    // restOf replaces it without a virtual call.
    static F32x4 restOf(F32x4 x, F32x4 k) { return subtractSteps(x, k, Class::constantTable::halfPi); }

    static Reduction reduce(F32x4 x) {
        // For x = 2, x * 2/pi is 1.27, so k = 1 and r = 0.429. Then sin 2 = cos r = 0.909 and cos
        // 2 = -sin r = -0.416.
        const auto k = roundByShifter(x * twoOverPi32f, integerShifter<float>);
        return {k.bits, Class::restOf(x, k.value)};
    }

    // Serves both precisions, with V as F32x4 or F64x2. The constants are looked up inside the
    // body because Class is still incomplete while this base is being instantiated.
    template <class V>
    static SineAndCosine<V> evaluate(V r) {
        using constants = typename Class::constantTable;
        const V u = square(r);
        // The factor r comes last and makes the sine odd in r. At r = 0 the pair is 0 and 1.
        return {horner(u, constants::sineSeries) * r, horner(u, constants::cosineSeries)};
    }

    static SineAndCosine<F32x4> ofRest(F32x4 r) { return evaluate(r); }

    // x is not needed: its sign is already in k and r. For x = -2, k is -1, which is 3 modulo 4,
    // and r is -0.429.
    static SineAndCosine<F32x4> sineAndCosine(const Reduction& reduction, F32x4 /*x*/) {
        return turnByQuadrants(reduction.k, Class::ofRest(reduction.r));
    }
};

// The shortest series here: the sine stops at r^5 and the cosine at r^4.
struct MethodA11 : ByQuadrants<MethodA11> {
    struct constantTable {
        static constexpr auto halfPi = halfPiInThree32f;
        static constexpr auto sineSeries = polynomial(1.0f, 0xBE2AA214_f32, 0x3C05BF49_f32);
        static constexpr auto cosineSeries = polynomial(1.0f, 0xBEFFE09E_f32, 0x3D25B7C3_f32);
    };
};

// Takes pi/2 in four parts where MethodA11 takes three.
struct MethodA21 : ByQuadrants<MethodA21> {
    struct constantTable {
        static constexpr auto halfPi = halfPiInFour32f;
        static constexpr auto sineSeries = octantSineSeries32f;
        static constexpr auto cosineSeries = octantCosineSeries32f;
    };
};

// Works on r as two halves in binary64, so it replaces restOf and ofRest, while reduce, evaluate
// and sineAndCosine are inherited as they are.
struct MethodA24 : ByQuadrants<MethodA24, Halves<F64x2>> {
    struct constantTable {
        static constexpr auto halfPi = halfPiInTwo64f;
        static constexpr auto sineSeries =
            polynomial(1.0, 0xBFC55554527AF340_f64, 0x3F811073AFCE563F_f64, 0xBF29943E0FBEA90A_f64);
        static constexpr auto cosineSeries =
            polynomial(1.0, -0.5, 0x3FA55554A115B568_f64, 0xBF56C0C33A81BD97_f64, 0x3EF99EB9C49F772E_f64);
    };

    static Halves<F64x2> restOf(F32x4 x, F32x4 k) {
        return onHalves([](F64x2 angle, F64x2 steps) { return subtractSteps(angle, steps, constantTable::halfPi); }, x,
                        k);
    }

    // The narrowing is the step that rounds to binary32. It comes before turnByQuadrants, which
    // then has only to swap the results and set their signs.
    static SineAndCosine<F32x4> ofRest(Halves<F64x2> r) {
        const auto low = evaluate(r.low);
        const auto high = evaluate(r.high);
        return {narrow(low.sine, high.sine), narrow(low.cosine, high.cosine)};
    }
};

using SinCosA11 = SinCos<float, MethodA11>;
using SinCosA21 = SinCos<float, MethodA21>;
using SinCosA24 = SinCos<float, MethodA24>;
using CisEveryClass = Cis<float, MethodA24>;

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsSinCos_32f_A11(const Real32f* source, Real32f* sine, Real32f* cosine, int count) {
    return runKernel<SinCosA11>(source, sine, cosine, count);
}

Status QVX_CALL qvxsSinCos_32f_A21(const Real32f* source, Real32f* sine, Real32f* cosine, int count) {
    return runKernel<SinCosA21>(source, sine, cosine, count);
}

Status QVX_CALL qvxsSinCos_32f_A24(const Real32f* source, Real32f* sine, Real32f* cosine, int count) {
    return runKernel<SinCosA24>(source, sine, cosine, count);
}

// The three CIS entry points run one kernel, built on MethodA24, so they give the same results,
// and a change to that method reaches all of them as well as qvxsSinCos_32f_A24.
Status QVX_CALL qvxsCIS_32fc_A11(const Real32f* source, Complex32fc* destination, int count) {
    return runKernel<CisEveryClass>(source, destination, count);
}

Status QVX_CALL qvxsCIS_32fc_A21(const Real32f* source, Complex32fc* destination, int count) {
    return runKernel<CisEveryClass>(source, destination, count);
}

Status QVX_CALL qvxsCIS_32fc_A24(const Real32f* source, Complex32fc* destination, int count) {
    return runKernel<CisEveryClass>(source, destination, count);
}
