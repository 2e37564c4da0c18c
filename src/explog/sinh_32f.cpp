// sinh x in binary32. It is odd, so the formulas take a = |x|.
#include "explog/half_exp_32f.h"

namespace qvx::explog {
namespace {

// Where rising goes as e^a and falling as e^-a, the derivative of their difference is their sum.
// One pair therefore gives both the value and the slope that a correction step needs.
struct Sinh {
    static std::pair<F32x4, F32x4> valueAndSlope(F32x4 rising, F32x4 falling) {
        return {rising - falling, rising + falling};
    }
};

struct SinhA11 : ByExpPairs<Sinh, FirstOrderStep> {
    using Loop = VectorFallback<8, OneLaneTail>;

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, fastLimit); }
    // OR can set a sign bit but not clear one, so the result for |x| has to come without a sign.
    // This also keeps -0 as -0.
    static F32x4 fastPath(F32x4 x) { return ofMagnitude(magnitude(x)) | signOf(x); }
    static F32x4 specialPath(F32x4 x) { return hyperbolicSpecialLanes32(magnitude(x)) | signOf(x); }
};

struct SinhA21 : ByExpPairs<Sinh, SecondOrderStep> {
    using Loop = VectorFallback<4, OneLaneTail>;

    struct constantTable {
        static constexpr float seriesLimit = 0x3E5D2F1B_f32;  // 0.216: below it, A - B cancels too much
        static constexpr auto series = polynomial(0x3E2AAAAB_f32, 0x3C088889_f32);  // (sinh a - a) / a^3, in a^2
    };

    // Bit patterns of non-negative floats order as their values do, so one integer range test
    // covers both limits. The + 1 lets fastLimit itself pass, and a NaN, whose bits lie above
    // those of infinity, fails.
    static Mask32x4 blockRangeTest(F32x4 x) {
        return wordInRange(bitsOf(magnitude(x)), bitsOf(constantTable::seriesLimit), bitsOf(fastLimit) + 1);
    }

    static F32x4 fastPath(F32x4 x) { return ofMagnitude(magnitude(x)) | signOf(x); }

    // A mixed block computes both formulas and picks by lane, so hyperbolicSpecialLanes32 also
    // receives ordinary lanes. Adding a last keeps the series accurate: for a = 0.2 the correction
    // is only 0.001336, giving 0.201336.
    static F32x4 specialPath(F32x4 x) {
        const F32x4 a = magnitude(x);
        const Mask32x4 small = magnitudeBelow(a, constantTable::seriesLimit);
        const F32x4 a2 = square(a);
        const F32x4 nearZero = horner(a2, constantTable::series) * (a2 * a) + a;
        return (all(small) ? nearZero : select(small, nearZero, hyperbolicSpecialLanes32(a))) | signOf(x);
    }
};

// sinh a = 2^(k - 1) 2^f - 2^(-k - 1) 2^-f in binary64, with k + f = a / ln 2.
// 2^f and 2^-f are the sum and the difference of the even and the odd terms of one polynomial.
struct SinhA24 : HalfExp32 {
    using Loop = VectorFallback<4, OneLaneTail>;

    struct constantTable {
        static constexpr double log2e = std::numbers::log2e;
        static constexpr auto exp2NearZero =
            polynomial(0x3FEFFFFFFFFABBCE_f64, 0x3FE62E42FF11628F_f64, 0x3FCEBFBE0A4BE800_f64, 0x3FAC6B08AAF2E43B_f64,
                       0x3F83B29DC40D78FB_f64, 0x3F55D8A7088EC31B_f64, 0x3F2446A1FDA04945_f64, 0x3EEFE1783307976F_f64);
    };

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, lastFinite); }

    // For a = 1, k = 1 and f = 0.4427, so the powers are 1 and 0.25, and 1.04745 * 0.75 + 0.31169
    // * 1.25 = 1.1752. When k = 0 both powers are 1/2: the even part drops out exactly and the odd
    // part alone remains, so small arguments need no separate series.
    static F64x2 widePath(F64x2 a) {
        const F64x2 exponent = a * constantTable::log2e;
        const auto k = roundByShifter(exponent, integerShifter<double>);
        const F64x2 f = exponent - k.value;
        const F64x2 rising = powerOfTwo(k.bits - 1);
        const F64x2 falling = powerOfTwo(-k.bits - 1);
        const F64x2 even = horner(square(f), evenTerms(constantTable::exp2NearZero));
        const F64x2 odd = horner(square(f), oddTerms(constantTable::exp2NearZero)) * f;
        return even * (rising - falling) + odd * (rising + falling);
    }

    static F32x4 fastPath(F32x4 x) { return inDouble(widePath, magnitude(x)) | signOf(x); }
    // The sign is put on again because saturated sees only the magnitude; lanes that already carry
    // it are unchanged.
    static F32x4 specialPath(F32x4 x) { return saturated(fastPath(x), magnitude(x)) | signOf(x); }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsSinh_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SinhA11>(source, destination, count);
}

Status QVX_CALL qvxsSinh_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SinhA21>(source, destination, count);
}

Status QVX_CALL qvxsSinh_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SinhA24>(source, destination, count);
}
