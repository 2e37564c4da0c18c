// The distribution function of the standard normal distribution.
//
// Phi(x) = limit - sigma * exp(-x^2 / 2) * R(|x|), where sigma is the sign of x, the limit is what Phi tends to on that
// side (1 or 0), and R(y) = exp(y^2 / 2) (1 - Phi(y)) is smooth enough for polynomials.
#include "special/tables/cdf_norm.h"

#include "core/flush_proof_loop.h"
#include "core/frame.h"
#include "special/gauss_exp.h"

namespace qvx::special {
namespace {

using CdfNormGuard = FpModeGuard<X87::Bits53, Sse::Callers>;

// Outside them the result is the limit.
struct Cutoffs {
    double lower;
    double upper;

    [[nodiscard]] Mask64x2 exclude(F64x2 x) const { return (x < lower) | (x > upper); }
};

// Phi is half the smallest subnormal at the lower one (-14.170185, -38.485408), and half a last place short of 1 at the
// upper one (5.4199829, 8.2923611).
constexpr Cutoffs cutoffs32f{0xC02C572280000000_f64, 0x4015AE1000000000_f64};
constexpr Cutoffs cutoffs64f{0xC0433E21DC3F3BD7_f64, 0x402095B059D67C4C_f64};
// Class A26 stops at -37.519379, where Phi is the smallest normal number.
constexpr Cutoffs cutoffsA26{0xC042C27B05BF1A0A_f64, cutoffs64f.upper};

F64x2 limitOf(F64x2 x) { return unless(signBit(x), F64x2(1.0)); }

// The fast path holds for any argument, so the lanes that fail the range test only need reporting. That comes before
// the block is stored.
struct ReportUnderflows {
    template <class Kernel, class Block>
    [[gnu::noinline, gnu::flatten]] static Index finish(Block block, Status& runningStatus) {
        const auto arguments = argumentsOf(block);
        const auto results = tabulate<Block::groups>([&](int g) { return checkedFastPath<Kernel>(arguments[g]); });
        for (int offset = 0; offset < block.size; ++offset) {
            if (results[offset / Block::groupSize].inRange[offset % Block::groupSize]) continue;
            reportSpecialElement<Kernel>(StatusResultUnderflow, runningStatus);
        }
        unrolled<Block::groups>([&](int group) { block.store(group, results[group].value); });
        return block.size;
    }
};

using WarningLoop = StagedLoop<4, ReportUnderflows, OneLaneTail>;

// Classes A11 to A26: plain binary64 arithmetic.
template <Real T, const auto& ScaledTail, const Cutoffs& Range>
struct PlainCdfNorm {
    using Guard = CdfNormGuard;

    static GaussExp gaussianOf(F64x2 x) { return gaussExp(x, square(x) * -0.5); }

    // Of two NaNs, P's comes through G = P X, and so through Phi = u - G.
    static F64x2 combine(const Factors<F64x2>& factors, F64x2 x) {
        const auto& [p, j, scale] = factors.gaussian;
        const F64x2 gaussian = (1.0 + p) * gather(expTable128, j) * scale;
        return limitOf(x) - unless(Range.exclude(x), multiplyInOrder(factors.smooth, gaussian));
    }

    using Stages = GaussianPipeline<T, ScaledTail, gaussianOf, combine>;

    static Vec<T> fastPath(Vec<T> x) { return Stages::inTurn(x); }
};

template <const auto& ScaledTail>
struct CdfNormWidened : PlainCdfNorm<float, ScaledTail, cutoffs32f> {
    using Loop = WarningLoop;

    static Mask32x4 blockRangeTest(F32x4 x) {
        constexpr auto lowerCutoff = static_cast<float>(cutoffs32f.lower);  // exact
        return ~(x < lowerCutoff);
    }
};

// Class A24 has the rows of class A26 as far as [14, 16). Beyond them it reads row 0, as every class does beyond its
// table: the lanes there are discarded, but their flags are the caller's.
constexpr int rowsOfClassA24 = 25;
static_assert(scaledNormalTailA26Rows[rowsOfClassA24 - 1].origin == 14);
constexpr Piecewise<Piece<double, 6>> scaledNormalTailA24{.rows = scaledNormalTailA26Rows,
                                                          .count = rowsOfClassA24,
                                                          .firstEnd = scaledNormalTailA26.firstEnd,
                                                          .perBinade = scaledNormalTailA26.perBinade};

using CdfNormA21 = CdfNormWidened<scaledNormalTailA21>;  // also class A11
using CdfNormA24 = CdfNormWidened<scaledNormalTailA24>;

struct CdfNormA26 : PlainCdfNorm<double, scaledNormalTailA26, cutoffsA26> {
    using Loop = StagedLoop<4>;
};

struct CdfNormWithSubnormals {
    using Guard = CdfNormGuard;
    using Loop = WarningLoop;

