// x^y in binary32: e^t with t = y ln x, both taken in binary64. The three classes are one kernel.
//
//     ln x = k ln 2 + ln g + ln(1 + r),  with x = 2^k m, g = 1 + i/256 the grid point nearest m, and r = (m - g) / g
//     e^t = 2^u * 2^(j/128) * e^s,       with n = 128 u + j = round(128 t / ln 2) and s = t - n ln 2 / 128
#include "power/tables/pow_32f.h"

#include "core/exp_table.h"
#include "power/pow.h"

namespace qvx::power {
namespace {

struct Pow {
    using Guard = PowGuard;
    using Loop = StagedLoop<8, RedoWholeBlock, OneLaneTail>;

    struct constantTable {
        static constexpr double ln2 = std::numbers::ln2;
        // (ln(1 + r) - r) / r^2
        static constexpr auto logSeries = polynomial(0xBFDFFFFFFFFFCAAE_f64, 0x3FD55555555512C8_f64);
        static constexpr double stepsPerUnit = 128 * std::numbers::log2e;
        static constexpr double step = ln2 / 128;
        static constexpr double fastLimit = 0x4055D55D00000000_f64;  // 87.333801: below it, e^t is a normal binary32

        // (e^s - 1 - s) / s^2
        static constexpr auto expSeries = polynomial(0.5, 0x3FC5555555555555_f64);
        static constexpr double wideLimit = 0x4086232C00000000_f64;   // 708.39648: below it, 2^u is a normal binary64
        static constexpr double saturation = 0x7F8000007F800000_f64;  // overflows when it is stored
        static constexpr double subnormalScale = 0x420226AF33B1FDC1_f64;  // e^23
        static constexpr double lnSubnormalScale = 23;
    };

    template <Real T>
    struct OnGrid {
        Vec<int32_t, Vec<T>::lanes> k;
        Vec<Bits<T>> i;
        Vec<T> offset;  // m - g, which is exact
    };

    // Halves are rounded up, on the bit pattern: the carry from the top makes g = 2 and i = 256.
    template <Real T>
    static OnGrid<T> placeOnGrid(Vec<T> x) {
        constexpr int dropped = fractionBits<T> - 8;
        const Vec<Bits<T>> fraction = bitsOf(x) & fractionMask<T>;
        const Vec<Bits<T>> i = (fraction + (Bits<T>{1} << (dropped - 1))) >> dropped;
        const Vec<T> g = fromBits((i << dropped) + bitsOf(T{1}));
        return {asSigned(leadingWord(x) >> leadingFractionBits<T>) - exponentBias<T>, i, significandOf(x) - g};
    }

    static F64x2 logarithm(F64x2 k, auto i, F64x2 offset) {
        const auto [lnG, reciprocal] = gather(powLogTable32f, i);
        const F64x2 r = offset * reciprocal;
        return ((horner(r, constantTable::logSeries) * r) * r + r) + (k * constantTable::ln2 + lnG);
    }

    struct Steps {
        U64x2 n;
        F64x2 s;
    };

    static Steps inSteps(F64x2 t) {
        const auto n = roundByShifter(t * constantTable::stepsPerUnit, integerShifter<double>);
        return {n.bits, t - n.value * constantTable::step};
    }

    // t, for the four lanes.
    struct Exponent {
        F64x2 low;
        F64x2 high;
    };

    static Exponent exponentOf(F32x4 x, F32x4 y) {
        const auto [k, i, offset] = placeOnGrid(x);
        const F32x4 realK = toReal(k);
        return {widenLow(y) * logarithm(widenLow(realK), lowHalf(i), widenLow(offset)),
                widenHigh(y) * logarithm(widenHigh(realK), highHalf(i), widenHigh(offset))};
    }

    struct Reduction {
        U32x4 n;
        F32x4 s;
        Mask32x4 inRange;
    };

    // An infinite or NaN y shows in t.
    static Reduction reduce(Exponent t, F32x4 x, F32x4 /*y*/) {
        const Steps low = inSteps(t.low);
        const Steps high = inSteps(t.high);
        const I32x4 sizes = asSigned(join(highWord(t.low), highWord(t.high)) & magnitudeMask<float>);
        return {join(lowWord(low.n), lowWord(high.n)), narrow(low.s, high.s),
                isPositiveNormal(x) & (sizes < static_cast<int32_t>(highWord(constantTable::fastLimit)))};
    }

    // From here on binary32 is enough.
    static Checked<F32x4, 4> exponential(Reduction reduction, F32x4 /*x*/, F32x4 /*y*/) {
        const auto [n, s, inRange] = reduction;
        return {tablePowerTimesExp(n & 127, s) * powerOfTwo(n >> 7), inRange};
    }

    using Stages = Pipeline<exponentOf, reduce, exponential>;
    static Checked<F32x4, 4> fastPath(F32x4 x, F32x4 y) { return Stages::inTurn(x, y); }

    // ln |x|, for a finite x that is not zero. The x87 unit reads a subnormal whatever the caller's SSE modes.
    static F64x2 lnOfMagnitude(float x) {
        const bool scaled = isSubnormal(x);
        const F64x2 wide =
            scaled ? roundTo<double>(toExtended(magnitude(x)) * constantTable::subnormalScale) : magnitude(x);
        const auto [k, i, offset] = placeOnGrid(wide);
        return logarithm(toReal(k), i, offset) - (scaled ? constantTable::lnSubnormalScale : 0.0);
    }

    static F64x2 wideExponential(F64x2 t) {
        if (!magnitudeBelow(t, constantTable::wideLimit)[0]) return signBit(t[0]) ? 0.0 : constantTable::saturation;
        const auto [n, s] = inSteps(t);
        const F64x2 scaledPower = powerOfTwo(n >> 7) | fromBits(gather(expFractionTable64f, n & 127));
        return scaledPower * ((horner(s, constantTable::expSeries) * s) * s + s) + scaledPower;
    }

    // The one rounding to binary32 gives subnormals, zeros and infinities. They raise its x87 flags, but no warning.
    static Outcome<float> powElement(float x, float y) {
        if (isSpecialPower(x, y)) return powSpecialValues(x, y);
        const F64x2 size = wideExponential(lnOfMagnitude(x) * double{y});
        return throughX87<float>(signBit(signOfPower(x, y)) ? -size[0] : size[0]);
    }

    static Outcome<float> elementPath(float x, float y) { return powElement(x, y); }
};

template <Shortcuts shortcuts>
struct Powx : Pow {
    using Loop = PowxLoop<float, shortcuts, Pow::Loop>;

    static bool takesEachElementAlone(float y) { return isNaN(y); }
    static Outcome<float> elementPath(float x, float y) { return powElement(x, throughX87<float>(y)); }
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsPow_32f_A11(const Real32f* base, const Real32f* exponent, Real32f* destination, int count) {
    return runKernel<Pow>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPow_32f_A21(const Real32f* base, const Real32f* exponent, Real32f* destination, int count) {
    return runKernel<Pow>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPow_32f_A24(const Real32f* base, const Real32f* exponent, Real32f* destination, int count) {
    return runKernel<Pow>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPowx_32f_A11(const Real32f* base, Real32f exponent, Real32f* destination, int count) {
    return runKernel<Powx<Shortcuts::UpToFourth>>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPowx_32f_A21(const Real32f* base, Real32f exponent, Real32f* destination, int count) {
    return runKernel<Powx<Shortcuts::UpToFourth>>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPowx_32f_A24(const Real32f* base, Real32f exponent, Real32f* destination, int count) {
    return runKernel<Powx<Shortcuts::SquareOnly>>(base, exponent, destination, count);
}
