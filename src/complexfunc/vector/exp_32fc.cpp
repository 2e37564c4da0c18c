// e^(x + iy) = e^x (cos y + i sin y) in binary32.
#include <algorithm>

#include "complexfunc/vector/element_paths.h"
#include "complexfunc/vector/exp_factors.h"
#include "core/exp_table.h"

namespace qvx::complexfunc {
namespace {

// Shared by both classes: an element that the lanes can't finish goes through the scalar
// complexExp on the x87 unit, which is why the guard sets 64-bit precision around the loop. ExpA24
// replaces the Loop given here.
struct Exp32fc {
    using Guard = ExtendedPrecisionGuard;
    using Loop = LaneFixUp<4, PaddedTail>;

    static Complex32fc elementPath(Complex32fc z) { return byScalarKernel(complexExp, z); }
};

// A11 and A21: everything in binary32.
struct ExpA21 : Exp32fc {
    struct constantTable : ExpSteps32f {
        static constexpr float realLimit = 0x42AEAC50_f32;  // 87.336548 = 126 ln 2: up to it, 2^m is a normal number
        // Keeps |k| in cis at or below 6366, from 2 * 10000 / pi.
        static constexpr float angleLimit = 10000;
    };

    static Mask32x4 blockRangeTest(ComplexLanes<F32x4> z) {
        // Both parts must pass. A NaN or an infinity fails, so neither reaches the table lookup as
        // a valid lane.
        return magnitudeAtMost(z.re, constantTable::realLimit) & magnitudeAtMost(z.im, constantTable::angleLimit);
    }

    // e^x = 2^m * 2^(j/128) * e^r, with n = 128 m + j = round(128 x / ln 2) and r = x - n ln 2 / 128.
    static F32x4 exp(F32x4 x) {
        // Adding the shifter leaves n in the low bits of the sum. For x = 1, 128 / ln 2 = 184.66
        // gives n = 185, so j = 57, m = 1 and r = -0.0018. For x = -1, n = -185 gives j = 71 and m
        // = -2, as the mask and the shift both round down.
        const F32x4 shifted = x * constantTable::stepsPerUnit + constantTable::shifter;
        const F32x4 minusN = constantTable::shifter - shifted;
        // The head goes first, so that the large parts cancel before the small tail corrects the
        // difference.
        const F32x4 r = (x + minusN * constantTable::step.head) + minusN * constantTable::step.tail;
        return tablePowerTimesExp(bitsOf(shifted) & 127, r) * powerOfTwo(bitsOf(shifted) >> 7);
    }

    // cos y + i sin y = i^k (cos u + i sin u), with k = round(2 y / pi) and u = y - k pi / 2.
    static ComplexLanes<F32x4> cis(F32x4 y) {
        constexpr auto& halfPi = halfPiInFour32f;
        // For y = 2, 2y / pi = 1.27 gives k = 1 and u = 0.429. One quarter turn then makes cos y =
        // -sin u = -0.416 and sin y = cos u = 0.909.
        const auto k = roundByShifter(y * twoOverPi32f, integerShifter<float>);
        const F32x4 t = subtractSteps(y, k.value, sumOfParts(halfPi[0], halfPi[1], halfPi[2]));
        const F32x4 u = t - k.value * halfPi[3];
        const F32x4 u2 = square(t);  // the last piece is too small to matter here
        const auto [sine, cosine] =
            turnByQuadrants<float>(k.bits, {horner(u2, octantSineSeries32f) * u, horner(u2, octantCosineSeries32f)});
        return {cosine, sine};
    }

    static ComplexLanes<F32x4> fastPath(ComplexLanes<F32x4> z) {
        const F32x4 modulus = exp(z.re);
        const auto [cosine, sine] = cis(z.im);
        return {cosine * modulus, sine * modulus};
    }
};

// A24: everything in binary64. The one rounding to binary32 gives the subnormals, zeros and infinities too.
struct ExpA24 : Exp32fc {
    using Loop = ExpA24;

    struct constantTable {
        // Two terms are enough: |r| is at most ln 2 / 128 = 0.0054, and the first term left out,
        // r^4 / 24, is below 4e-11, against 6e-8 for half a unit of binary32.
        static constexpr auto expSeries = polynomial(0.5, 0x3FC5555555555555_f64);
        static constexpr int angleSeriesTerms = 3;
    };

    static F64x2 modulusOf(F64x2 x) {
        const auto [head, rest, scale] = expByTable(x, constantTable::expSeries);
        // Below |x| = 512 this stays near or within 2^+-739, well inside binary64. So x = 100
        // gives a finite 2.7e43 here, and infinity only when narrowed.
        return (head + rest) * scale;
    }

