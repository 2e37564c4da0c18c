// 1/sqrt(x).
#include "power/square_root.h"

namespace qvx::power {
namespace {

// Computes 1/sqrt(x) from an estimate or seed that the classes refine to different degrees. Blocks
// within the range test take fastPath, which cannot handle zeros, infinities, negative numbers or
// subnormals. In binary32 such lanes go through specialPath, with the limits and the status
// defined here; in binary64 elementPath sorts them out one by one. Subnormals are either scaled by
// an even power of two, and the result by its root, or computed in double.
struct InvSqrt32 {
    // At zero and infinity the formulas give a NaN, where the function has a limit.
    static F32x4 withLimits(F32x4 x, F32x4 result) {
        // A zero gives the infinity of its own sign, and +infinity gives 0.
        return select(x == 0.0f, signOf(x) | infinity<float>, unless(x == infinity<float>, result));
    }

    // -0 equals 0 and so is a pole, not out of the domain. A NaN fails both comparisons and
    // reports nothing.
    static Status warningOf(float x) { return x == 0 ? StatusPole : x < 0 ? StatusOutOfDomain : StatusOk; }
};

// One Newton step from the estimate: y (3 - x y^2) / 2.
F32x4 refinedRsqrt(F32x4 x) {
    const F32x4 y = rsqrtEstimate(x);
    // Both factors have their signs flipped, which cancels. Multiplying x by y first keeps the
    // product in range: for x = 2^127, y^2 alone would be about 2^-127, a subnormal.
    return (y * -0.5f) * ((x * y) * y - 3.0f);
}

template <F32x4 (*formula)(F32x4)>
struct InvSqrtByEstimate : InvSqrt32 {
    using Guard = FpModeGuard<X87::Bits53, Sse::Nearest>;
    using Loop = VectorFallback<8, OneLaneTail>;

    struct constantTable {
        static constexpr uint32_t fastEnd = 0x7F7FF002;  // a little short of infinity
    };

    static Mask32x4 blockRangeTest(F32x4 x) {
        // A single range of bit patterns shuts out zeros, subnormals, negative numbers, infinities
        // and NaNs.
        return wordInRange(bitsOf(x), bitsOf(smallestNormal<float>), constantTable::fastEnd);
    }

    static F32x4 fastPath(F32x4 x) { return formula(x); }

    // The estimate takes a subnormal of either sign for a zero, so everything below the normal numbers is scaled.
    static F32x4 specialPath(F32x4 x) {
        // As signed integers, the patterns with the sign bit set are negative, so negative x count
        // as low too.
        const Mask32x4 low = asSigned(bitsOf(x)) < static_cast<int32_t>(bitsOf(smallestNormal<float>));
        const F32x4 scaled = x * select(low, 0x1p126f, 1.0f);
        // 2^63 is the root of 2^126. For x = 2^-140, the scaled value is 2^-14, its result 2^7,
        // and the product 2^70. The limits are tested on the scaled value, where a zero is still a
        // zero.
        return withLimits(scaled, formula(scaled) * select(low, 0x1p63f, 1.0f));
    }
};

using InvSqrtA11 = InvSqrtByEstimate<rsqrtEstimate>;
using InvSqrtA21 = InvSqrtByEstimate<refinedRsqrt>;

struct InvSqrtA24 : InvSqrt32, FlushProofRoot<InvSqrtA24, float, -1> {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = FlushProofLoop<BlockLoop<8, RedoInVectorsReporting<StatusPole, StatusOutOfDomain>, OneLaneTail>>;

    static Mask32x4 blockRangeTest(F32x4 x) { return isPositiveNormal(x); }
    static F32x4 fastPath(F32x4 x) { return refineSeed<3>(headOf(rsqrtEstimate(x), shortMask<float>), x).value(); }

    static F32x4 specialPath(F32x4 x) {
        // A double holds float subnormals as normal numbers, so no scaling is needed. Zero and
        // infinity become 0/0 and infinity/infinity here, which withLimits replaces.
        return withLimits(x, inDouble([](F64x2 wide) { return squareRoot(wide) / wide; }, x));
    }

    static Outcome<float> elementPath(float x) { return {onOneLane(specialPath, x), warningOf(x)}; }
};

// The class supplies its stages.
template <class Class>
struct InvSqrt64 : FlushProofRoot<Class, double, -1> {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = FlushProofLoop<StagedLoop<4, RedoWholeBlock, OneLaneTail>>;

    static Mask64x2 blockRangeTest(F64x2 x) { return isPositiveNormal(x); }
    static F64x2 fastPath(F64x2 x) { return Class::Stages::inTurn(x); }

    static Outcome<double> elementPath(double x) {
        if (isPositiveNormal(x)) return onOneLane(Class::fastPath, x);
        if (isNaN(x)) return quiet(x);
        // NaNs are gone by now, so the sign bit means a negative number, -infinity included. -0
        // passes on to the pole below.
        if (signBit(x) && !isZero(x)) return {defaultNaN64f, StatusOutOfDomain};
        if (isInfinite(x)) return 0.0;
        // Compared as a number: under denormals-are-zero a subnormal cannot be scaled, and counts as a zero.
        if (x == 0) return {copySign(infinity<double>, x), StatusPole};
        // 2^27 is the root of 2^54. Even the smallest subnormal, 2^-1074, becomes the normal
        // 2^-1020, whose result 2^510 is scaled to 2^537.
        return onOneLane(Class::fastPath, x * 0x1p54) * 0x1p27;
    }
};

// Also A26.
struct InvSqrtA50 : InvSqrt64<InvSqrtA50> {
    static F64x2 fromSeed(F64x2 y, F64x2 x) { return refineSeed<4>(y, x).value(); }
    using Stages = Pipeline<rsqrtSeed64, fromSeed>;
};

struct InvSqrtA53 : InvSqrt64<InvSqrtA53> {
    // Takes the same seed as A50 and differs only in how it is refined.
    static F64x2 fromSeed(F64x2 y, F64x2 x) { return preciseReciprocalRoot(y, x).value(); }
    using Stages = Pipeline<rsqrtSeed64, fromSeed>;
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsInvSqrt_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvSqrtA11>(source, destination, count);
}

Status QVX_CALL qvxsInvSqrt_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvSqrtA21>(source, destination, count);
}

Status QVX_CALL qvxsInvSqrt_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvSqrtA24>(source, destination, count);
}

Status QVX_CALL qvxsInvSqrt_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvSqrtA50>(source, destination, count);
}

Status QVX_CALL qvxsInvSqrt_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvSqrtA50>(source, destination, count);
}

Status QVX_CALL qvxsInvSqrt_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvSqrtA53>(source, destination, count);
}
