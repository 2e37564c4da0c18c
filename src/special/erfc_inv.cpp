// The inverse of erfc, and the normal quantile, which is the same function on other scales:
//
//     erfcinv y   = (y - 1) * -G(K)
//     Phi^-1(p)   = (y - 1) * sqrt(2) G(K), with y = 2 p
//
// where K = min(y, 2 - y).
#include "special/erf_inv_ratio.h"
#include "special/far_tail.h"

namespace qvx::special {
namespace {

// Exact even under denormals-are-zero, where a conversion would give 0 for a subnormal.
double widenPositive(float x) { return isSubnormal(x) ? static_cast<int32_t>(bitsOf(x)) * 0x1p-149 : x; }
double widenPositive(double x) { return x; }

// The family supplies the upper end of its domain, the sign of its pole at zero, toY(x) and farTail(x).
template <class Family, Real T, const auto& Ratio>
struct InverseWithFarTail {
    using Guard = NoGuard;
    using Loop = LaneFixUp<2 * Vec<T>::lanes, OneLaneTail>;

    static constexpr T upperPole = Family::upperPole;
    static constexpr T signAtZero = Family::signAtZero;
    // Scaled so that toY(fastFrom) is leastTabulated in both families: with upperPole 2 it is
    // leastTabulated itself, with upperPole 1 half of that, which p + p doubles back.
    static constexpr T fastFrom = leastTabulated<T> * upperPole / 2;

    static auto blockRangeTest(Vec<T> x) { return inBinades(x, fastFrom, upperPole); }

    static Vec<T> fastPath(Vec<T> x) {
        // Lanes that fail the test are zeroed before any arithmetic and run on with y = 0, w = -1
        // and k = 0. What they yield is no answer: those arguments belong to elementPath.
        const Vec<T> y = Family::toY(x & blockRangeTest(x));
        const Vec<T> w = y - T{1};
        // The tail is measured from y and not from w, so that it also takes in what y - 1 lost to
        // rounding.
        const Vec<T> wHead = headOf(w, halfWidthMask<T>);
        // Both halves of the domain share the table through k, and the sign of w tells them apart.
        // For Phi^-1(0.9), y = 1.8, w = 0.8 and k = 0.2; for 0.1, w = -0.8 and k is 0.2 again.
        return erfInvRatio<T, Ratio>({.k = min(y, T{2} - y), .w = w, .splitW = {wHead, y - (wHead + T{1})}});
    }

    // Only for arguments that fail blockRangeTest: one from inside the range would match no case
    // and fall through to nanOrOutOfDomain.
    static Outcome<T> elementPath(T x) {
        if (isZero(x)) return pole(signAtZero);
        // Compared as unsigned bits, a negative number ranks above every positive one, so it
        // passes this case by and reaches the last line. Zero has to be gone already, as its bits
        // are below those of fastFrom.
        if (bitsOf(x) < bitsOf(fastFrom)) return static_cast<T>(Family::farTail(widenPositive(x)).value);
        if (bitsOf(x) == bitsOf(upperPole)) return pole(-signAtZero);
        return nanOrOutOfDomain(x);
    }
};

struct ErfcInvFamily {
    static constexpr int upperPole = 2;
    static constexpr int signAtZero = 1;

    static auto toY(auto y) { return y; }
    static Outcome<double> farTail(double y) { return erfcInvTail(y); }
};

struct CdfNormInvFamily {
    static constexpr int upperPole = 1;
    static constexpr int signAtZero = -1;

    static auto toY(auto p) { return p + p; }
    // Takes p and not 2 p: cdfNormInvTail puts the doubling into the exponent of its logarithm.
    static Outcome<double> farTail(double p) { return cdfNormInvTail(p); }
};

// A table with every coefficient negated. Under directed rounding, negating the result would not be the same.
template <Real T, class Row, std::size_t Count>
consteval std::array<Row, Count> negate(const Row (&table)[Count]) {
    // The rows become one flat run of T, so a Row may hold nothing but values whose sign is meant
    // to flip. A breakpoint in it would be negated too.
    auto coefficients = std::bit_cast<std::array<T, Count * sizeof(Row) / sizeof(T)>>(table);
    for (T& c : coefficients) c = -c;
    return std::bit_cast<std::array<Row, Count>>(coefficients);
}
template <Real T, const auto& Table>
alignas(64) constexpr auto negated = negate<T>(Table);

template <Real T, const auto& Ratio>
using ErfcInv = InverseWithFarTail<ErfcInvFamily, T, negated<T, Ratio>>;

template <Real T, const auto& Ratio>
using CdfNormInv = InverseWithFarTail<CdfNormInvFamily, T, Ratio>;

}  // namespace
}  // namespace qvx::special

using namespace qvx;
using namespace qvx::special;

// The classes of one precision differ only in their table. Below fastFrom they agree, since the
// far tail does not depend on it.
Status QVX_CALL qvxsErfcInv_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfcInv<float, erfInvRatioA11>>(source, destination, count);
}

Status QVX_CALL qvxsErfcInv_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfcInv<float, erfInvRatioA21>>(source, destination, count);
}

Status QVX_CALL qvxsErfcInv_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<ErfcInv<float, erfInvRatioA24>>(source, destination, count);
}

Status QVX_CALL qvxsErfcInv_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfcInv<double, erfInvRatioA26>>(source, destination, count);
}

Status QVX_CALL qvxsErfcInv_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfcInv<double, erfInvRatioA50>>(source, destination, count);
}

Status QVX_CALL qvxsErfcInv_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ErfcInv<double, erfInvRatioA53>>(source, destination, count);
}

Status QVX_CALL qvxsCdfNormInv_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CdfNormInv<float, cdfNormInvRatioA11>>(source, destination, count);
}

Status QVX_CALL qvxsCdfNormInv_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CdfNormInv<float, cdfNormInvRatioA21>>(source, destination, count);
}

Status QVX_CALL qvxsCdfNormInv_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CdfNormInv<float, cdfNormInvRatioA24>>(source, destination, count);
}

Status QVX_CALL qvxsCdfNormInv_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CdfNormInv<double, cdfNormInvRatioA26>>(source, destination, count);
}

Status QVX_CALL qvxsCdfNormInv_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CdfNormInv<double, cdfNormInvRatioA50>>(source, destination, count);
}

Status QVX_CALL qvxsCdfNormInv_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CdfNormInv<double, cdfNormInvRatioA53>>(source, destination, count);
}
