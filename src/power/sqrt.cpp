// sqrt(x) = x / sqrt(x), without a division or a square root instruction.
#include "power/square_root.h"

namespace qvx::power {
namespace {

// Class derives from this and supplies fastPath, which the inherited elementPath also runs, on one
// lane, for a positive normal x.
template <class Class, int BlockSize>
struct Sqrt32 : HalfIntegerPower<Class, float> {
    using Loop = WholeBlockFallback<BlockSize, typename Sqrt32::Tail>;

    // Zeros may stay in a block because rootSeed gives them a zero seed. A negative number, a
    // subnormal, an infinity or a NaN fails.
    static Mask32x4 blockRangeTest(F32x4 x) { return isZeroOrPositiveNormal(x); }
    // Even the smallest subnormal becomes normal: 2^-149 * 2^26 = 2^-123. The exponent 26 is even,
    // so the root is scaled back by an exact power of two, 2^-13.
    static float ofSubnormal(float x) { return onOneLane(Class::fastPath, x * 0x1p26f) * 0x1p-13f; }
};

struct SqrtA11 : Sqrt32<SqrtA11, 8> {
    static F32x4 fastPath(F32x4 x) { return x * rootSeed(x); }
};

struct SqrtA21 : Sqrt32<SqrtA21, 16> {
    static F32x4 fastPath(F32x4 x) { return newtonSqrt(x); }
};

// After a Newton step to g, the residual g^2 - x gives a second one.
struct SqrtA24 : Sqrt32<SqrtA24, 8>, FlushProofRoot<SqrtA24, float, 1> {
    using Loop = FlushProofLoop<StagedLoop<8, RedoWholeBlock, OneLaneTail>>;

    struct constantTable {
        static constexpr uint32_t rootHeadMask = 0xFFFF0000;  // 8 bits, so that head^2 and head * tail are exact
    };

    static CoupledRoots firstStep(F32x4 x) { return coupledNewtonStep(rootSeed(x), x); }

    static F32x4 secondStep(CoupledRoots roots, F32x4 x) {
        const auto [g, h] = roots;
        const auto [head, tail] = splitByMask(g, constantTable::rootHeadMask);
        // With g = head + tail, this is head^2 + 2 head tail + tail^2 - x. The subtraction must
        // come first: head^2 is exact and close to x, so the leading bits cancel before the small
        // terms are added.
        const F32x4 residual = ((square(head) - x) + head * tail) + tail * g;
        // h is close to 1/(2g), which saves the division of a Newton step: for x = 2 and g = 1.5,
        // the residual 0.25 times 1/3 leaves 1.4167.
        return g - h * residual;
    }

    using Stages = Pipeline<firstStep, secondStep>;
    static F32x4 fastPath(F32x4 x) { return Stages::inTurn(x); }
};

// The class supplies its stages; reciprocal(y, x), which is 1/sqrt(x) from the seed y; and times(reciprocal, a).
template <class Class>
struct Sqrt64 : HalfIntegerPower<Class, double>, FlushProofRoot<Class, double, 1> {
    static F64x2 fastPath(F64x2 x) { return Class::Stages::inTurn(x); }

    static double ofSubnormal(double x) {
        const F64x2 scaled = x * 0x1p54;
        // The reciprocal belongs to the scaled number, but it multiplies x itself: x / sqrt(2^54
        // x) = sqrt(x) / 2^27, hence the last factor.
        return Class::times(Class::reciprocal(rootSeed(scaled), scaled), x)[0] * 0x1p27;
    }
};

template <class Class, int Degree>
struct CompactSqrt64 : Sqrt64<Class> {
    using Loop = FlushProofLoop<StagedLoop<8, RedoWholeBlock, OneLaneTail>>;

    static F64x2 reciprocal(F64x2 y, F64x2 x) { return refineSeed<Degree>(y, x).value(); }
    static F64x2 times(F64x2 reciprocal, F64x2 a) { return reciprocal * a; }
    static F64x2 fromSeed(F64x2 y, F64x2 x) { return times(reciprocal(y, x), x); }
};

struct SqrtA26 : CompactSqrt64<SqrtA26, 2> {
    using Stages = Pipeline<rsqrtSeed64, fromSeed>;  // no zero gets here

    // Unlike seed, rsqrtSeed64 is used here without masking zeros, so a zero has to fail this
    // test. The element path then returns it unchanged.
    static Mask64x2 blockRangeTest(F64x2 x) { return isPositiveNormal(x); }
};

struct SqrtA50 : CompactSqrt64<SqrtA50, 4> {
    using Stages = Pipeline<seed, fromSeed>;

    static Mask64x2 blockRangeTest(F64x2 x) { return isZeroOrPositiveNormal(x); }
};

struct SqrtA53 : Sqrt64<SqrtA53> {
    using Loop = FlushProofLoop<StagedLoop<4, RedoWholeBlock, Tail>>;

    // Under denormals-are-zero, the comparison in rootSeed reads such a subnormal as zero too, so
    // test and seed agree on it.
    static Mask64x2 blockRangeTest(F64x2 x) { return isZeroOrPositiveNormalOrReadAsZero(x); }

    static ReciprocalRoot<double> reciprocal(F64x2 y, F64x2 x) { return preciseReciprocalRoot(y, x); }
    static F64x2 times(ReciprocalRoot<double> reciprocal, F64x2 a) {
        // For a positive a the sign bit is clear, and the OR changes nothing.
        return rootFromParts(a, reciprocal) | signOf(a);  // the sum loses the sign of -0
    }

    using Stages = Pipeline<seed, reciprocal, times>;
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsSqrt_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SqrtA11>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SqrtA21>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SqrtA24>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<SqrtA26>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<SqrtA50>(source, destination, count);
}

Status QVX_CALL qvxsSqrt_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<SqrtA53>(source, destination, count);
}
