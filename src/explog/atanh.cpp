// atanh x = ln(q) / 2 with the sign of x, where q = (1 + a) / (1 - a) and a = |x| < 1.
//
// Near zero the logarithm would lose the low bits of a, and a series takes over.
#include "explog/extended_log.h"

namespace qvx::explog::inverse {
namespace {

template <Real T>
Status domainWarning(T x) {
    if (magnitudeBits(x) < bitsOf(T{1}) || isNaN(x)) return StatusOk;
    return magnitudeBits(x) == bitsOf(T{1}) ? StatusPole : StatusOutOfDomain;
}

// The class supplies ofMagnitude(a). Its bounds are tested on bit patterns, which raise no flag for a NaN.
template <class Class, Real T>
struct AtanhInVectors {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = BlockLoop<2 * Vec<T>::lanes, RedoInVectorsReporting<StatusOutOfDomain, StatusPole>, OneLaneTail>;

    static auto blockRangeTest(Vec<T> x) { return magnitudeBelow(x, 1); }
    static Vec<T> fastPath(Vec<T> x) { return Class::ofMagnitude(magnitude(x)) | signOf(x); }

    static Vec<T> specialPath(Vec<T> x) {
        Vec<T> y = select(blockRangeTest(x), fastPath(x), defaultNaN<T>);
        y = select(magnitude(x) == T{1}, signOf(x) | infinity<T>, y);
        return select(x == x, y, x);  // NOLINT(misc-redundant-expression): a NaN is kept, bit for bit
    }

    static Status warningOf(T x) { return domainWarning(x); }
};

constexpr float seriesLimitSquared = 0.25f;  // in A11, A21, A26 and A50

struct AtanhA11 : AtanhInVectors<AtanhA11, float> {
    struct constantTable {
        // (atanh a - a) / a^3, in a^2
        static constexpr auto series = polynomial(0x3EA7E935_f32, 0x3E87228D_f32);
        // ln(1 + f) / (2 f) on [0, 1)
        static constexpr auto halfLogSeries =
            polynomial(0x3EFFFC25_f32, 0xBE7E6923_f32, 0x3E1C93FD_f32, 0xBDA04A53_f32, 0x3CA74991_f32);
    };

    static F32x4 ofMagnitude(F32x4 a) {
        const F32x4 q = (1.0f + a) * reciprocalEstimate(1.0f - a);
        return select(magnitudeBelow(square(a), seriesLimitSquared), oddSeries(a, constantTable::series),
                      octaveLog(q, constantTable::halfLogSeries, std::numbers::ln2_v<float> / 2));
    }
};

struct AtanhA21 : AtanhInVectors<AtanhA21, float> {
    struct constantTable {
        // (atanh a - a) / a^3, in a^2
        static constexpr auto series =
            polynomial(0x3EAAAB33_f32, 0x3E4C9296_f32, 0x3E16458A_f32, 0x3DA831EB_f32, 0x3E3AAE01_f32);
    };

    static F32x4 ofMagnitude(F32x4 a) {
        const F32x4 q = (1.0f + a) / (1.0f - a);
        return select(magnitudeBelow(square(a), seriesLimitSquared), oddSeries(a, constantTable::series),
                      0.5f * octaveLog(q, octaveSeriesA21, std::numbers::ln2_v<float>));
    }
};

struct AtanhA24 : AtanhInVectors<AtanhA24, float> {
    struct constantTable {
        static constexpr float seriesLimit = 0.75f;
        static constexpr float lastUnshifted = 0x3F19999A_f32;  // 0.6
        static constexpr float shiftPoint = 0.6875f;
        static constexpr HeadTail<float> atShiftPoint{0x3F57DBEC_f32, 0xB27CD082_f32};
        // (atanh w - w) / w^3, in w^2
        static constexpr auto series = polynomial(0x3EAAAAC0_f32, 0x3E4CC1AA_f32, 0x3E13480A_f32, 0x3DCE3ED3_f32,
                                                  0x3E189A6D_f32, 0xBDBE62C3_f32, 0x3E962D3E_f32);

        static constexpr float halfRootOfTwo = std::numbers::sqrt2_v<float> / 2;
        static constexpr HeadTail<float> halfLn2{0x3EB17200_f32, 0x353FBE8E_f32};
        // ln(1 + f) / (2 f) on the octave about 1
        static constexpr auto halfLogSeries =
            polynomial(0.5f, 0xBE7FFFFB_f32, 0x3E2AAAA4_f32, 0xBE00028C_f32, 0x3DCCD4BE_f32, 0xBDA9FDAC_f32,
                       0x3D90F40B_f32, 0xBD8815F8_f32, 0x3D861D15_f32, 0xBD1E93F2_f32);
    };

    // atanh a = atanh c + atanh w, with w = (a - c) / (1 - a c). c is 0 as far as the series reaches by itself.
    static F32x4 bySeries(F32x4 a) {
        const Mask32x4 shifted = ~magnitudeAtMost(a, constantTable::lastUnshifted);
        const F32x4 c = F32x4(constantTable::shiftPoint) & shifted;
        const F32x4 w = (c - a) / (a * c - 1.0f);
        const auto [head, tail] = constantTable::atShiftPoint;
        return (oddSeries(w, constantTable::series) + (F32x4(tail) & shifted)) + (F32x4(head) & shifted);
    }