    static Mask64x2 blockRangeTest(F64x2 x) { return ~(x < cutoffs64f.lower); }

    static GaussExp gaussianOf(F64x2 x) {
        const auto [head, tail] = minusSquare(x);
        return gaussExp(x, HeadTail<F64x2>{head * 0.5, tail * 0.5});
    }
};

struct CdfNormA50 : CdfNormWithSubnormals {
    static F64x2 combine(const Factors<F64x2>& factors, F64x2 x) {
        return limitOf(x) - unless(cutoffs64f.exclude(x), productOf(factors));
    }

    using Stages = GaussianPipeline<double, scaledNormalTailA50, gaussianOf, combine>;

    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }
};

struct CdfNormA53 : CdfNormWithSubnormals {
    using Loop = FlushProofLoop<WarningLoop>;

    static F64x2 productTail(HeadTail<F64x2> a, HeadTail<F64x2> b) {
        return a.tail * b.head + (a.head * b.tail + a.tail * b.tail);
    }

    static F64x2 combine(const SplitFactors& factors, F64x2 x) {
        const auto unscaled = unscaledProductOf(factors);
        const Mask64x2 excluded = cutoffs64f.exclude(x);
        const F64x2 high = unless(excluded, unscaled.head * factors.gaussian.scale);
        const F64x2 low = unless(excluded, unscaled.tail * factors.gaussian.scale);

        const F64x2 limit = limitOf(x);
        const F64x2 difference = limit - high;
        return difference + (((limit - difference) - high) - low);
    }

    using Stages = SplitGaussianPipeline<scaledNormalTailA53, productTail, gaussianOf, combine>;

    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    // Beyond -36 Phi is below 2^-940, and low may be subnormal.
    static constexpr FlushProofRange<double> flushProofRange{0.0, 36.0};

    // With u = 0, and nothing subnormal, scaling the sum gives the bits of combine.
    static F64x2 combineBeforeScaling(const SplitFactors& factors, F64x2 x) {
        const auto [head, tail] = unscaledProductOf(factors);
        return limitOf(x) - (head + tail) * factors.gaussian.scale;
    }

    static F64x2 lowerTail(F64x2 x) {
        return SplitGaussianPipeline<scaledNormalTailA53, productTail, gaussianOf, combineBeforeScaling>::inTurn(x);
    }

    // As far as Phi is normal: a subnormal one is flushed anyway, and the lanes beyond the cutoff give 0.
    static Outcome<double> flushProofPath(double x) {
        const uint64_t size = magnitudeBits(x);
        const bool farBelow = signBit(x) && size >= bitsOf(flushProofRange.below) && size <= bitsOf(-cutoffsA26.lower);
        const double phi = farBelow ? lowerTail(F64x2(x))[0] : fastPath(F64x2(x))[0];
        return {phi, x < cutoffs64f.lower ? StatusResultUnderflow : StatusOk};
    }
};

}  // namespace
}  // namespace qvx::special

using namespace qvx;
using namespace qvx::special;

Status QVX_CALL qvxsCdfNorm_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CdfNormA21>(source, destination, count);
}

Status QVX_CALL qvxsCdfNorm_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CdfNormA21>(source, destination, count);
}

Status QVX_CALL qvxsCdfNorm_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CdfNormA24>(source, destination, count);
}

Status QVX_CALL qvxsCdfNorm_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CdfNormA26>(source, destination, count);
}

Status QVX_CALL qvxsCdfNorm_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CdfNormA50>(source, destination, count);
}

Status QVX_CALL qvxsCdfNorm_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CdfNormA53>(source, destination, count);
}
