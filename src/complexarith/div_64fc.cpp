// Complex quotients in binary64: (a + bi) / (c + di) = (a + bi)(c - di) / (c^2 + d^2), with the numerator compensated
// as in MulByConj and one reciprocal for both parts. The three classes are one kernel.
#include "complexarith/compensated.h"

namespace qvx::complexarith {
namespace {

// 1 / (c^2 + d^2), with a head of 26 bits.
HeadTail<F64x2> reciprocalOfNorm(F64x2 c, F64x2 d) {
    const F64x2 large = max(magnitude(c), magnitude(d));
    const F64x2 small = min(magnitude(c), magnitude(d));
    const auto [largeHead, largeTail] = splitInHalf(large);
    const auto [smallHead, smallTail] = splitInHalf(small);
    const F64x2 norm = square(largeHead) + square(smallHead);  // both squares are exact
    const F64x2 normTail = (square(smallHead) - (norm - square(largeHead))) +
                           (largeTail * (large + largeHead) + smallTail * (small + smallHead));

    // With e = 1 - head * (c^2 + d^2), the reciprocal is head * (1 + e + e^2 + ...).
    const F64x2 head = headOf(1.0 / norm, halfWidthMask<double>);
    const F64x2 e = (1.0 - norm * head) - normTail * head;
    return {head, ((1.0 + e) * e) * head};
}

// numerator * reciprocal. The product of the two heads is exact, and is added last.
F64x2 quotientPart(HeadTail<F64x2> numerator, HeadTail<F64x2> reciprocal) {
    const F64x2 sum = numerator.head + numerator.tail;
    const auto [head, rest] = splitInHalf(sum);
    const F64x2 tail = rest + (numerator.tail - (sum - numerator.head));
    return reciprocal.head * head + (reciprocal.head * tail + (head * reciprocal.tail + tail * reciprocal.tail));
}

Complex64fc scaledAndRounded(Extended80 re, Extended80 im, Extended80 factor) {
    return {roundTo<double>(re * factor), roundTo<double>(im * factor)};
}

// The steps of the pair path, with the last sums and the product on the x87 unit.
Complex64fc windowElementPath(F64x2 a, F64x2 b, F64x2 c, F64x2 d) {
    const auto [re, im] = ConjugateProduct::parts(compensatedProductSum, a, b, c, d);
    return scaledAndRounded(extendedSum(re), extendedSum(im), extendedSum(reciprocalOfNorm(c, d)));
}

// The denominator cannot cancel, so only the numerator needs to be exact.
Complex64fc extendedExactPath(Extended80 a, Extended80 b, Extended80 c, Extended80 d) {
    const auto [re, im] = ConjugateProduct::parts(exactProductSum, a, b, c, d);
    return scaledAndRounded(re, im, 1 / (square(c) + square(d)));
}

Complex64fc extendedNaivePath(Extended80 a, Extended80 b, Extended80 c, Extended80 d) {
    return scaledAndRounded(a * c + b * d, b * c - a * d, 1 / (square(c) + square(d)));
}

template <Window denominatorWindow>
struct DivWithin {
    static Mask64x2 blockRangeTest(ComplexLanes<F64x2> z, ComplexLanes<F64x2> w) {
        return fastWindow.holds(z) & denominatorWindow.holds(w);
    }

    static ComplexLanes<F64x2> pairPath(ComplexLanes<F64x2> z, ComplexLanes<F64x2> w) {
        const HeadTail<F64x2> reciprocal = reciprocalOfNorm(w.re, w.im);
        const auto [re, im] = ConjugateProduct::parts(compensatedProductSum, z.re, z.im, w.re, w.im);
        return {quotientPart(re, reciprocal), quotientPart(im, reciprocal)};
    }

    static constexpr auto& fastPath = pairPath;

    static Complex64fc elementPath(Complex64fc z, Complex64fc w) {
        if (fastWindow.holds(z) && denominatorWindow.holds(w)) return windowElementPath(z.re, z.im, w.re, w.im);
        const bool exact = partsAreFiniteAndNonzero(z) && partsAreFiniteAndNonzero(w);
        const auto route = exact ? extendedExactPath : extendedNaivePath;
        return route(toExtended(z.re), toExtended(z.im), toExtended(w.re), toExtended(w.im));
    }
};

struct Div {
    using Guard = FpModeGuard<X87::Bits64, Sse::Callers>;

    struct constantTable {
        // With a part of 2^484 or more, the reciprocal or its tail may be subnormal, which a flushing mode would lose.
        static constexpr Window flushProofWindow{fastWindow.first, 0x5E300000};
    };

    struct Loop {
        template <class Kernel>
        static void run(auto operands, Status& runningStatus) {
            if (sseFlushesSubnormals()) {
                PairLoop::run<DivWithin<constantTable::flushProofWindow>>(operands, runningStatus);
            } else {
                PairLoop::run<DivWithin<fastWindow>>(operands, runningStatus);
            }
        }
    };
};

}  // namespace
}  // namespace qvx::complexarith

using namespace qvx;
using namespace qvx::complexarith;

Status QVX_CALL qvxsDiv_64fc_A26(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Div>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_64fc_A50(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Div>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Div>(first, second, destination, count);
}
