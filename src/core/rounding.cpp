// Floor, Ceil, Trunc, Round, Rint, NearbyInt and Modf.
//
// From P = 2^23 (binary64: 2^52) on, every number is an integer. So (x + P) - P is x rounded to an integer in the SSE
// mode in force, and each family's guard chooses the direction. Every result, a zero too, gets the sign of x.
#include "core/frame.h"

namespace qvx {
namespace {

template <Real T>
constexpr T allIntegers = powerOfTwo<T>(fractionBits<T>);

// For a >= 0.
template <Real T>
Vec<T> roundMagnitude(Vec<T> a) {
    // The argument must also stay below P: the sum with P then lies between P and 2P, where
    // neighbouring numbers are exactly 1 apart, so the addition itself rounds to an integer.
    return roundByShifter(a, allIntegers<T>).value;
}

// P takes the sign of x, so that the sum lies beyond it on either side of zero.
struct InCurrentMode {
    template <Real T>
    static Vec<T> round(Vec<T> x) {
        // With +P, -2.5 + P would fall below P, where halves still fit, and -2.5 would come back
        // unrounded. With -P, rounding down gives -3 - P, and then -3.
        const Vec<T> shifter = signOf(x) | allIntegers<T>;
        // The subtraction can lose the sign of a zero: -0.25 rounded up ends as -P + P = +0, and
        // +0 rounded down ends as P - P = -0.
        return copySign((x + shifter) - shifter, x);
    }
};

// Needs round-to-nearest in force, since it corrects only ties that went to the even integer
// below. 2.5 gives 2 with 0.5 left over, so 1 is added; 3.5 gives 4 with -0.5 left over and stays.
struct HalvesAwayFromZero {
    template <Real T>
    static Vec<T> round(Vec<T> x) {
        const Vec<T> a = magnitude(x);
        const Vec<T> nearestEven = roundMagnitude(a);
        const auto halfWentDown = a - nearestEven == T{0.5};  // the difference is exact
        return (nearestEven + (Vec<T>(1) & halfWentDown)) | signOf(x);
    }
};

template <Real T, Sse mode>
struct RoundingFrame {
    using Guard = FpModeGuard<X87::Callers, mode>;
    using Loop = WholeBlockFallback<2 * Vec<T>::lanes, OneLaneTail>;

    static auto blockRangeTest(Vec<T> x) { return magnitudeBelow(x, allIntegers<T>); }
    // Compared as integers, so NaNs and infinities, whose bit patterns lie above that of P, count
    // as having no fraction.
    static bool mayHaveFraction(T x) { return magnitudeBits(x) < bitsOf(allIntegers<T>); }
};

template <Real T, Sse mode, class Method = InCurrentMode>
struct Rounding : RoundingFrame<T, mode> {
    static Vec<T> fastPath(Vec<T> x) { return Method::round(x); }

    static T elementPath(T x) {
        // From P on the shifter could do harm: in binary32, (2^24 - 1) + 2^23 is odd above 2^24,
        // so it is rounded and the integer comes back changed. Infinity would become NaN.
        if (Rounding::mayHaveFraction(x)) return onOneLane(fastPath, x);
        return isNaN(x) ? quiet(x) : x;
    }
};

template <Real T>
struct Modf : RoundingFrame<T, Sse::TowardZero> {
    static ResultPair<Vec<T>> fastPath(Vec<T> x) {
        const Vec<T> a = magnitude(x);
        const Vec<T> integral = roundMagnitude(a);
        // Truncation keeps integral <= a, so both parts are non-negative and OR can set the sign:
        // -2.75 gives -2 and -0.75, -3 gives -3 and -0.
        return {integral | signOf(x), (a - integral) | signOf(x)};
    }

    static ResultPair<T> elementPath(T x) {
        if (Modf::mayHaveFraction(x)) return onOneLane(fastPath, x);
        if (isNaN(x)) return {quiet(x), quiet(x)};
        // The fraction is a zero with the sign of x, for infinities too, where x - x would be NaN.
        return {x, signOf(x)};
    }
};

}  // namespace
}  // namespace qvx

using namespace qvx;

Status QVX_CALL qvxsFloor_32f(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Rounding<float, Sse::Down>>(source, destination, count);
}

Status QVX_CALL qvxsFloor_64f(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Rounding<double, Sse::Down>>(source, destination, count);
}

Status QVX_CALL qvxsCeil_32f(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Rounding<float, Sse::Up>>(source, destination, count);
}

Status QVX_CALL qvxsCeil_64f(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Rounding<double, Sse::Up>>(source, destination, count);
}

Status QVX_CALL qvxsTrunc_32f(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Rounding<float, Sse::TowardZero>>(source, destination, count);
}

Status QVX_CALL qvxsTrunc_64f(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Rounding<double, Sse::TowardZero>>(source, destination, count);
}

// A caller already in round-to-nearest without flush-to-zero keeps its SSE register unwritten, and
// so the flags raised here.
Status QVX_CALL qvxsRound_32f(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Rounding<float, Sse::Nearest, HalvesAwayFromZero>>(source, destination, count);
}

Status QVX_CALL qvxsRound_64f(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Rounding<double, Sse::Nearest, HalvesAwayFromZero>>(source, destination, count);
}

// The guard touches no register, so the caller's mode decides: 2.5 gives 2 to nearest, but 3
// upward.
Status QVX_CALL qvxsRint_32f(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Rounding<float, Sse::Callers>>(source, destination, count);
}

Status QVX_CALL qvxsRint_64f(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Rounding<double, Sse::Callers>>(source, destination, count);
}

Status QVX_CALL qvxsNearbyInt_32f(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Rounding<float, Sse::Callers>>(source, destination, count);
}

Status QVX_CALL qvxsNearbyInt_64f(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Rounding<double, Sse::Callers>>(source, destination, count);
}

Status QVX_CALL qvxsModf_32f(const Real32f* source, Real32f* integral, Real32f* fractional, int count) {
    return runKernel<Modf<float>>(source, integral, fractional, count);
}

Status QVX_CALL qvxsModf_64f(const Real64f* source, Real64f* integral, Real64f* fractional, int count) {
    return runKernel<Modf<double>>(source, integral, fractional, count);
}
