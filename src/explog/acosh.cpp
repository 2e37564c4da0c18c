// acosh x = ln(x + sqrt(x^2 - 1)), for x >= 1.
//
// Near 1 the logarithm would lose the low bits of the root, and acosh x = sqrt(t) p(t) takes over, with t = x - 1.
// Where x^2 would overflow, the sum is 2 x.
#include "core/root_refinement.h"
#include "explog/extended_log.h"

namespace qvx::explog::inverse {
namespace {

template <Real T>
struct Acosh {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;

    static Status warningOf(T x) {
        const bool belowOne = signBit(x) || bitsOf(x) < bitsOf(T{1});
        return belowOne && !isNaN(x) ? StatusOutOfDomain : StatusOk;
    }
};

// t, which is x - 1 near 1 and x^2 - 1 elsewhere, and its root.
template <class V>
struct Root {
    V t;
    V root;
};

// The class supplies its constantTable and root(t).
template <class Class>
struct AcoshByOctave : Acosh<float> {
    using Loop = StagedLoop<8, RedoInVectors, OneLaneTail>;

    static constexpr float seriesLimit = 1.5f;
    static constexpr float fastLimit = 0x1p64f;

    static Mask32x4 blockRangeTest(F32x4 x) {
        return wordInRange(bitsOf(x), bitsOf(Class::constantTable::fastFrom), bitsOf(fastLimit));
    }

    static F32x4 log(F32x4 y, int doublings) {
        return octaveLog(y, Class::constantTable::logSeries, std::numbers::ln2_v<float>, doublings);
    }

    // In the order of signed integers, which puts everything with a sign bit below the bound.
    static Mask32x4 below(F32x4 x, float bound) { return asSigned(bitsOf(x)) < asSigned(bitsOf(F32x4(bound))); }

    // Below 1, the root of the negative t is the default NaN, and so is the result.
    static Root<F32x4> takeRoot(F32x4 x) {
        const F32x4 t = select(below(x, seriesLimit), x, square(x)) - 1.0f;
        return {t, Class::root(t)};
    }

    static F32x4 fromRoot(const Root<F32x4>& taken, F32x4 x) {
        const auto [t, root] = taken;
        return select(below(x, seriesLimit), horner(t, Class::constantTable::series) * root, log(root + x, 0));
    }

    using Stages = Pipeline<takeRoot, fromRoot>;
    static F32x4 fastPath(F32x4 x) { return Stages::inTurn(x); }

    static F32x4 specialPath(F32x4 x) {
        const F32x4 y = unless(bitsOf(x) == bitsOf(1.0f), select(below(x, fastLimit), fastPath(x), log(x, 1)));
        return select(below(x, infinity<float>), y, x);
    }
};

struct AcoshA11 : AcoshByOctave<AcoshA11> {
    struct constantTable {
        static constexpr float fastFrom = 0x3F800001_f32;  // at 1, the estimate is infinite
        static constexpr auto series = polynomial(0x3FB50431_f32, 0xBDEF95EC_f32, 0x3CB0D29D_f32);
        static constexpr auto logSeries = polynomial(0x3F7FE57C_f32, 0xBEF8E7C0_f32, 0x3E819B22_f32, 0xBD96D14A_f32);
    };

    static F32x4 root(F32x4 t) { return newtonRoot(rsqrtEstimate(t), t); }
};

struct AcoshA21 : AcoshByOctave<AcoshA21> {
    struct constantTable {
        static constexpr float fastFrom = 1.0f;
        static constexpr auto series =
            polynomial(0x3FB504F3_f32, 0xBDF159F9_f32, 0x3CD8B74A_f32, 0xBBF69D71_f32, 0x3AE6775B_f32);
        static constexpr auto logSeries = octaveSeriesA21;
    };

    static F32x4 root(F32x4 t) { return squareRoot(t); }
};

template <Place Where = Place::Block>
struct AcoshA24 : Acosh<float> {
    using Log = LogOfRootSum<-1, Where>;
    using Loop = VectorFallback<8, TailBy<AcoshA24<Place::Tail>, PaddedTail>>;

    static constexpr float invalidResult = 0x7FFFFFFF_f32;

    static Mask32x4 blockRangeTest(F32x4 x) { return Log::suitsNarrowPath(x); }
    static F32x4 fastPath(F32x4 x) { return Log::narrowPath(x); }

    // The lanes that have no use for the formula compute with 1, and raise no flag beside those that are computed. If
    // there are none such, nothing is computed.
    static F32x4 specialPath(F32x4 x) {
        const Mask32x4 computed = wordInRange(bitsOf(x), bitsOf(1.0f), bitsOf(infinity<float>));
        const Mask32x4 kept = isNaN(x) | (bitsOf(x) == bitsOf(infinity<float>));
        const F32x4 copied = select(kept, x, invalidResult);
        if (!any(computed)) return copied;
        return select(computed, Log::eitherPath(select(computed, x, 1.0f)), copied);
    }
};

struct AcoshA50 : Acosh<double> {
    using Loop = StagedLoop<4, RedoInVectors, OneLaneTail>;