    // q = 1 + 2 a / (1 - a), whose numerator and denominator are both exact.
    static F32x4 byLog(F32x4 a) {
        const auto [k, f] = centredOctaveOf((a + a) / (1.0f - a) + 1.0f, constantTable::halfRootOfTwo);
        const auto [head, tail] = constantTable::halfLn2;
        return (f * horner(f, constantTable::halfLogSeries) + k * tail) + k * head;
    }

    static F32x4 ofMagnitude(F32x4 a) {
        return select(magnitudeBelow(a, constantTable::seriesLimit), bySeries(a), byLog(a));
    }
};

struct AtanhA50 : AtanhInVectors<AtanhA50, double> {
    struct constantTable {
        // (atanh a - a) / a^3, in a^2
        static constexpr auto series =
            polynomial(0x3FD5555555554F04_f64, 0x3FC9999999A6CC76_f64, 0x3FC249248D7C174C_f64, 0x3FBC71C8DBD0B23F_f64,
                       0x3FB745A1E4F6E389_f64, 0x3FB3B46F72ECFF01_f64, 0x3FB0EC716A4E777D_f64, 0x3FB029EF7A458D16_f64,
                       0x3F9EDAA3F6EBE7EB_f64, 0x3FBFEB7DBEB0347A_f64, 0xBFBE4242B0E6349D_f64, 0x3FCB3FDB060EBDC9_f64);
        // ln(1 + f) / (2 f) on [0, 1)
        static constexpr auto halfLogSeries =
            polynomial(0x3FDFFFFFFFFFFFFD_f64, 0xBFCFFFFFFFFFEC1A_f64, 0x3FC55555554BE332_f64, 0xBFBFFFFFFC6E254D_f64,
                       0x3FB999993DFEC865_f64, 0xBFB5554FB42801ED_f64, 0x3FB248E95E7EB814_f64, 0xBFAFFC8F12ECEFF5_f64,
                       0x3FAC5EEF1A3BC1AB_f64, 0xBFA94B6C9D9F7EFC_f64, 0x3FA64AA5C6B14D6D_f64, 0xBFA2D919D716C2FD_f64,
                       0x3F9D4BF56A4A40D1_f64, 0xBF93E2B38DC880D5_f64, 0x3F864F1322B1868E_f64, 0xBF7374866A05B5A1_f64,
                       0x3F58654197643880_f64, 0xBF336370BC24AC08_f64, 0x3EFD2AE4D0012B7E_f64);
    };

    static F64x2 ofMagnitude(F64x2 a) {
        const F64x2 q = (1.0 + a) / (1.0 - a);
        const F64x2 halfLog = seriesInHalves(significandOf(q) - 1.0, constantTable::halfLogSeries) +
                              realBinadeOf(q) * (std::numbers::ln2 / 2);
        return select(square(a) < seriesLimitSquared, seriesInHalves(square(a), constantTable::series) * a + a,
                      halfLog);
    }
};

struct AtanhA53 : ByExtendedLog {
    struct constantTable {
        static constexpr double seriesLimit = 0x1p-8;
        // The Taylor series of (atanh a - a) / a^3, in a^2.
        static constexpr auto series =
            polynomial(0x3FD5555555555555_f64, 0x3FC999999999999A_f64, 0x3FC2492492492492_f64);
    };

    static bool inFastRange(double x) { return within(magnitude(x), constantTable::seriesLimit, 1.0); }

    // q = -2 / d - 1, with d = a - 1. One division serves both, so the last bit of a result depends on its partner.
    // The denominators and their product are formed before the pair is tested, and so raise their flags in every pair.
    static std::optional<ArgumentPair> argumentStage(auto x0, auto x1) {
        const Extended80 d0 = magnitude(toExtended(x0)) - 1;
        const Extended80 d1 = magnitude(toExtended(x1)) - 1;
        const Extended80 product = d0 * d1;
        if (!inFastRange(forHighWordTest(x0)) || !inFastRange(forHighWordTest(x1))) {
            keepFlagsOf(product);
            return std::nullopt;
        }
        const Extended80 reciprocal = 1 / product;
        return ArgumentPair{(d1 * reciprocal) * -2 - 1, (d0 * reciprocal) * -2 - 1};
    }

    static double resultOf(Extended80 logarithm, double x) {
        return flipSignOfRounded(roundTo<double>(logarithm * 0.5L), x);
    }

    static Outcome<double> elementPath(double x) {
        if (inFastRange(x)) return resultOf(extendedLogCore(bitsOf((*argumentStage(x, x))[0])), x);
        if (magnitudeBits(x) < bitsOf(constantTable::seriesLimit)) {
            return flipSign(roundTo<double>(oddSeries(magnitude(toExtended(x)), constantTable::series)), x);
        }
        const Status warning = domainWarning(x);
        return {flipSign(warning == StatusPole ? infinity<double> : invalidResult, x), warning};
    }
};

}  // namespace
}  // namespace qvx::explog::inverse

using namespace qvx;
using namespace qvx::explog::inverse;

Status QVX_CALL qvxsAtanh_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AtanhA11>(source, destination, count);
}

Status QVX_CALL qvxsAtanh_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AtanhA21>(source, destination, count);
}

Status QVX_CALL qvxsAtanh_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AtanhA24>(source, destination, count);
}

Status QVX_CALL qvxsAtanh_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AtanhA50>(source, destination, count);
}

Status QVX_CALL qvxsAtanh_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AtanhA50>(source, destination, count);
}

Status QVX_CALL qvxsAtanh_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AtanhA53>(source, destination, count);
}
