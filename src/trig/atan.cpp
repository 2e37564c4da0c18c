// Arc tangent, with the reductions of arctangent.h for t = |x|. Infinities and NaNs follow from the formulas.
#include "trig/arctangent.h"

namespace qvx::trig {
namespace {

// The class supplies ofMagnitude(|x|).
template <class Class>
struct Atan32f {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = EveryBlock<8>;

    // The sign is ORed back, which can set a sign bit but not clear one, so ofMagnitude must
    // return a value whose sign bit is clear.
    static F32x4 fastPath(F32x4 x) { return Class::ofMagnitude(magnitude(x)) | signOf(x); }
};

// From 1 upwards this uses atan t = pi/2 + atan(-1/t), which is why the reciprocal comes in
// negated. For t = 2 the series sees -0.5 and gives about -0.4636, and adding 1.5708 leaves
// 1.1071.
template <int Degree>
F32x4 byReciprocal(F32x4 t, F32x4 negatedReciprocal, const Polynomial<float, Degree>& series) {
    // A NaN fails this comparison, so it goes into the series as itself and its reciprocal is
    // dropped.
    const Mask32x4 large = t >= 1.0f;
    return arctangentUpToOne(select(large, negatedReciprocal, t), series) + (F32x4(Angles<float>::halfPi) & large);
}

// This is tan(a - b) = (t - c) / (1 + c t) for t = tan a and c = tan b. Where `infinite` is set, t
// and the 1 are cleared, which leaves -c / (c t) = -1/t: t = 4 with c = 1 gives -1/4. An infinite
// t then gives -0, not the NaN of infinity over infinity. The centre must not be zero there.
template <Real T>
Vec<T> tangentFromCentre(Vec<T> t, Vec<T> c, Mask<Vec<T>::lanes> infinite) {
    return (unless(infinite, t) - c) / (c * t + unless(infinite, Vec<T>(1)));
}

struct AtanA11 : Atan32f<AtanA11> {
    struct constantTable {
        static constexpr auto series =
            polynomial(0x3F7FFDE4_f32, 0xBEA9C8F7_f32, 0x3E3D1CD1_f32, 0xBDBA3A94_f32, 0x3CBEDCD4_f32);
    };

    // An infinite t has the estimate 0, so the result is pi/2 without a range test.
    static F32x4 ofMagnitude(F32x4 t) { return byReciprocal(t, -reciprocalEstimate(t), constantTable::series); }
};

// The Newton step makes a NaN of an infinity, so a block that holds one is left to the x87 unit.
struct AtanA21 : Atan32f<AtanA21> {
    using Loop = WholeBlockFallback<8, OneLaneTail>;

    struct constantTable {
        static constexpr auto series = polynomial(1.0f, 0xBEAAAA53_f32, 0x3E4CB974_f32, 0xBE117200_f32, 0x3DD9ED24_f32,
                                                  0xBD99B01E_f32, 0x3D2EDD4E_f32, 0xBC83A25C_f32, 0x3B3AC537_f32);
    };

    static Mask32x4 blockRangeTest(F32x4 x) { return bitsOf(magnitude(x)) != bitsOf(infinity<float>); }

    static F32x4 ofMagnitude(F32x4 t) {
        const F32x4 estimate = reciprocalEstimate(t);
        // One Newton step, r (2 - t r), with its sign turned to give -1/t: t = 4 and r = 0.24 give
        // 0.24 * (0.96 - 2) = -0.2496.
        return byReciprocal(t, estimate * (t * estimate - 2.0f), constantTable::series);
    }

