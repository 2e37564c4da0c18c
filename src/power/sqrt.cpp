// sqrt(x) = x / sqrt(x), without a division or a square root instruction.
#include "power/square_root.h"

namespace qvx::power {
namespace {

template <class Class, int BlockSize, class Tail>
struct Sqrt32 : HalfIntegerPower<Class, float> {
    using Loop = WholeBlockFallback<BlockSize, Tail>;

    static Mask32x4 blockRangeTest(F32x4 x) { return equalsZeroOrIsPositiveNormal(x); }
    static float ofSubnormal(float x) { return onOneLane(Class::fastPath, x * 0x1p26f) * 0x1p-13f; }
};

struct SqrtA11 : Sqrt32<SqrtA11, 8, ElementTail> {
    static F32x4 fastPath(F32x4 x) { return x * rootSeed(x); }
};

struct SqrtA21 : Sqrt32<SqrtA21, 16, ElementTail> {
    static F32x4 fastPath(F32x4 x) { return newtonSqrt(x); }
};

// After a Newton step to g, the residual g^2 - x gives a second one.
struct SqrtA24 : Sqrt32<SqrtA24, 8, OneLaneTail>, FlushProofRoot<SqrtA24, float, 1> {
    using Loop = FlushProofLoop<Sqrt32::Loop>;

    struct constantTable {
        static constexpr uint32_t rootHeadMask = 0xFFFF0000;  // 8 bits, so that head^2 and head * tail are exact
    };

    static F32x4 fastPath(F32x4 x) {
        const auto [g, h] = coupledNewtonStep(rootSeed(x), x);
        const auto [head, tail] = splitByMask(g, constantTable::rootHeadMask);
        const F32x4 residual = ((square(head) - x) + head * tail) + tail * g;
        return g - h * residual;
    }
};

// The class supplies quotient(a, x, y), which is a / sqrt(x) from the seed y.
template <class Class, int BlockSize, class Tail>
struct Sqrt64 : HalfIntegerPower<Class, double>, FlushProofRoot<Class, double, 1> {
    using Loop = FlushProofLoop<WholeBlockFallback<BlockSize, Tail>>;

    static F64x2 fastPath(F64x2 x) { return Class::quotient(x, x, rootSeed(x)); }

    static double ofSubnormal(double x) {
        const F64x2 scaled = x * 0x1p54;
        return Class::quotient(x, scaled, rootSeed(scaled))[0] * 0x1p27;
    }
};

struct SqrtA26 : Sqrt64<SqrtA26, 8, OneLaneTail> {
    static Mask64x2 blockRangeTest(F64x2 x) { return isPositiveNormal(x); }
    static F64x2 fastPath(F64x2 x) { return quotient(x, x, rsqrtSeed64(x)); }  // no zero gets here
    static F64x2 quotient(F64x2 a, F64x2 x, F64x2 y) { return refineSeed<2>(y, x).value() * a; }
};

struct SqrtA50 : Sqrt64<SqrtA50, 8, OneLaneTail> {
    static Mask64x2 blockRangeTest(F64x2 x) { return isZeroOrPositiveNormal(x); }
    static F64x2 quotient(F64x2 a, F64x2 x, F64x2 y) { return refineSeed<4>(y, x).value() * a; }
};

struct SqrtA53 : Sqrt64<SqrtA53, 4, ElementTail> {
    static Mask64x2 blockRangeTest(F64x2 x) { return equalsZeroOrIsPositiveNormal(x); }

    static F64x2 quotient(F64x2 a, F64x2 x, F64x2 y) {
        return rootFromParts(a, refineSeed<5>(y, splitShort(x))) | signOf(a);  // the sum loses the sign of -0
    }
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