    static TableAngle angleOf(F64x2 y) { return reduceToTableAngle<constantTable::angleSeriesTerms>(y); }

    static F64x2 realPart(F64x2 modulus, const TableAngle& angle) {
        const CisRowEvaluation cosine = cosineOf(angle);
        return (cosine.leading() + cosine.rest()) * modulus;
    }

    static F64x2 imaginaryPart(F64x2 modulus, const TableAngle& angle) {
        const CisRowEvaluation sine = sineOf(angle);
        return (sine.leading() - sine.negatedRest()) * modulus;
    }

    static ComplexLanes<F64x2> expLanes32fcA24(F64x2 x, F64x2 y) {
        const F64x2 modulus = modulusOf(x);
        const TableAngle angle = angleOf(y);
        return {realPart(modulus, angle), imaginaryPart(modulus, angle)};
    }

    static ComplexLanes<F32x4> narrowed(ComplexLanes<F64x2> low, ComplexLanes<F64x2> high) {
        return {narrow(low.re, high.re), narrow(low.im, high.im)};
    }

    // Runs the same stages as runChunk for one block. Change both together, or a result could
    // depend on the element's place in the array.
    static auto fastPath(ComplexLanes<F32x4> arguments) {
        const auto [z, inRange] = confineToFastRange(arguments);
        const auto [low, high] = onHalves([](F64x2 x, F64x2 y) { return expLanes32fcA24(x, y); }, z.re, z.im);
        return Checked{narrowed(low, high), inRange};
    }

    static constexpr int chunkBlocks = 16;

    // The fast path in stages, as in StagedLoop, but on two elements at a time: four do not fit in the registers.
    template <class Arrays>
    static void runChunk(Arrays operands, Index first, Index blocks, Status& runningStatus) {
        const auto block = [&](Index b) { return FullBlock<Arrays, 4>{operands, first + 4 * b}; };
        Mask32x4 passed[chunkBlocks];
        // Two entries for each block: 2b holds its low two elements and 2b + 1 its high two.
        ComplexLanes<F64x2> pairs[2 * chunkBlocks];
        TableAngle angles[2 * chunkBlocks];
        F64x2 moduli[2 * chunkBlocks];

        for (Index b = 0; b < blocks; ++b) {
            const auto [z, inRange] = confineToFastRange(std::get<0>(block(b).arguments(0)));
            passed[b] = inRange;
            pairs[2 * b] = {widenLow(z.re), widenLow(z.im)};
            pairs[2 * b + 1] = {widenHigh(z.re), widenHigh(z.im)};
        }
        for (Index p = 0; p < 2 * blocks; ++p) moduli[p] = modulusOf(pairs[p].re);
        for (Index p = 0; p < 2 * blocks; ++p) angles[p] = angleOf(pairs[p].im);
        // The results overwrite the arguments in pairs, so the moduli and angles must all be
        // computed before this.
        for (Index p = 0; p < 2 * blocks; ++p) pairs[p].re = realPart(moduli[p], angles[p]);
        for (Index p = 0; p < 2 * blocks; ++p) pairs[p].im = imaginaryPart(moduli[p], angles[p]);
        for (Index b = 0; b < blocks; ++b) {
            if (all(passed[b])) {
                block(b).store(0, narrowed(pairs[2 * b], pairs[2 * b + 1]));
            } else {
                // Only the block is passed on, so its arguments are read afresh. In an in-place
                // call they are still intact, since earlier blocks have stored only to their own
                // elements.
                RedoFailingLanes::finish<ExpA24>(block(b), runningStatus);
            }
        }
    }

    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        Index i = 0;
        while (operands.count - i >= 4) {
            // The cap keeps runChunk inside its fixed arrays. With 70 elements, the chunks take 64
            // and 4, and the padded tail takes the last 2.
            const Index blocks = std::min<Index>((operands.count - i) / 4, chunkBlocks);
            runChunk(operands, i, blocks, runningStatus);
            i += 4 * blocks;
        }
        if (i < operands.count) PaddedTail::finish<Kernel, 4, RedoFailingLanes>(operands, i, runningStatus);
    }
};

}  // namespace
}  // namespace qvx::complexfunc

using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsExp_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<ExpA21>(source, destination, count);
}

Status QVX_CALL qvxsExp_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<ExpA21>(source, destination, count);
}

// The fast path reaches further in x than that of A21, to 512 instead of 87.3, but less far in y,
// to 512 instead of 10000.
Status QVX_CALL qvxsExp_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<ExpA24>(source, destination, count);
}
