// SinCos and CIS in binary64.
#include "trig/pair_kernels.h"
#include "trig/table_methods.h"

namespace qvx::trig {
namespace {

// With k = round(|x| / (pi/2)) and r = |x| - k pi/2, two polynomials give sin r and cos r on [-pi/4, pi/4], and k mod 4
// says which is which, and with what sign.
struct ByQuadrants {
    using Guard = MaskRestoringGuard<X87::Bits53>;
    using Loop = StagedLoop<4, RedoWholeBlock, OneLaneTail>;

    struct constantTable {
        // At this limit k is about 81487, which takes 17 bits.
        static constexpr double specialThreshold = 128000.0625;
        // sin r / r and cos r, in powers of r^2
        static constexpr auto sineSeries =
            polynomial(1.0, 0xBFC5555555555549_f64, 0x3F8111111110F8A6_f64, 0xBF2A01A019C161D5_f64,
                       0x3EC71DE357B1FE7D_f64, 0xBE5AE5E68A2B9CEB_f64, 0x3DE5D93A5ACFD57C_f64);
        // Runs to r^14, and the sine to r^13. The table methods get by with shorter series because
        // their rest is far smaller than pi/4.
        static constexpr auto cosineSeries =
            polynomial(1.0, -0.5, 0x3FA555555555554C_f64, 0xBF56C16C16C15177_f64, 0x3EFA01A019CB1590_f64,
                       0xBE927E4F809C52AD_f64, 0x3E21EE9EBDB4B1C4_f64, 0xBDA8FAE9BE8838D4_f64);
    };

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, constantTable::specialThreshold); }

    // Both members describe |x|, so the sign of x is not in here and the second stage has to take
    // it from x itself.
    struct Reduction {
        U64x2 k;
        F64x2 r;
    };

    static Reduction reduce(F64x2 x) {
        // For x = -2 this works on 2, so k = 1 and r = 0.429, the same as for x = 2.
        const auto k = roundByShifter(magnitude(x) * twoOverPi64f, integerShifter<double>);
        return {k.bits, subtractSteps(magnitude(x), k.value, halfPiInFour64f)};
    }

    static SineAndCosine<F64x2> sineAndCosine(const Reduction& reduction, F64x2 x) {
        const auto [k, r] = reduction;
        const F64x2 u = square(r);
        // The braced pair gives the compiler no type to deduce from, so double is named.
        const auto [sine, cosine] = turnByQuadrants<double>(
            k, {horner(u, constantTable::sineSeries) * r, horner(u, constantTable::cosineSeries)});
        // The sine is odd and the cosine even, so only the sine takes the sign of x. For x = -2
        // the turn gives 0.909 and -0.416, and the results are -0.909 and -0.416.
        return {flipSign(sine, x), cosine};
    }
};

using SinCosA26 = SinCos<double, ByRoundedTable>;

// Hides the inherited elementPath, so the kernel must be run with this type and not with its base.
struct SinCosA50 : SinCos<double, ByQuadrants> {
    static Outcome<ResultPair<double>> elementPath(double x) {
        // Must come before the computation: an x87 exception that is raised while unmasked traps
        // instead of giving its default result.
        maskX87Exceptions();
        return sinCosElement(x);
    }
};

using SinCosA53 = SinCos<double, BySplitTable<PiOver64Grid, X87::Bits64>>;
using CisEveryClass = Cis<double, BySplitTable<PiOver32Grid, X87::Bits64>>;

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsSinCos_64f_A26(const Real64f* source, Real64f* sine, Real64f* cosine, int count) {
    return runKernel<SinCosA26>(source, sine, cosine, count);
}

Status QVX_CALL qvxsSinCos_64f_A50(const Real64f* source, Real64f* sine, Real64f* cosine, int count) {
    return runKernel<SinCosA50>(source, sine, cosine, count);
}

// Uses the pi/64 table of qvxsSin_64f_A53, but with the x87 unit at 64 bits instead of 53.
Status QVX_CALL qvxsSinCos_64f_A53(const Real64f* source, Real64f* sine, Real64f* cosine, int count) {
    return runKernel<SinCosA53>(source, sine, cosine, count);
}

// The three CIS entry points share one kernel on the pi/32 split table, so their results do not
// differ by class.
Status QVX_CALL qvxsCIS_64fc_A26(const Real64f* source, Complex64fc* destination, int count) {
    return runKernel<CisEveryClass>(source, destination, count);
}

Status QVX_CALL qvxsCIS_64fc_A50(const Real64f* source, Complex64fc* destination, int count) {
    return runKernel<CisEveryClass>(source, destination, count);
}

Status QVX_CALL qvxsCIS_64fc_A53(const Real64f* source, Complex64fc* destination, int count) {
    return runKernel<CisEveryClass>(source, destination, count);
}
