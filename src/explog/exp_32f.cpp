// e^x in binary32.
#include "core/exp_table.h"
#include "core/frame.h"
#include "explog/tables/exp.h"

namespace qvx::explog {
namespace {

constexpr float overflowsFrom = 0x42B17218_f32;   // 88.722839, the first x with e^x above the largest binary32
constexpr float underflowsFrom = 0xC2AEAC50_f32;  // -87.336548, the last x with e^x below 2^-126

// Numbers of one sign are ordered like their bit patterns.
constexpr Status rangeWarning(float x) {
    if (!isFinite(x)) return StatusOk;
    if (signBit(x)) return bitsOf(x) >= bitsOf(underflowsFrom) ? StatusResultUnderflow : StatusOk;
    return bitsOf(x) >= bitsOf(overflowsFrom) ? StatusResultOverflow : StatusOk;
}

// e^x = 2^n * e^r, with n = round(x / ln 2) and r = x - n ln 2; a polynomial gives e^r.
template <Real T, int Degree>
Vec<T> expByPolynomial(Vec<T> x, T log2e, T ln2, const Polynomial<T, Degree>& expNearZero) {
    const auto n = roundByShifter(x * log2e, integerShifter<T>);
    const Vec<T> r = x - n.value * ln2;
    return horner(r, expNearZero) * powerOfTwo(n.bits);
}

struct ExpA11 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = VectorFallback<8, OneLaneTail>;

    struct constantTable {
        static constexpr float fastLimit = 87.25f;  // below it, 2^n is a normal number
        static constexpr float log2e = std::numbers::log2e_v<float>;
        static constexpr float ln2 = std::numbers::ln2_v<float>;
        static constexpr auto expNearZero = polynomial(1.0f, 0x3F80017A_f32, 0x3F00F657_f32, 0x3E2AAA8D_f32);

        static constexpr float wideLimit = 160.0f;  // beyond it, the result is certain to be infinity or zero
        static constexpr double wideLn2 = std::numbers::ln2;
        static constexpr auto wideExpNearZero =
            polynomial(0x3FF00000002662E5_f64, 0x3FF0000009CEF2EE_f64, 0x3FDFFFFFAA729C2F_f64, 0x3FC5554092D1E188_f64,
                       0x3FA55589D9BC30D4_f64, 0x3F8126DBD49CFE0B_f64, 0x3F56AB8CDD691A9D_f64);
    };

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeBelow(x, constantTable::fastLimit); }

    static F32x4 fastPath(F32x4 x) {
        return expByPolynomial(x, constantTable::log2e, constantTable::ln2, constantTable::expNearZero);
    }

    // In binary64 the scale is in range, and the one rounding to binary32 gives subnormals, zero and infinity.
    static F64x2 widePath(F64x2 x) {
        return expByPolynomial(x, std::numbers::log2e, constantTable::wideLn2, constantTable::wideExpNearZero);
    }

    static F32x4 specialPath(F32x4 x) {
        F32x4 y = select(blockRangeTest(x), fastPath(x), inDouble(widePath, x));
        y = select(x >= constantTable::wideLimit, infinity<float>, y);
        y = unless(x < -constantTable::wideLimit, y);
        return select(isNaN(x), x, y);  // bit for bit: a signalling NaN stays one
    }

    static Status warningOf(float x) { return rangeWarning(x); }
};

// e^x = 2^k * 2^(j/128) * e^r, with m = 128 k + j = round(128 x / ln 2) and r = x - m ln 2 / 128.
// The class supplies combine(r, j, 2^k), which forms that product from its table.
template <class Class>
struct ExpByTable {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = WholeBlockFallback<8, ElementTail>;

    struct constantTable : ExpSteps32f {
        static constexpr float fastLimit = -underflowsFrom;

        static constexpr float zeroFrom = 0xC2CE8ED1_f32;  // -103.27894, the last x with e^x below 2^-149
        static constexpr auto exp2NearZero =
            polynomial(0x3FF00000002614FF_f64, 0x3FE62E430C7E922C_f64, 0x3FCEBFBDADCB0CA8_f64, 0x3FAC6AED4B951D00_f64,
                       0x3F83B2DBBC0F45AE_f64, 0x3F55F456A8A729EC_f64, 0x3F241D33371366F6_f64);
    };

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, constantTable::fastLimit); }

    // e^x / 2^halvings
    static F32x4 scaledExp(F32x4 x, uint32_t halvings) {
        const auto m = roundByShifter(x * constantTable::stepsPerUnit, constantTable::shifter);
        const F32x4 r = subtractMultiple(x, m.value, constantTable::step);
        return Class::combine(r, m.bits & 127, powerOfTwo((m.bits >> 7) - halvings));
    }

    static F32x4 fastPath(F32x4 x) { return scaledExp(x, 0); }

    // e^x = 2^n * 2^f, with n + f = x / ln 2, in binary64: a subnormal result is then rounded only once.
    static F64x2 widePath(F64x2 x) {
        constexpr auto& p = constantTable::exp2NearZero;
        const F64x2 exponent = x * std::numbers::log2e;
        const auto n = roundByShifter(exponent, integerShifter<double>);
        const F64x2 f = exponent - n.value;
        const F64x2 f2 = square(f);
        const F64x2 constantAndOdd = horner(f2, oddTerms(p)) * f + p[0];
        const F64x2 even = horner(f2, termsOf<2, 3, 2>(p)) * f2;
        return (constantAndOdd + even) * powerOfTwo(n.bits);
    }

    static Outcome<float> elementPath(float x) {
        if (magnitudeBits(x) < bitsOf(constantTable::fastLimit)) return onOneLane(fastPath, x);
        if (isNaN(x)) return quiet(x);
        if (isInfinite(x)) return signBit(x) ? 0.0f : x;
        if (x <= constantTable::zeroFrom) return {underflowedProduct<float>(), StatusResultUnderflow};
        if (x <= underflowsFrom) return {inDouble(widePath, F32x4(x))[0], StatusResultUnderflow};
        if (x >= overflowsFrom) return {overflowedProduct<float>(), StatusResultOverflow};
        return 2.0f * scaledExp(x, 1)[0];  // k may be 128, and 2^128 is no binary32
    }
};

struct ExpA21 : ExpByTable<ExpA21> {
    static F32x4 combine(F32x4 r, U32x4 j, F32x4 twoToK) {
        const F32x4 scaledPower = twoToK | fromBits(gather(expFractionTable32f, j));
        return horner(r, polynomial(1.0f, 1.0f, 0.5f)) * scaledPower;
    }
};

struct ExpA24 : ExpByTable<ExpA24> {
    static F32x4 combine(F32x4 r, U32x4 j, F32x4 twoToK) { return tablePowerTimesExp(j, r) * twoToK; }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsExp_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ExpA11>(source, destination, count);
}

Status QVX_CALL qvxsExp_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ExpA21>(source, destination, count);
}

Status QVX_CALL qvxsExp_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ExpA24>(source, destination, count);
}
