// The complementary error function.
//
// erfc x = limit + sigma * exp(-x^2) * E(|x|), where sigma is the sign of x, the limit is what erfc tends to on that
// side (0 or 2), and E(y) = exp(y^2) erfc y is smooth enough for polynomials.
#include "special/tables/erfc.h"

#include "core/flush_proof_loop.h"
#include "core/frame.h"
#include "special/gauss_exp.h"

namespace qvx::special {
namespace {

template <Real T>
Vec<T> limitOf(Vec<T> x) {
    return Vec<T>(2) & signBit(x);
}

template <Real T>
struct Thresholds;

template <>
struct Thresholds<float> {
    static constexpr float underflowsFrom = 0x41131CE0_f32;  // 9.1945496, the first x with erfc x below 2^-126
    static constexpr float vanishesAt = 0x4120DDFC_f32;      // 10.054195, where erfc x is 2^-150
};

template <>
struct Thresholds<double> {
    static constexpr double underflowsFrom = 0x403A8B12FC6E4892_f64;  // 26.543258, the same for 2^-1022
    static constexpr double vanishesAt = 0x403B39DC41E48BFD_f64;      // 27.226017, where erfc x is 2^-1075
};

// The class supplies fastPath and specialPath.
template <Real T>
struct Erfc : Thresholds<T> {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Thresholds<T>::underflowsFrom;

    static auto blockRangeTest(Vec<T> x) { return magnitudeBelow(x, underflowsFrom); }

    static Status warningOf(T x) {
        const bool underflows = bitsOf(x) >= bitsOf(underflowsFrom) && bitsOf(x) < bitsOf(infinity<T>);
        return underflows ? StatusResultUnderflow : StatusOk;
    }
};

// One polynomial for E, and exp(-x^2) = 2^-n * e^r with n = round(x^2 / ln 2).
struct ErfcA11 : Erfc<float> {
    using Loop = VectorFallback<8, OneLaneTail>;

    struct constantTable {
        static constexpr float origin = 5.0f;
        static constexpr auto scaledErfc =
            polynomial(0x3DE2C41A_f32, 0xBCAE943C_f32, 0x3B8181D0_f32, 0xBA49E7ED_f32, 0x394E6D00_f32, 0xB7C310BD_f32,
                       0xB7219E7B_f32, 0xB4556AA3_f32, 0x35DEFF32_f32, 0xB41BDC61_f32, 0xB39F2C66_f32, 0x32012C1D_f32,
                       0x30ECDC6F_f32, 0xAF6E2A65_f32);
        static constexpr float log2e = std::numbers::log2e_v<float>;
        static constexpr float ln2 = std::numbers::ln2_v<float>;
        static constexpr auto expNearZero = polynomial(1.0f, 1.0f, 0.5f, 0x3E2AAAAB_f32, 0x3D2AAAAB_f32);
        static constexpr int headroom = 20;  // n reaches 146, and 2^(headroom - n) has to be normal
    };

    static F32x4 offsetFromLimit(F32x4 x) {
        using constants = constantTable;
        const F32x4 w = square(x);
        const auto n = roundByShifter(w * constants::log2e, integerShifter<float>);
        const F32x4 scale = powerOfTwo(constants::headroom - n.bits) * powerOfTwo<float>(-constants::headroom);
        const F32x4 gaussian = horner(n.value * constants::ln2 - w, constants::expNearZero) * (scale | signOf(x));

        return hornerInHalves(magnitude(x) - constants::origin, constants::scaledErfc) * gaussian;
    }

    static F32x4 fastPath(F32x4 x) { return offsetFromLimit(x) + limitOf(x); }

    static F32x4 specialPath(F32x4 x) {
        return select(isNaN(x), x, (offsetFromLimit(x) & magnitudeAtMost(x, vanishesAt)) + limitOf(x));
    }
};

// Binary32, computed in binary64, where x^2 is exact, and rounded once. The class supplies tamed(x), the argument that
// the formula gets outside the fast path.
template <class Class, const auto& ScaledErfc>
struct ErfcWidened : Erfc<float> {
    using Loop = StagedLoop<4, RedoInVectors, ElementTail>;

    struct constantTable {
        static constexpr float twoFrom = 0xC07547CA_f32;  // -3.8325067, where erfc x is 2 - 2^-24
    };

    static GaussExp gaussianOf(F64x2 x) { return gaussExp(x, -square(x)); }

    static F64x2 combine(const Factors<F64x2>& factors, F64x2 x) {
        const auto& [p, j, scale] = factors.gaussian;
        return limitOf(x) + factors.smooth * ((1.0 + p) * scale * gather(expTable128, j));
    }

    using Stages = GaussianPipeline<float, ScaledErfc, gaussianOf, combine>;

    static F32x4 fastPath(F32x4 x) { return Stages::inTurn(x); }