    // With 1 as the second argument, atan2 is atan x for either sign, so x goes in without
    // magnitude().
    static Outcome<float> elementPath(float x) { return roundTo<float>(x87Atan2(toExtended(x), 1.0L)); }
};

struct AtanA24 : Atan32f<AtanA24> {
    struct constantTable {
        // The row of centres is the number of boundaries passed: t = 0.5 passes one and takes c =
        // 0.53125. Head plus tail is atan c, except in the last row, where it is pi/2 and c = 1
        // serves the -1/t form.
        static constexpr float boundaries[] = {0.4375f, 0.72f, 2.29f};
        static constexpr ArctangentCentre<float> centres[] = {
            {0.0f, 0.0f, 0.0f},
            {0.53125f, 0x3EF80000_f32, 0x3B81BA17_f32},
            {1.0f, 0x3F400000_f32, 0x3D10FDAA_f32},
            {1.0f, 0x3FC80000_f32, 0x3C07ED51_f32},
        };
        // (atan v - v) / v^3
        static constexpr auto series =
            polynomial(0xBEAAAAA1_f32, 0x3E4CC6DC_f32, 0xBE11B5D2_f32, 0x3DD6D79A_f32, 0xBD6E4E11_f32);
    };

    static F32x4 ofMagnitude(F32x4 t) {
        // With the sign bit clear, floats are ordered like their bits as integers. A NaN lies
        // above every boundary, so it takes the last row and survives through c t in the
        // denominator.
        const auto passed = tabulate<3>(
            [&](int i) { return asSigned(bitsOf(t)) > asSigned(bitsOf(F32x4(constantTable::boundaries[i]))); });
        const auto [c, head, tail] = centreOf(constantTable::centres, passed);
        const F32x4 v = tangentFromCentre(t, c, passed.back());
        const F32x4 z = square(v);
        // The terms are added from the smallest up, so that the low bits of the tail still count.
        return (((horner(z, constantTable::series) * z) * v + tail) + v) + head;
    }
};

struct Atan64f {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = StagedLoop<4>;

    struct Reduction {
        F64x2 v;
        HeadTail<F64x2> centreAngle;
    };

    static Reduction reduce(F64x2 x) {
        // Here t itself is compared, so the boundaries stay unscaled.
        const auto [centre, infinite] = Arctangent64f::choose(magnitude(x), [](double boundary) { return boundary; });
        return {tangentFromCentre(magnitude(x), centre.c, infinite), {centre.head, centre.tail}};
    }
};

struct AtanA26 : Atan64f {
    static F64x2 angle(Reduction reduction, F64x2 x) {
        const auto [v, centreAngle] = reduction;
        return ((seriesInHalves(square(v), Arctangent64f::shortSeries) * v + v) + centreAngle.head) | signOf(x);
    }

    using Stages = Pipeline<reduce, angle>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }
};

// Class A50 too.
struct AtanA53 : Atan64f {
    struct constantTable {
        // (atan v - v) / v^3
        static constexpr auto series =
            polynomial(0xBFD5555555555509_f64, 0x3FC999999998E492_f64, 0xBFC2492491FDFC9C_f64, 0x3FBC71C6FD40E520_f64,
                       0xBFB745CDAE905490_f64, 0x3FB3B0F1459B9FD4_f64, 0xBFB10D58403897A0_f64, 0x3FADDD7216B6A1B8_f64,
                       0xBFA9785816AC714D_f64, 0x3FA2AD8F0C29B3CB_f64, 0xBF90A0140B247B6E_f64);
    };

    static F64x2 angle(Reduction reduction, F64x2 x) {
        const auto [v, centreAngle] = reduction;
        const F64x2 higherTerms = seriesInHalves(square(v), constantTable::series) * v;
        // The tail joins the higher terms before v and the head, which would otherwise round it
        // away.
        return (((higherTerms + centreAngle.tail) + v) + centreAngle.head) | signOf(x);
    }

    using Stages = Pipeline<reduce, angle>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }
};

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsAtan_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AtanA11>(source, destination, count);
}

Status QVX_CALL qvxsAtan_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AtanA21>(source, destination, count);
}

Status QVX_CALL qvxsAtan_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AtanA24>(source, destination, count);
}

Status QVX_CALL qvxsAtan_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AtanA26>(source, destination, count);
}

Status QVX_CALL qvxsAtan_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AtanA53>(source, destination, count);
}

Status QVX_CALL qvxsAtan_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AtanA53>(source, destination, count);
}
