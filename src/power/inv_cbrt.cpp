// 1/cbrt(x), by the reductions of the cube root with the exponent negated.
#include "power/cube_root_32f.h"
#include "power/cube_root_64f.h"

namespace qvx::power {
namespace {

// The class supplies ofMagnitude(x), which is 1/cbrt|x| for a normal x.
template <class Class>
struct InvCbrt32 : CubeRootKernel32 {
    // 1/cbrt(2^-126) is 2^42, so that factor makes up for a subnormal x being replaced by x *
    // 2^126. The other two factors force the limits: infinity at zero, and zero at infinity.
    static constexpr SpecialFactors special{.ofZero = infinity<float>, .ofSubnormal = 0x1p42f, .ofInfinity = 0};

    // 254 - E is the exponent field of 1/2^(E - 127).
    static ExponentThird reflectedThird(F32x4 x) { return exponentThird32(bitsOf(0x1p127f) - exponentBits(x)); }

    // Only for normal x, as ofMagnitude demands. It works on |x|, so the sign is put back here.
    static F32x4 fastPath(F32x4 x) { return Class::ofMagnitude(x) | signOf(x); }

    static F32x4 specialPath(F32x4 x) {
        const auto [standIn, factor] = normaliseLanes(x, special);
        // Unlike in fastPath, no sign is set on the result of ofMagnitude, so it can only come in
        // with factor.
        const F32x4 y = Class::ofMagnitude(standIn) * factor;
        // A class that does not quiet NaNs returns x itself in those lanes, bit for bit. Otherwise
        // the NaN that came out of the arithmetic stands.
        return Class::quietsNaNs ? y : select(isNaN(x), x, y);
    }

    static Status warningOf(float x) { return x == 0 ? StatusPole : StatusOk; }
};

struct InvCbrtA11 : InvCbrt32<InvCbrtA11> {
    static constexpr bool quietsNaNs = false;

    struct constantTable {
        // m^(-1/3)
        static constexpr auto ofSignificand =
            polynomial(0x3FD5F3AB_f32, 0xBF969914_f32, 0x3F32E120_f32, 0xBE63D275_f32, 0x3CEB9D35_f32);
    };

    static F32x4 ofMagnitude(F32x4 x) {
        const ExponentThird third = reflectedThird(x);
        // For x = 16, m is 1 and E is 4. The reflected exponent stands for 2^-4, and its third,
        // 2^(-4/3), is shared between scale and factor. The polynomial gives about 1, so the
        // result is about 0.397.
        return horner(significandOf(x), constantTable::ofSignificand) * (third.scale * third.factor());
    }
};

// One Newton step from the result of A11: y - (y/3) (|x| y^3 - 1).
struct InvCbrtA21 : InvCbrt32<InvCbrtA21> {
    static constexpr bool quietsNaNs = false;

    struct constantTable {
        static constexpr float oneThird = 0x3EAAAAAB_f32;
    };

    static F32x4 ofMagnitude(F32x4 x) {
        const F32x4 y = InvCbrtA11::ofMagnitude(x);
        // The order of the products keeps them in range. For |x| = 2^127, y is about 2^-42.3: y^3
        // alone would be subnormal, but y^2 |x| is about 2^42.3, and times y it is near 1.
        return y - (y * constantTable::oneThird) * ((square(y) * magnitude(x)) * y - 1.0f);
    }
};

struct InvCbrtA24 : InvCbrt32<InvCbrtA24> {
    static constexpr bool quietsNaNs = true;

    struct constantTable {
        // m^(-1/3)
        static constexpr auto ofSignificand = polynomial(
            2.051005875359301, -2.8917314422511442, 4.0462837807548935, -3.933466274430391, 2.6066436989264772,
            -1.1590944996155002, 0.33144235930349208, -0.055144903516790862, 0.0040613831440180622);
    };

    static F32x4 ofMagnitude(F32x4 x) {
        const ExponentThird third = reflectedThird(x);
        // The coefficients are binary64 here, unlike those of A11, and scale is applied in a
        // multiplication of its own at the end.
        return third.timesWidePolynomial(significandOf(x), constantTable::ofSignificand) * third.scale;
    }
};

// All three classes.
struct InvCbrt64 : CubeRootKernel64 {
    struct constantTable {
        // ((1 + r)^(-1/3) - 1) / r
        static constexpr auto series =
            polynomial(-1.0 / 3, 2.0 / 9, 0xBFC61F9ADD3C0CA3_f64, 0x3FC26FABB85D0196_f64, 0xBFBFF4C33F90EF5F_f64,
                       0x3FBC67C9DD3D11BB_f64, 0xBFB9B33CA7A65562_f64, 0x3FB791D4F50A7B47_f64);
    };

    static F64x2 root(CubeRootReduction reduced, F64x2 x) {
        // The exponent k of the cube root is negated for the inverse. The sign of x is set on this
        // power of two, which is positive by itself, and so reaches the product: with k = 1 it is
        // 0.5 or -0.5.
        return preciseCubeRootProduct(reduced, powerOfTwo(-reduced.k) | signOf(x), constantTable::series);
    }

    using Stages = Pipeline<cubeRootReduction64<invCbrtTable64f>, root>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    static Outcome<double> elementPath(double x) {
        if (isNormal(x)) return onOneLane(fastPath, x);
        if (isNaN(x)) return quiet(x);
        // The bare sign of an infinity is the zero of that sign, which is the limit.
        if (isInfinite(x)) return signOf(x);
        if (countsAsZero(x)) return {copySign(infinity<double>, x), StatusPole};
        // Only subnormals get this far. They are scaled up into the normal range, and since
        // 1/cbrt(x p) is 1/cbrt(x) divided by cbrt(p), multiplying by the root of the prescale
        // restores the result.
        return onOneLane(fastPath, x * subnormalPrescale) * rootOfPrescale;
    }
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsInvCbrt_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvCbrtA11>(source, destination, count);
}

Status QVX_CALL qvxsInvCbrt_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvCbrtA21>(source, destination, count);
}

Status QVX_CALL qvxsInvCbrt_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvCbrtA24>(source, destination, count);
}

Status QVX_CALL qvxsInvCbrt_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvCbrt64>(source, destination, count);
}

Status QVX_CALL qvxsInvCbrt_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvCbrt64>(source, destination, count);
}

Status QVX_CALL qvxsInvCbrt_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvCbrt64>(source, destination, count);
}