    struct constantTable {
        static constexpr double seriesLimit = 0x3FF214855DA27286_f64;  // 1.13001
        static constexpr double fastLimit = 0x1p512;
        static constexpr auto series =
            polynomial(0x3FF6A09E667F3BCC_f64, 0xBFBE2B7DDDFED593_f64, 0x3F9B27247AA24663_f64, 0xBF8029958A51DF0F_f64,
                       0x3F65FFA156CDB465_f64, 0xBF503043F3A2AEE4_f64, 0x3F38BCA1A454C0AC_f64, 0xBF205DC692B3EB50_f64);
        // ln(1 + u) / u
        static constexpr auto logSeries =
            polynomial(1.0, 0xBFDFFFFFFFFFFFAA_f64, 0x3FD55555555178B0_f64, 0xBFCFFFFFDF59C703_f64,
                       0x3FC9995B309BEE6F_f64, 0xBFC51E49A83C3738_f64);
    };

    static Mask64x2 blockRangeTest(F64x2 x) {
        return wordInRange(highWord(x), highWord(1.0), highWord(constantTable::fastLimit));
    }

    // ln(y * 2^doublings) = k ln 2 + ln(1 + j/256) + ln(1 + u), with u = m / (1 + j/256) - 1.
    static F64x2 log(F64x2 y, int doublings) {
        const auto [lnHead, lnTail, recip] = gather(logTable256, sliceOf(y));
        const F64x2 u = significandOf(y) * recip - 1.0;
        return ((u * horner(u, constantTable::logSeries) + lnTail) + lnHead) +
               realBinadeOf(y, doublings) * std::numbers::ln2;
    }

    static Mask64x2 farFromOne(F64x2 x) { return x >= constantTable::seriesLimit; }

    // Below 1, the root of the negative t is the default NaN, and so is the result. A NaN goes the same way.
    static Root<F64x2> takeRoot(F64x2 x) {
        const F64x2 t = select(farFromOne(x), square(x), x) - 1.0;
        return {t, squareRoot(t)};
    }

    struct Candidates {
        F64x2 nearOne;
        F64x2 rootSum;
    };

    static Candidates fromRoot(const Root<F64x2>& taken, F64x2 x) {
        return {hornerInHalves(taken.t, constantTable::series) * taken.root, taken.root + x};
    }

    static F64x2 choose(const Candidates& candidates, F64x2 x) {
        return select(farFromOne(x), log(candidates.rootSum, 0), candidates.nearOne);
    }

    using Stages = Pipeline<takeRoot, fromRoot, choose>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    static F64x2 specialPath(F64x2 x) {
        return select(x == infinity<double>, x, select(x >= constantTable::fastLimit, log(x, 1), fastPath(x)));
    }
};

// The exponent range of the x87 unit holds the square of any binary64.
struct AcoshA53 : ByExtendedLog {
    // Measured, its logarithms are the faster two at once; those of Asinh and Atanh, one after the other.
    using Loop = TwoPassPairLoop<2>;

    struct constantTable {
        static constexpr double seriesLimit = 1 + 0x1p-11;
        // acosh(1 + t) / sqrt(2 t)
        static constexpr auto series =
            polynomial(1.0, 0xBFB555555554CFD2_f64, 0x3F9333330A736759_f64, 0xBF76D772CCA47234_f64);
    };

    static bool inFastRange(double x) { return within(x, constantTable::seriesLimit, infinity<double>); }

    static Extended80 argumentOf(Extended80 wide) { return wide + squareRoot(square(wide) - 1); }

    static std::optional<ArgumentPair> argumentStage(auto x0, auto x1) { return eachInFastRange<AcoshA53>(x0, x1); }
    // Rounded by the store into the destination itself.
    static Extended80 resultOf(Extended80 y, double /*x*/) { return y; }

    static Outcome<double> elementPath(double x) {
        if (inFastRange(x)) return roundTo<double>(extendedLogCore(bitsOf(argumentOf(toExtended(x)))));
        if (signBit(x) || bitsOf(x) < bitsOf(1.0)) return {invalidResult, Acosh<double>::warningOf(x)};
        if (!isFinite(x)) return throughX87<double>(x);
        const Extended80 t = toExtended(x) - 1;
        return roundTo<double>(squareRoot(2 * t) * horner(t, constantTable::series));
    }
};

}  // namespace
}  // namespace qvx::explog::inverse

using namespace qvx;
using namespace qvx::explog::inverse;

Status QVX_CALL qvxsAcosh_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AcoshA11>(source, destination, count);
}

Status QVX_CALL qvxsAcosh_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AcoshA21>(source, destination, count);
}

Status QVX_CALL qvxsAcosh_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<AcoshA24<>>(source, destination, count);
}

Status QVX_CALL qvxsAcosh_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AcoshA50>(source, destination, count);
}

Status QVX_CALL qvxsAcosh_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AcoshA50>(source, destination, count);
}

Status QVX_CALL qvxsAcosh_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<AcoshA53>(source, destination, count);
}