    static F32x4 specialPath(F32x4 x) {
        const Mask32x4 atLimit = (bitsOf(x) >= bitsOf(constantTable::twoFrom)) | ~magnitudeBelow(x, vanishesAt);
        const F32x4 quietNaNs = (x & isNaN(x)) * 2.0f;
        return select(isNaN(x), quietNaNs, select(atLimit, limitOf(x), fastPath(Class::tamed(x))));
    }

    static Outcome<float> elementPath(float x) { return {onOneLane(specialPath, x), warningOf(x)}; }
};

struct ErfcA21 : ErfcWidened<ErfcA21, scaledErfcA21> {
    static F32x4 tamed(F32x4 x) { return x; }
};

// Tiny and huge arguments, which would raise needless flags, become 0.
struct ErfcA24 : ErfcWidened<ErfcA24, scaledErfcA24> {
    static constexpr float oneBelow = 0x1p-27f;

    static F32x4 tamed(F32x4 x) {
        return x & wordInRange(bitsOf(magnitude(x)), bitsOf(oneBelow), bitsOf(vanishesAt) + 1);
    }
};

GaussExp preciseGaussianOf(F64x2 x) { return gaussExp(x, minusSquare(x)); }

// Also class A26.
struct ErfcA50 : Erfc<double> {
    using Loop = StagedLoop<4, RedoInVectors, OneLaneTail>;

    static F64x2 combine(const Factors<F64x2>& factors, F64x2 x) { return productOf(factors) + limitOf(x); }

    using Stages = GaussianPipeline<double, scaledErfcA50, preciseGaussianOf, combine>;

    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    static F64x2 specialPath(F64x2 x) {
        const F64x2 y = magnitude(x);
        const F64x2 limitOrNaN = select(y >= vanishesAt, limitOf(x), x);
        return select(y < vanishesAt, fastPath(x), limitOrNaN);
    }
};

struct ErfcA53 : Erfc<double> {
    using Loop = FlushProofLoop<StagedLoop<4, RedoWholeBlock, ElementTail>>;

    struct constantTable {
        static constexpr double oneBelow = 0x1p-55;
    };

    static F64x2 productTail(HeadTail<F64x2> a, HeadTail<F64x2> b) {
        return (a.tail * b.tail + b.tail * a.head) + b.head * a.tail;
    }

    static F64x2 combine(const SplitFactors& factors, F64x2 x) {
        const auto [head, tail] = unscaledProductOf(factors);
        const auto [sum, sumError] = fastTwoSum(limitOf(x), head * factors.gaussian.scale);
        return sum + (tail * factors.gaussian.scale + sumError);
    }

    // Scaled one by one, both parts would be rounded to the grid of the subnormals.
    static F64x2 combineBeforeScaling(const SplitFactors& factors, F64x2 /*x*/) {
        const auto [head, tail] = unscaledProductOf(factors);
        return (tail + head) * factors.gaussian.scale;
    }

    using Stages = SplitGaussianPipeline<scaledErfcA53, productTail, preciseGaussianOf, combine>;

    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    static F64x2 underflowingErfc(F64x2 x) {
        return SplitGaussianPipeline<scaledErfcA53, productTail, preciseGaussianOf, combineBeforeScaling>::inTurn(x);
    }

    static Outcome<double> elementPath(double x) {
        const uint32_t size = highWord(magnitude(x));
        if (isNaN(x)) return quiet(x);
        if (size < highWord(constantTable::oneBelow)) return 1.0;
        if (size > highWord(vanishesAt)) return {signBit(x) ? 2.0 : 0.0, warningOf(x)};
        if (size >= highWord(underflowsFrom) && !signBit(x)) return {underflowingErfc(F64x2(x))[0], warningOf(x)};
        return fastPath(F64x2(x))[0];  // not through a pointer, which would keep the stages out of line
    }

    // Beyond it erfc x is below 2^-940, and the tail of the product, once scaled, may be subnormal.
    static constexpr FlushProofRange<double> flushProofRange{0.0, 25.5};

    // Where none of it is subnormal, scaling the sum gives the bits of the fast path.
    static Outcome<double> flushProofPath(double x) {
        const bool smallResult = bitsOf(x) >= bitsOf(flushProofRange.below) && bitsOf(x) < bitsOf(underflowsFrom);
        if (smallResult) return underflowingErfc(F64x2(x))[0];
        return elementPath(x);
    }
};

}  // namespace
}  // namespace qvx::special

using namespace qvx;
using namespace qvx::special;

Status QVX_CALL qvxsErfc_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfcA11>(source, destination, count);
}

Status QVX_CALL qvxsErfc_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfcA21>(source, destination, count);
}

Status QVX_CALL qvxsErfc_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfcA24>(source, destination, count);
}

Status QVX_CALL qvxsErfc_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfcA50>(source, destination, count);
}

Status QVX_CALL qvxsErfc_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfcA50>(source, destination, count);
}

Status QVX_CALL qvxsErfc_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfcA53>(source, destination, count);
}
