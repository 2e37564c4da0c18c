// sinh x in binary64. It is odd, so the formulas take a = |x|.
#include "explog/half_exp_64f.h"
#include "explog/tables/sinh_cosh.h"

namespace qvx::explog {
namespace {

struct SinhA50 : ByRoundedHalves<SinhA50> {
    using Loop = StagedLoop<2, RedoWholeBlock, OneLaneTail>;

    struct constantTable {
        static constexpr double gridLimit = 0.125;  // below it, A - B cancels too much
        // The Taylor series of (sinh r - r) / r^3 and of (cosh r - 1) / r^2, in r^2.
        static constexpr auto sinhSeries =
            polynomial(0x3FC5555555555555_f64, 0x3F81111111111111_f64, 0x3F2A01A01A01A01A_f64);
        static constexpr auto coshSeries = polynomial(0.5, 0x3FA5555555555555_f64, 0x3F56C16C16C16C17_f64);

        static constexpr double gridShifter = 2048.0;
        static constexpr int gridBit = 36;  // the place of 1/32 in the shifted sum
    };

    static Mask64x2 blockRangeTest(F64x2 x) {
        return wordInRange(highWord(magnitude(x)), highWord(constantTable::gridLimit), highWord(fastLimit));
    }

    static F64x2 combine(F64x2 rising, F64x2 falling, F64x2 r) {
        const F64x2 r2 = square(r);
        const F64x2 sinhR = oddSeries(r, termsOf<0, 2>(constantTable::sinhSeries));
        const F64x2 coshRLessOne = horner(r2, termsOf<0, 2>(constantTable::coshSeries)) * r2;
        return (sinhR * (rising + falling) + coshRLessOne * (rising - falling)) + (rising - falling);
    }

    static F64x2 fromHalves(const Halves& halves, F64x2 x) {
        return combine(halves.rising, halves.falling, halves.r) | signOf(x);
    }

    using Stages = Pipeline<halvesOf, fromHalves>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    // sinh a = cosh d sinh(i/32) + sinh d cosh(i/32), with i = floor(32 a) and d = a - i/32. No term is negative.
    static double sinhSmallElement(double a) {
        // Without its low word, a cannot be rounded up to the next point of the grid.
        const double shifted = headOf(a, highWordMask) + constantTable::gridShifter;
        const double point = headOf(shifted, ~uint64_t{0} << constantTable::gridBit);
        const auto& atPoint = sinhSmallCoshSinhTable[(bitsOf(point) >> constantTable::gridBit) & 3];
        const double d = a - (point - constantTable::gridShifter);
        const double d2 = square(d);
        const double sinhD = horner(d2, constantTable::sinhSeries) * (d2 * d) + d;
        const double coshD = horner(d2, constantTable::coshSeries) * d2 + 1.0;
        return coshD * atPoint.sinh + sinhD * atPoint.cosh;
    }

    static Outcome<double> elementPath(double x) {
        if (!isFinite(x)) return x;  // bit for bit: a signalling NaN stays one
        const double a = magnitude(x);
        if (a < constantTable::gridLimit) return copySign(sinhSmallElement(a), x);
        if (a < fastLimit) return onOneLane(fastPath, x);
        if (a < overflowsFrom) return copySign(onOneLane(nearOverflow, a), x);
        return {copySign(infinity<double>, x), StatusResultOverflow};
    }
};

struct SinhA53 : BySplitHalves<SinhA53> {
    using Guard = FpModeGuard<X87::Bits64, Sse::Nearest>;
    static constexpr bool isOdd = true;

    struct constantTable {
        static constexpr double smallLimit = 0x3FCFACFC00000000_f64;  // 0.24747: below it, the heads subtract exactly
        // One high word more, for a lane whose partner is small.
        static constexpr double smallLimitBesideSmall = 0x3FCFACFD00000000_f64;
        static constexpr double tinyLimit = 0x3FA1EB8500000000_f64;  // 0.035
        // The Taylor series of (sinh a - a) / a^3, in a^2.
        static constexpr auto tinySeries = extendedPolynomial(extendedFromBits(0x3FFC, 0xAAAAAAAAAAAAAAAB),
                                                              extendedFromBits(0x3FF8, 0x8888888888888889),
                                                              extendedFromBits(0x3FF2, 0xD00D00D00D00D00D));
    };

    static double sinhSmallExtended(double a) {
        return roundTo<double>(oddSeries(toExtended(a), constantTable::tinySeries));
    }

    static F64x2 fastPath(F64x2 x) {
        const F64x2 a = magnitude(x);
        const Halves halves = halfExpSplit64(a);
        const auto& [rising, falling, r] = halves;
        const F64x2 rest = (increment(halves.difference(), halves.sum(), r) - falling.tail) + rising.tail;
        F64x2 y = (rest - falling.head) + rising.head;

        if (any(magnitudeBelow(a, constantTable::smallLimit))) [[unlikely]] {
            y = select(magnitudeBelow(a, constantTable::smallLimitBesideSmall), rest + (rising.head - falling.head), y);
            const Mask64x2 tiny = magnitudeBelow(a, constantTable::tinyLimit);
            y = F64x2::of([&](int lane) { return tiny[lane] ? sinhSmallExtended(a[lane]) : y[lane]; });
        }
        return y | signOf(x);
    }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsSinh_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<SinhA50>(source, destination, count);
}

Status QVX_CALL qvxsSinh_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<SinhA50>(source, destination, count);
}

Status QVX_CALL qvxsSinh_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<SinhA53>(source, destination, count);
}
