// The error function. It is odd, so all classes but A11 take erf |x| from a piecewise polynomial and add the sign.
#include "special/tables/erf.h"

#include "core/flush_proof_loop.h"
#include "core/frame.h"
#include "special/widened_pipeline.h"

namespace qvx::special {
namespace {

using ErfGuard = FpModeGuard<X87::Callers, Sse::Nearest>;

// erf x = x P(x^2) up to the cutoff, and +-1 beyond it.
struct ErfA11 {
    using Guard = ErfGuard;
    using Loop = EveryBlock<8>;

    struct constantTable {
        static constexpr float cutoff = 3.0f;
        static constexpr auto erfOverX = polynomial(0x3F906A96_f32, 0xBEBFBD73_f32, 0x3DDF6459_f32, 0xBCBF4D5E_f32,
                                                    0x3B64AF55_f32, 0xB9B15ECB_f32, 0x379E229C_f32, 0xB4F3CA91_f32);
    };

    static F32x4 fastPath(F32x4 x) {
        const Mask32x4 saturated =
            wordInRange(bitsOf(magnitude(x)), bitsOf(constantTable::cutoff) + 1, bitsOf(infinity<float>) + 1);
        return select(saturated, signOf(x) | 1.0f, x * horner(square(x), constantTable::erfOverX));
    }
};

// Classes A21 to A50: one polynomial, in binary64.
template <Real T, const auto& Pieces>
struct Erf {
    using Guard = ErfGuard;
    using Loop = StagedLoop<4, RedoInVectors, OneLaneTail>;

    static F64x2 signedValue(RowIndex index, F64x2 x) { return valueOfPiece<Pieces>(index, x) | signOf(x); }

    using Stages = WidenedPipeline<T, indexOrLast<Pieces>, signedValue>;

    static auto blockRangeTest(Vec<T> x) { return isFinite(x); }
    static Vec<T> fastPath(Vec<T> x) { return Stages::inTurn(x); }

    // A binary64 NaN comes back bit for bit, and a binary32 one quiet. The binary64 polynomial is evaluated on every
    // lane, so the last row's 0 * inf raises invalid for an infinity; the binary32 one sees 0 in place of the argument.
    static Vec<T> specialPath(Vec<T> x) {
        const auto finite = isFinite(x);
        Vec<T> nonFinite = unless(finite, x);
        if constexpr (std::same_as<T, float>) nonFinite = nonFinite + nonFinite;
        const Vec<T> value = fastPath(std::same_as<T, float> ? x & finite : x);
        return select(finite, value, select(magnitude(x) == infinity<T>, signOf(x) | T{1}, nonFinite));
    }
};

// erf |x| = c0 + t * (c1 + bend(t)), with the two sums and the product carried in two parts.
struct ErfA53 {
    using Guard = ErfGuard;
    using Loop = FlushProofLoop<StagedLoop<4, RedoWholeBlock, ElementTail>>;

    struct constantTable {
        static constexpr double fastFrom = 0x1p-1015;  // below it, the tail of the product is lost to underflow
        static constexpr double tinyBelow = 0x1p-1014;
        static constexpr double fewBitsBelow = 0x0000010000000000_f64;  // 2^-1034
        static constexpr double slopeAtZero = 0x3FF20DD750429B6D_f64;   // 2 / sqrt(pi)
        static constexpr HeadTail<double> splitSlopeAtZero{0x3FF20DD750000000_f64, 0x3E10A6DB446B8EA4_f64};
        static constexpr double scaleUp = 0x1p200;
        static constexpr double scaleDown = 0x1p-200;
    };

    static Mask64x2 blockRangeTest(F64x2 x) {
        return wordInRange(highWord(magnitude(x)), highWord(constantTable::fastFrom), highWord(infinity<double>));
    }

    static Bend bendOf(RowIndex index, F64x2 x) {
        const auto row = erfA53[index];
        const F64x2 t = magnitude(x) - row.origin;
        return {index, t * horner(t, termsOf<2, 9>(row.polynomial))};
    }

    static F64x2 combine(const Bend& bend, F64x2 x) {
        const auto [origin, constantTail, c] = erfA53[bend.index];
        const auto [slope, slopeError] = twoSum(c[1], bend.value);
        const auto [slopeHead, slopeRest] = splitInHalf(slope);
        const F64x2 slopeTail = slopeError + slopeRest;

        const auto [tHead, tTail] = splitInHalf(magnitude(x) - origin);
        const F64x2 productTail = (slopeTail * tTail + tTail * slopeHead) + tHead * slopeTail;
        const auto [sum, sumError] = twoSum(c[0], slopeHead * tHead);
        return (sum + ((sumError + productTail) + constantTail)) | signOf(x);
    }

    using Stages = Pipeline<indexOrLast<erfA53>, bendOf, combine>;

    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    // erf x = 2 x / sqrt(pi), formed in two parts at a scale where neither underflows.
    static double erfOfTiny(double x) {
        using constants = constantTable;
        if (magnitudeBits(x) < bitsOf(constants::fewBitsBelow)) return x * constants::slopeAtZero;

        const auto [zHead, zTail] = splitByMask(x * constants::scaleUp, halfWidthMask<double>);
        const double high = constants::splitSlopeAtZero.head * zHead;
        const double low = zHead * constants::splitSlopeAtZero.tail + zTail * constants::slopeAtZero;
        if (isNormal(x)) return (high + low) * constants::scaleDown;

        // The small part alone is rounded to the grid of the subnormals.
        const auto [highHead, highTail] = splitByMask(high, halfWidthMask<double>);
        return (low + highTail) * constants::scaleDown + highHead * constants::scaleDown;
    }

    static Outcome<double> elementPath(double x) {
        if (isNaN(x)) return x;
        if (isInfinite(x)) return copySign(1.0, x);
        if (magnitudeBits(x) < bitsOf(constantTable::tinyBelow)) return erfOfTiny(x);
        return fastPath(F64x2(x))[0];  // not through a pointer, which would keep the stages out of line
    }

    // Below it, the tail of t and the products with it are subnormal.
    static constexpr FlushProofRange<double> flushProofRange{smallestNormal<double> *
                                                             powerOfTwo<double>(fractionBits<double> + 3)};

    // There the fast path gives c1 x, rounded once, so it may take x at a larger scale.
    static Outcome<double> flushProofPath(double x) {
        using constants = constantTable;
        const uint64_t size = magnitudeBits(x);
        if (size < bitsOf(constants::tinyBelow) || size >= bitsOf(flushProofRange.from)) return elementPath(x);
        return fastPath(F64x2(x * constants::scaleUp))[0] * constants::scaleDown;
    }
};

}  // namespace
}  // namespace qvx::special

using namespace qvx;
using namespace qvx::special;

Status QVX_CALL qvxsErf_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfA11>(source, destination, count);
}

Status QVX_CALL qvxsErf_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Erf<float, erfA21>>(source, destination, count);
}

Status QVX_CALL qvxsErf_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Erf<float, erfA24>>(source, destination, count);
}

Status QVX_CALL qvxsErf_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Erf<double, erfA26>>(source, destination, count);
}

Status QVX_CALL qvxsErf_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Erf<double, erfA50>>(source, destination, count);
}

Status QVX_CALL qvxsErf_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfA53>(source, destination, count);
}
