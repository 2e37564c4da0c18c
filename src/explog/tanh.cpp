// tanh x, as one polynomial in a = |x| for each of a few pieces of every binade.
#include "explog/tables/tanh.h"

#include "core/flush_proof_loop.h"
#include "core/frame.h"
#include "core/staged_loop.h"

namespace qvx::explog {
namespace {

// The row of a table for a, from the exponent of a and its first PieceBits fraction bits. Row 1 starts at firstPiece
// and row 0 takes everything below it. The last row, the constant 1, takes everything that is too large for the others.
template <int PieceBits, int Rows, Real T>
auto pieceOf(Vec<T> a, T firstPiece) {
    return asUnsigned(clampIndex(piecePosition(a, firstPiece, PieceBits), Rows));
}

// The polynomials are evaluated in binary64. A NaN needs no care: it comes through them, made quiet.
template <const auto& tanhPieceTable, int PieceBits, int FirstBinade>
struct Tanh32 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = EveryBlock<4>;

    static constexpr float oneFrom = 10.0f;

    static F32x4 fastPath(F32x4 x) {
        const U32x4 row = pieceOf<PieceBits, std::size(tanhPieceTable)>(magnitude(x), powerOfTwo<float>(FirstBinade));
        // The zero coefficients of the last row must not meet an infinity.
        const Mask32x4 large = wordInRange(bitsOf(magnitude(x)), bitsOf(oneFrom), bitsOf(infinity<float>) + 1);
        const F32x4 a = unless(large, magnitude(x));
        const F64x2 low = horner(widenLow(a), gather(tanhPieceTable, lowHalf(row)));
        const F64x2 high = horner(widenHigh(a), gather(tanhPieceTable, highHalf(row)));
        return narrow(low, high) | signOf(x);
    }
};

using TanhA11 = Tanh32<tanhPieceTableA11, 4, -5>;
using TanhA21 = Tanh32<tanhPieceTableA21, 4, -5>;
using TanhA24 = Tanh32<tanhPieceTableA24, 2, -3>;

// The polynomials are in the distance y from the centre of the piece. The class supplies its Stages.
template <class Class>
struct Tanh64 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = StagedLoop<4, RedoInVectors, OneLaneTail>;

    static constexpr double firstPiece = 0.125;

    static Mask64x2 blockRangeTest(F64x2 x) { return isFinite(x); }
    static F64x2 fastPath(F64x2 x) { return Class::Stages::inTurn(x); }

    static F64x2 specialPath(F64x2 x) {
        const F64x2 y = select(isFinite(x), fastPath(x), x);  // bit for bit: a signalling NaN stays one
        return select(magnitude(x) == infinity<double>, signOf(x) | 1.0, y);
    }
};

// Horner's rule, part of the way down the polynomial of a piece.
struct PartialSum {
    U32x2 row;
    F64x2 y;
    F64x2 sum;

    // The sum after the coefficients of p, which come next.
    template <int Degree>
    [[nodiscard]] F64x2 continuedBy(const Polynomial<F64x2, Degree>& p) const {
        F64x2 result = sum;
        unrolled<Degree + 1>([&](int step) { result = result * y + p[Degree - step]; });
        return result;
    }
};

struct TanhA50 : Tanh64<TanhA50> {
    static U32x2 locate(F64x2 x) { return pieceOf<2, std::size(tanhPieceTableA50)>(magnitude(x), firstPiece); }

    static PartialSum highTerms(U32x2 row, F64x2 x) {
        const auto piece = gather(tanhPieceTableA50, row);
        const F64x2 y = magnitude(x) - piece.centre;
        return {row, y, horner(y, termsOf<7, 7>(piece.series))};
    }

    static F64x2 lowTerms(const PartialSum& high, F64x2 x) {
        return high.continuedBy(termsOf<0, 7>(gather(tanhPieceTableA50, high.row).series)) | signOf(x);
    }

    using Stages = Pipeline<locate, highTerms, lowTerms>;
};

// tanh a = constant + y * slope(y). The last sum of the slope, the product and the last sum of all keep their errors.
struct TanhA53 : Tanh64<TanhA53> {
    using Loop = FlushProofLoop<Tanh64::Loop>;

    // Below it the low parts of the split products can be subnormal, and the flushing modes would read them as zero.
    // tanh x rounds to x there, as the formula gives it.
    static constexpr FlushProofRange<double> flushProofRange{smallestNormal<double> *
                                                             powerOfTwo<double>(fractionBits<double> + 3)};

    static Outcome<double> flushProofPath(double x) {
        if (isNormal(x) && magnitudeBits(x) < bitsOf(flushProofRange.from)) return x;
        return onOneLane(specialPath, x);
    }

    static U32x2 locate(F64x2 x) { return pieceOf<3, std::size(tanhPieceTableA53)>(magnitude(x), firstPiece); }

    static PartialSum highTerms(U32x2 row, F64x2 x) {
        const auto piece = gather(tanhPieceTableA53, row);
        const F64x2 y = magnitude(x) - piece.centre;
        return {row, y, horner(y, termsOf<5, 5>(piece.slope))};
    }

    struct Secant {
        F64x2 y;
        HeadTail<F64x2> slope;
        HeadTail<F64x2> constant;
    };

    static Secant lowTerms(const PartialSum& high, F64x2 /*x*/) {
        const auto piece = gather(tanhPieceTableA53, high.row);
        return {high.y, twoSum(high.continuedBy(termsOf<1, 4>(piece.slope)) * high.y, piece.slope[0]), piece.constant};
    }

    static F64x2 alongSecant(const Secant& secant, F64x2 x) {
        const auto [slopeHead, slopeRest] = splitInHalf(secant.slope.head);
        const F64x2 slopeTail = secant.slope.tail + slopeRest;
        const auto [yHead, yTail] = splitInHalf(secant.y);
        const F64x2 productTail = (slopeTail * yTail + yTail * slopeHead) + yHead * slopeTail;

        const auto [sum, sumError] = twoSum(slopeHead * yHead, secant.constant.head);
        return (((sumError + productTail) + secant.constant.tail) + sum) | signOf(x);
    }

    using Stages = Pipeline<locate, highTerms, lowTerms, alongSecant>;
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsTanh_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<TanhA11>(source, destination, count);
}

Status QVX_CALL qvxsTanh_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<TanhA21>(source, destination, count);
}

Status QVX_CALL qvxsTanh_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<TanhA24>(source, destination, count);
}

Status QVX_CALL qvxsTanh_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<TanhA50>(source, destination, count);
}

Status QVX_CALL qvxsTanh_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<TanhA50>(source, destination, count);
}

Status QVX_CALL qvxsTanh_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<TanhA53>(source, destination, count);
}
