// a/b.
#include "power/reciprocal.h"

namespace qvx::power {
namespace {

// In binary32 a NaN divided by zero is only a NaN. In binary64 it is a pole as well.
constexpr Status warningOf32(float a, bool zeroDivisor) { return poleIf(zeroDivisor && !isNaN(a)); }

// The quotient is a times an estimate of 1/b, so its accuracy is that of the function passed as
// reciprocal. This holds only while b is within reciprocalRange32. Outside that range elementPath
// takes an x87 quotient instead.
template <F32x4 (*reciprocal)(F32x4)>
struct DivByEstimate {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = RealignedBlockLoop<8>;

    // The dividend goes untested because only b decides whether its reciprocal can be estimated.
    static Mask32x4 blockRangeTest(F32x4 /*a*/, F32x4 b) { return reciprocalRange32(b); }
    static F32x4 fastPath(F32x4 a, F32x4 b) { return reciprocal(b) * a; }

    static Outcome<float> elementPath(float a, float b) {
        // The same test as for blocks, so an element within range gets the same formula on either
        // path.
        if (all(reciprocalRange32(b))) return onOneLane(fastPath, a, b);
        // 0/0 is reported as a pole too, since only a NaN dividend is excepted.
        return {x87Quotient(a, b), warningOf32(a, isZero(b))};
    }
};

using DivA11 = DivByEstimate<reciprocalEstimate>;
using DivA21 = DivByEstimate<refinedReciprocal>;

// The division is right for any operands. The range test only finds the zero divisors, so that they are reported.
struct DivA24 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = VectorFallback<4, ElementTail>;

    static Mask32x4 blockRangeTest(F32x4 /*a*/, F32x4 b) { return b != 0.0f; }
    static F32x4 fastPath(F32x4 a, F32x4 b) { return a / b; }
    // A zero divisor needs no formula of its own: the division already gives the infinity or the
    // NaN. Only the status from warningOf sets such a lane apart.
    static F32x4 specialPath(F32x4 a, F32x4 b) { return fastPath(a, b); }
    static Status warningOf(float a, float b) { return warningOf32(a, b == 0); }

    static Outcome<float> elementPath(float a, float b) { return {a / b, warningOf32(a, isZero(b))}; }
};

// All three classes.
struct Div64 : X87Quads<Div64> {
    // The reciprocal of b comes in as Extended80 and a is widened to match, so the product is
    // rounded to binary64 only once, at the store.
    static void finish(const auto& operands, Index i, Extended80 reciprocal) {
        const double a = std::get<0>(operands.sources).element(i);
        operands.destination.storeElement(i, roundTo<double>(reciprocal * toExtended(a)));
    }

    // Here a is divided by b directly, without the reciprocal that finish works from.
    static Outcome<double> elementPath(double a, double b) { return {x87Quotient(a, b), poleIf(isZero(b))}; }
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsDiv_32f_A11(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<DivA11>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_32f_A21(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<DivA21>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<DivA24>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_64f_A26(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Div64>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_64f_A50(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Div64>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Div64>(first, second, destination, count);
}
