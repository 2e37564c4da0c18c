// x^(3/2): as sqrt(x)^3 in the lowest classes, as sqrt(x) * x in the middle ones, as x^2 / sqrt(x) in the highest.
#include "power/square_root.h"

namespace qvx::power {
namespace {

// Raises x to the power 3/2 by way of a seed for the root or its reciprocal. The seed is refined
// and then turned into the result by one of three last steps: cube, rootTimesX or squareOverRoot.
// The latter two take the reciprocal root as a pair of y and a small correction q, so that q need
// not be rounded into y first. Zeros pass the range tests along with the positive normal numbers,
// so the fast formulas have to be right for them as well.
template <class Class, Real T>
struct Pow3o2 : HalfIntegerPower<Class, T> {
    // A subnormal float is below 2^-126, so its power is below 2^-189, far under the smallest
    // float, 2^-149. In binary64 the bounds are 2^-1533 and 2^-1074.
    static T ofSubnormal(T /*x*/) { return 0; }
};

template <class V>
V cube(V x) {
    // When x is a square root, its square is about the original argument, so only the last product
    // can overflow.
    return square(x) * x;
}

template <Real T>
Vec<T> rootTimesX(ReciprocalRoot<T> reciprocal, Vec<T> x) {
    return rootFromParts(x, reciprocal) * x;
}

// With x = m 2^E, x^2 / sqrt(x) = (m^2 y (1 + q)) 2^E 2^E, so only the last step can overflow or underflow.
// m^2 = head^2 + tail head + tail m, and the one large product, y head^2, is added last.
template <Real T>
Vec<T> squareOverRoot(ReciprocalRoot<T> reciprocal, Vec<T> x) {
    const auto [y, q] = reciprocal;
    const Vec<T> m = significandOf(x);
    const auto [head, tail] = splitShort(m);
    // These are the small terms, summed before the large product so that their rounding errors
    // weigh little.
    Vec<T> sum = (((q * y) * m) * m + (y * m) * tail) + (tail * head) * y;
    if constexpr (std::same_as<T, float>) {
        sum = sum + y * square(head);
    } else {
        constexpr uint64_t seedHeadMask = 0xFFFFFC0000000000;  // 11 bits, beside the 42 of head^2
        const auto [yHead, yTail] = splitByMask(y, seedHeadMask);
        // 11 and 42 bits make 53, the width of a double, so yHead * head^2 is exact. The share of
        // yTail follows separately.
        sum = (sum + yHead * square(head)) + square(head) * yTail;
    }
    const Vec<T> twoToE = headOf(x, exponentMask<T>);
    // 2^(2E) in one factor could overflow where the result does not. For x = 2^80 in binary32, sum
    // is 2^-40 and the steps give 2^40 and 2^120, while 2^160 is no float.
    return ((sum * twoToE) * twoToE) | signOf(x);  // -0 keeps its sign
}

// ---- Binary32

template <class Class>
struct Pow3o2In32 : Pow3o2<Class, float> {
    static Mask32x4 blockRangeTest(F32x4 x) { return isZeroOrPositiveNormal(x); }
};

struct Pow3o2A11 : Pow3o2In32<Pow3o2A11> {
    using Loop = WholeBlockFallback<16, Tail>;

    static F32x4 fastPath(F32x4 x) { return cube(newtonSqrt(x)); }
};

ReciprocalRoot<float> reciprocalRoot(F32x4 x) {
    // The seed is cut to its short head before the refinement, which is given x in split form.
    return refineSeed<3>(headOf(rootSeed(x), shortMask<float>), splitShort(x));
}

struct Pow3o2A21 : Pow3o2In32<Pow3o2A21> {
    using Loop = WholeBlockFallback<8, Tail>;

    static F32x4 fastPath(F32x4 x) { return rootTimesX(reciprocalRoot(x), x); }
};

struct Pow3o2A24 : Pow3o2In32<Pow3o2A24> {
    using Loop = StagedLoop<8, RedoWholeBlock, Tail>;
    using Stages = Pipeline<reciprocalRoot, squareOverRoot<float>>;

    static F32x4 fastPath(F32x4 x) { return Stages::inTurn(x); }
};

// ---- Binary64

template <class Class, int BlockSize>
struct Pow3o2In64 : Pow3o2<Class, double> {
    using Loop = StagedLoop<BlockSize, RedoWholeBlock, OneLaneTail>;

    static F64x2 fastPath(F64x2 x) { return Class::Stages::inTurn(x); }
    static Mask64x2 blockRangeTest(F64x2 x) { return isZeroOrPositiveNormal(x); }
};

struct Pow3o2A26 : Pow3o2In64<Pow3o2A26, 8> {
    // The refined reciprocal root times x is the root itself: x = 4 gives 0.5 * 4 = 2, and the
    // cube is 8.
    static F64x2 fromSeed(F64x2 y, F64x2 x) { return cube(refineSeed<4>(y, x).value() * x); }
    using Stages = Pipeline<seed, fromSeed>;
};

struct Pow3o2A50 : Pow3o2In64<Pow3o2A50, 4> {
    using Stages = Pipeline<seed, preciseReciprocalRoot, rootTimesX<double>>;
};

// Differs from A50 only in the last stage, which works from x^2 and the reciprocal root instead of
// multiplying the root by x.
struct Pow3o2A53 : Pow3o2In64<Pow3o2A53, 4> {
    using Stages = Pipeline<seed, preciseReciprocalRoot, squareOverRoot<double>>;
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsPow3o2_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Pow3o2A11>(source, destination, count);
}

Status QVX_CALL qvxsPow3o2_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Pow3o2A21>(source, destination, count);
}

Status QVX_CALL qvxsPow3o2_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Pow3o2A24>(source, destination, count);
}

Status QVX_CALL qvxsPow3o2_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Pow3o2A26>(source, destination, count);
}

Status QVX_CALL qvxsPow3o2_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Pow3o2A50>(source, destination, count);
}

Status QVX_CALL qvxsPow3o2_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Pow3o2A53>(source, destination, count);
}
