// asinh x = ln(a + sqrt(a^2 + 1)) with the sign of x, where a = |x|.
//
// Near zero the logarithm would lose the low bits of a, and a series takes over. Where a^2 would overflow, the sum is
// 2 a.
#include "explog/extended_log.h"

namespace qvx::explog::inverse {
namespace {

// The class supplies ofMagnitude(a) and log(y, doublings).
template <class Class, Place Where = Place::Block>
struct AsinhByOctave {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;

    static constexpr float fastLimit = 0x5F7FFFFF_f32;  // the last a whose square is finite

    static Mask32x4 blockRangeTest(F32x4 x) {
        return Where == Place::Block ? magnitudeBelow(x, fastLimit) : magnitudeAtMost(x, fastLimit);
    }

    static F32x4 fastPath(F32x4 x) { return Class::ofMagnitude(magnitude(x)) | signOf(x); }

    static F32x4 specialPath(F32x4 x) {
        const F32x4 y = select(blockRangeTest(x), fastPath(x), Class::log(magnitude(x), 1) | signOf(x));
        return select(isFinite(x), y, x);  // bit for bit: a signalling NaN stays one
    }
};

struct AsinhA11 : AsinhByOctave<AsinhA11> {
    using Loop = VectorFallback<8, TailBy<AsinhByOctave<AsinhA11, Place::Tail>, PaddedTail>>;

    struct constantTable {
        static constexpr float seriesLimit = 0x3F99999A_f32;  // 1.2
        // (asinh a - a) / a^3, in a^2
        static constexpr auto series = polynomial(0xBE26F09F_f32, 0x3D66E497_f32, 0xBC43529D_f32);
        // ln m on [1, 2)
        static constexpr auto logOfSignificand =
            polynomial(0xBFE83DE8_f32, 0x40420A5E_f32, 0xBFD8E6F1_f32, 0x3F0D2861_f32, 0xBD984132_f32);
    };

    static F32x4 log(F32x4 y, int doublings) {
        return horner(significandOf(y), constantTable::logOfSignificand) +
               realBinadeOf(y, doublings) * std::numbers::ln2_v<float>;
    }

    static F32x4 ofMagnitude(F32x4 a) {
        const F32x4 t = square(a) + 1.0f;
        return select(a > constantTable::seriesLimit, log(t * rsqrtEstimate(t) + a, 0),
                      oddSeries(a, constantTable::series));
    }
};

struct AsinhA21 : AsinhByOctave<AsinhA21> {
    using Loop = VectorFallback<8, OneLaneTail>;

    struct constantTable {
        // (asinh a - a) / a^3, in a^2 up to 1
        static constexpr auto series =
            polynomial(0xBE2AA775_f32, 0x3D9913EF_f32, 0xBD2F6A55_f32, 0x3CC55BF8_f32, 0xBC249944_f32, 0x3B073C0B_f32);
    };

    static F32x4 log(F32x4 y, int doublings) {
        return octaveLog(y, octaveSeriesA21, std::numbers::ln2_v<float>, doublings);
    }

    static F32x4 ofMagnitude(F32x4 a) {
        // a^2 > 1, tested on its bit pattern, which raises no flag for a NaN
        return select(~magnitudeAtMost(square(a), 1.0f), log(squareRoot(square(a) + 1.0f) + a, 0),
                      oddSeries(a, constantTable::series));
    }
};

template <Place Where = Place::Block>
struct AsinhA24 {
    using Log = LogOfRootSum<1, Where>;
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = VectorFallback<8, TailBy<AsinhA24<Place::Tail>, PaddedTail>>;

    static constexpr float identityLimit = 0x1p-27f;  // below it, asinh x rounds to x

    static Mask32x4 blockRangeTest(F32x4 x) { return Log::suitsNarrowPath(magnitude(x)); }
    static F32x4 fastPath(F32x4 x) { return Log::narrowPath(magnitude(x)) | signOf(x); }

    // The lanes that keep x, bit for bit, compute with zero, and raise no flag beside those that are computed. If there
    // are none such, nothing is computed.
    static F32x4 specialPath(F32x4 x) {
        const F32x4 a = magnitude(x);
        const Mask32x4 computed = wordInRange(bitsOf(a), bitsOf(identityLimit), bitsOf(infinity<float>));
        if (!any(computed)) return x;
        return select(computed, Log::eitherPath(a & computed) | signOf(x), x);
    }
};

struct AsinhA50 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = StagedLoop<4, RedoWholeBlock, OneLaneTail>;

    struct constantTable {
        static constexpr double rationalLimit = 0.5625;
        // (a - asinh a) / a^3 as a quotient, in a^2
        static constexpr auto numerator =
            polynomial(0x3FBCD7E29A3E40CF_f64, 0x3FCB4582678959E9_f64, 0x3FC0A1391BDE5BB6_f64, 0x3F9CA46D660D7C6A_f64,
                       0x3F58ADD257FC31F7_f64);
        static constexpr auto denominator =
            polynomial(0x3FE5A1E9F3AEB0CA_f64, 0x3FF95229A47B1877_f64, 0x3FF4F834A35023A5_f64, 0x3FDD3E498446AC63_f64,
                       0x3FAF68B8B733C2AB_f64, 0x3F610652F7833F08_f64);

