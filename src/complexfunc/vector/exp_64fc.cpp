// e^(x + iy) = e^x (cos y + i sin y) in binary64. The three classes are one kernel.
//
// Each factor is a head of 26 bits and a tail, so the leading products are exact.
#include "complexfunc/vector/element_paths.h"
#include "complexfunc/vector/exp_factors.h"

namespace qvx::complexfunc {
namespace {

// A padded tail whose elements reach their block by way of the x87 unit.
struct QuietedTail {
    template <class Kernel, int BlockSize, class Redo, class Arrays>
    static void finish(Arrays operands, Index first, Status& runningStatus) {
        Complex64fc copies[BlockSize];
        const Index left = operands.count - first;
        for (Index i = 0; i < left; ++i) copies[i] = callWith<copyThroughX87>(operands.element(first + i));
        const Arrays tail{{Source<Complex64fc>{copies}}, {operands.destination.elements + first}, left};
        PaddedTail::finish<Kernel, BlockSize, Redo>(tail, 0, runningStatus);
    }
};

struct Exp64fc {
    using Guard = ExtendedPrecisionGuard;
    using Loop = LaneFixUp<4, QuietedTail>;

    struct constantTable {
        static constexpr auto expSeries = polynomial(0.5, 0x3FC55555555548F8_f64, 0x3FA5555555558FCC_f64,
                                                     0x3F8111123AAF20D3_f64, 0x3F56C16A1C2A3FFD_f64);
        static constexpr int angleSeriesTerms = 4;

        // The sine is carried this much too large, so that even a subnormal one has a tail.
        static constexpr double sineScale = 0x1p100;
        static constexpr double sineUnscale = 0x1p-100;
    };

    // Written with differences, which leave the sign of a zero sine alone.
    static HeadTail<F64x2> factorOf(F64x2 large, F64x2 small) {
        const F64x2 sum = large + small;
        const F64x2 head = headOf(sum, halfWidthMask<double>);
        return {head, (small - (sum - large)) - (head - sum)};
    }

    static HeadTail<F64x2> product(HeadTail<F64x2> a, HeadTail<F64x2> b) {
        return {a.head * b.head, a.head * b.tail + (b.head * a.tail + b.tail * a.tail)};
    }

    static F64x2 realPart(HeadTail<F64x2> modulus, F64x2 scale, const CisRowEvaluation& cosine) {
        const auto [head, tail] = product(modulus, factorOf(cosine.leading(), cosine.rest()));
        return (head + tail) * scale;
    }

    // This part can be subnormal. A head of 21 bits is then still scaled exactly, down to 2^-1054.
    static F64x2 imaginaryPart(HeadTail<F64x2> modulus, F64x2 scale, const CisRowEvaluation& sine) {
        constexpr double up = constantTable::sineScale;
        const auto [head, tail] = product(modulus, factorOf(sine.leading() * up, sine.negatedRest() * -up));
        const F64x2 shortHead = headOf(head, highWordMask);
        const F64x2 down = scale * constantTable::sineUnscale;
        return shortHead * down + (tail - (shortHead - head)) * down;
    }

    static ComplexLanes<F64x2> expLanes64fc(F64x2 x, F64x2 y) {
        const auto [head, rest, scale] = expByTable(x, constantTable::expSeries);
        const HeadTail<F64x2> modulus = factorOf(head, rest);
        const TableAngle angle = reduceToTableAngle<constantTable::angleSeriesTerms>(y);
        return {realPart(modulus, scale, cosineOf(angle)), imaginaryPart(modulus, scale, sineOf(angle))};
    }

    static auto fastPath(ComplexLanes<F64x2> arguments) {
        const auto [z, inRange] = confineToFastRange(arguments);
        return Checked{expLanes64fc(z.re, z.im), inRange};
    }

    static Complex64fc elementPath(Complex64fc z) { return complexExp(z.re, z.im); }
};

}  // namespace
}  // namespace qvx::complexfunc

using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsExp_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Exp64fc>(source, destination, count);
}

Status QVX_CALL qvxsExp_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Exp64fc>(source, destination, count);
}

Status QVX_CALL qvxsExp_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Exp64fc>(source, destination, count);
}
