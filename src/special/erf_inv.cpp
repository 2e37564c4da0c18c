// The inverse error function: erfinv x = x * G(1 - |x|).
#include "special/erf_inv_ratio.h"

namespace qvx::special {
namespace {

// Below the table, erfinv x = x sqrt(pi) / 2, rounded once.
struct TinyArguments {
    struct constantTable {
        static constexpr double slope = 0x3FEC5BF891B4EF6B_f64;  // sqrt(pi) / 2
        // The head has 11 significant bits, so its products with both halves of the argument are
        // exact. It lies above the slope, which makes the tail negative.
        static constexpr HeadTail<double> splitSlope{0x3FEC5C0000000000_f64, 0xBECDB92C4255618F_f64};
        static constexpr double scaleUp = 0x1p256;
        static constexpr double scaleDown = 0x1p-256;
        // 2^-1022 times scaleUp: a scaled result from here on is normal after scaling down, so
        // that step is exact.
        static constexpr double scaledLeastNormal = 0x1p-766;
    };

    static float erfInv(float x) { return static_cast<float>(x * constantTable::slope); }

    static double erfInv(double x) {
        using constants = constantTable;
        const double scaled = x * constants::scaleUp;
        const auto [head, tail] = splitByMask(scaled, halfWidthMask<double>);
        const double high = constants::splitSlope.head * head;
        const double low = constants::splitSlope.head * tail + constants::splitSlope.tail * scaled;
        const double y = high + low;
        if (magnitudeBits(y) >= bitsOf(constants::scaledLeastNormal)) return y * constants::scaleDown;

        // A sum with the shifter has the last place of a subnormal result, so their patterns differ by that result's.
        keepFlagsOf(underflowedProduct<double>());
        // Example: x = 5 * 2^-1074 gives y of about 4.43 * 2^-818. The last place of the shifter
        // is 2^-818, so to nearest the sum ends 4 places above it, and the pattern 4 is 4 *
        // 2^-1074.
        const double shifter = copySign(constants::scaledLeastNormal, x);
        // y is already rounded, so only the head of this sum is kept. The next line adds what is
        // left of high and low, which leaves one rounding that counts.
        const double shiftedHead = headOf(y + shifter, halfWidthMask<double>);
        const double shifted = shiftedHead + ((high - (shiftedHead - shifter)) + low);
        return copySign(fromBits(magnitudeBits(shifted) - magnitudeBits(shifter)), x);
    }
};

template <Real T, const auto& Ratio, int BlockSize = 2 * Vec<T>::lanes>
struct ErfInv {
    using Guard = NoGuard;
    using Loop = LaneFixUp<BlockSize, OneLaneTail>;

    // From 2^-24 (binary64: 2^-53) up to but excluding 1. Below that, 1 - |x| could round to 1,
    // which is outside the table.
    static auto blockRangeTest(Vec<T> x) { return inBinades(magnitude(x), leastTabulated<T>, 1); }

    static Vec<T> fastPath(Vec<T> x) {
        // Failing lanes become 0, so K is 1 there and the ratio gives +0.
        const Vec<T> w = x & blockRangeTest(x);
        const Vec<T> k = T{1} - magnitude(w);
        const Vec<T> kError = (T{1} - k) - magnitude(w);  // exact
        // The reciprocal of the power of two that starts K's binade, by exponent arithmetic: K =
        // 0.75 gives 2.
        const Vec<T> perBinadeStart = fromBits(2 * bitsOf(T{1}) - (bitsOf(k) & exponentMask<T>));
        return erfInvRatio<T, Ratio>({.k = k, .w = w, .splitW = splitInHalf(w), .kTail = kError * perBinadeStart});
    }

    // Expects an x that failed the range test: 0.5 would be treated as tiny. Zero keeps its sign.
    static Outcome<T> elementPath(T x) {
        if (isZero(x)) return x;
        if (magnitudeBits(x) < bitsOf(T{1})) return TinyArguments::erfInv(x);
        if (magnitudeBits(x) == bitsOf(T{1})) return pole(x);
        return nanOrOutOfDomain(x);
    }
};

}  // namespace
}  // namespace qvx::special

using namespace qvx;
using namespace qvx::special;

Status QVX_CALL qvxsErfInv_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfInv<float, erfInvRatioA11>>(source, destination, count);
}

Status QVX_CALL qvxsErfInv_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfInv<float, erfInvRatioA21>>(source, destination, count);
}

// The row type of the table selects the timesRatio overload; here it is the one that uses splitW
// and kTail.
Status QVX_CALL qvxsErfInv_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfInv<float, erfInvRatioA24>>(source, destination, count);
}

// Blocks of 8 elements, where the default for binary64 is 4.
Status QVX_CALL qvxsErfInv_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfInv<double, erfInvRatioA26, 8>>(source, destination, count);
}

Status QVX_CALL qvxsErfInv_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfInv<double, erfInvRatioA50>>(source, destination, count);
}

Status QVX_CALL qvxsErfInv_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfInv<double, erfInvRatioA53>>(source, destination, count);
}