        static constexpr double squareLimit = 0x5FE7DDDF6B095FF1_f64;   // 1e154
        static constexpr double indexShifter = 0x427FFFFFFFFFF01F_f64;  // 2^41 - 1 + 1/128 - 2^-12
        static constexpr uint64_t headMask = 0x7FFFFFFFFFE00000;        // short enough for an exact product with r
        static constexpr HeadTail<double> ln2 = ln2InParts64f;
        // (ln(1 + t) - t) / t^2
        static constexpr auto logSeries =
            polynomial(0xBFE000000000001C_f64, 0x3FD55555555555A7_f64, 0xBFCFFFFFFF201E13_f64, 0x3FC9999998867A53_f64,
                       0xBFC555C54DD57D75_f64, 0x3FC24998090DC555_f64);
    };

    static Mask64x2 blockRangeTest(F64x2 x) {
        return wordInRange(highWord(magnitude(x)), highWord(constantTable::rationalLimit), highWord(infinity<double>));
    }

    static Mask64x2 isSquarable(F64x2 x) { return magnitude(x) < constantTable::squareLimit; }

    // The argument y of the logarithm, or half of it where a is too large to be squared.
    static F64x2 rootSum(F64x2 x) {
        const F64x2 a = magnitude(x);
        return select(isSquarable(x), squareRoot(square(a) + 1.0) + a, a);
    }

    struct Terms {
        F64x2 t;
        F64x2 tTail;
        F64x2 heads;
        F64x2 tails;
    };

    // ln y = k ln 2 - ln r + ln(1 + t), with y = 2^k m, r a short reciprocal of m, and t = m r - 1 in two parts.
    static Terms reduce(F64x2 y, F64x2 /*x*/) {
        const F64x2 k = realBinadeOf(y);
        const F64x2 m = significandOf(y);
        const U64x2 j = (bitsOf(m + constantTable::indexShifter) >> 5) & 127;  // round(64 (m - 1))
        const auto [lnHead, lnTail, r] = gather(reciprocalLogTable65, j);
        const auto [mHead, mTail] = splitByMask(m, constantTable::headMask);
        const F64x2 tHead = mHead * r - 1.0;
        const F64x2 tTail = mTail * r;
        return {.t = tHead + tTail,
                .tTail = tTail,
                .heads = (k * constantTable::ln2.head + lnHead) + tHead,
                .tails = k * constantTable::ln2.tail + lnTail};
    }

    static F64x2 sumUp(const Terms& terms, F64x2 x) {
        const auto& [t, tTail, heads, tails] = terms;
        const F64x2 lnY = ((square(t) * hornerInHalves(t, constantTable::logSeries) + tails) + tTail) + heads;
        return (lnY + unless(isSquarable(x), F64x2(std::numbers::ln2))) | signOf(x);
    }

    using Stages = Pipeline<rootSum, reduce, sumUp>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    static F64x2 nearZero(F64x2 x) {
        const F64x2 a = magnitude(x);
        const F64x2 a2 = square(a);
        const F64x2 deficit = (horner(a2, constantTable::numerator) * a2) / horner(a2, constantTable::denominator);
        return (a - deficit * a) | signOf(x);
    }

    static Outcome<double> elementPath(double x) {
        if (!isFinite(x)) return throughX87<double>(x);
        return magnitudeBits(x) < bitsOf(constantTable::rationalLimit) ? onOneLane(nearZero, x)
                                                                       : onOneLane(fastPath, x);
    }
};

// The exponent range of the x87 unit holds the square of any binary64.
struct AsinhA53 : ByExtendedLog {
    struct constantTable {
        static constexpr double seriesLimit = 0x1p-9;
        // The Taylor series of (asinh a - a) / a^3, in a^2.
        static constexpr auto series = polynomial(0xBFC5555555555555_f64, 0x3FB3333333333333_f64);
    };

    static bool inFastRange(double x) { return within(magnitude(x), constantTable::seriesLimit, infinity<double>); }

    static Extended80 argumentOf(Extended80 x) {
        const Extended80 a = magnitude(x);
        return a + squareRoot(square(a) + 1);
    }

    static std::optional<ArgumentPair> argumentStage(auto x0, auto x1) { return eachInFastRange<AsinhA53>(x0, x1); }
    static double resultOf(Extended80 y, double x) { return flipSignOfRounded(roundTo<double>(y), x); }

    static Outcome<double> elementPath(double x) {
        if (inFastRange(x)) return resultOf(extendedLogCore(bitsOf(argumentOf(toExtended(x)))), x);
        if (!isFinite(x)) return throughX87<double>(x);
        return resultOf(oddSeries(magnitude(toExtended(x)), constantTable::series), x);
    }
};

}  // namespace
}  // namespace qvx::explog::inverse

using namespace qvx;
using namespace qvx::explog::inverse;

Status QVX_CALL qvxsAsinh_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AsinhA11>(source, destination, count);
}

Status QVX_CALL qvxsAsinh_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AsinhA21>(source, destination, count);
}

Status QVX_CALL qvxsAsinh_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AsinhA24<>>(source, destination, count);
}

Status QVX_CALL qvxsAsinh_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AsinhA50>(source, destination, count);
}

Status QVX_CALL qvxsAsinh_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AsinhA50>(source, destination, count);
}

Status QVX_CALL qvxsAsinh_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AsinhA53>(source, destination, count);
}
