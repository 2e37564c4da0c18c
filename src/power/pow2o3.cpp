// x^(2/3), as the square of the cube root.
#include "power/cube_root_32f.h"
#include "power/cube_root_64f.h"

namespace qvx::power {
namespace {

// y^2 around the exact square of a head of 8 (binary64: 17) bits.
template <Real T>
Vec<T> splitSquare(Vec<T> y) {
    // The masks clear 16 or 36 fraction bits. The square of the head then needs at most 16 of 24
    // bits, or 34 of 53, and is exact.
    constexpr auto headMask = static_cast<Bits<T>>(sizeof(T) == 4 ? 0xFFFF0000 : 0xFFFFFFF000000000);
    const auto [head, tail] = splitByMask(y, headMask);
    // With y = head + tail, y^2 is head^2 + head tail + tail y. The rounded products are small
    // beside head^2, which is added last.
    return square(head) + (head * tail + tail * y);
}

template <class Cbrt>
struct SquaredCbrt32 : CubeRootKernel32 {
    // Squaring drops the sign of the root: x = -8 gives -2 and then 4. Finite roots lie between
    // about 2^-50 and 2^43, so their squares neither overflow nor underflow.
    static F32x4 fastPath(F32x4 x) { return square(Cbrt::fastPath(x)); }
    static F32x4 specialPath(F32x4 x) { return square(Cbrt::specialPath(x)); }
};

using Pow2o3A11 = SquaredCbrt32<CbrtA11>;
using Pow2o3A21 = SquaredCbrt32<CbrtA21>;

struct Pow2o3A24 : CubeRootKernel32 {
    static F32x4 fastPath(F32x4 x) { return splitSquare(CbrtA24::fastPath(x)); }

    // The scale may be infinite, and could not be split.
    static F32x4 specialPath(F32x4 x) {
        const auto [root, scale] = CbrtA24::cbrtSpecialLanes32(x);
        // (root scale)^2 is root^2 scale^2, so the scale is applied twice, after the split is
        // done.
        return (splitSquare(root) * scale) * scale;
    }
};

template <class Cbrt, F64x2 (*squared)(F64x2)>
struct SquaredCbrt64 : CubeRootKernel64 {
    // A later stage is handed the previous result together with x, which the squaring has no use
    // for.
    static F64x2 power(F64x2 root, F64x2 /*x*/) { return squared(root); }

    using Stages = Pipeline<cubeRootReduction64<cbrtTable64f>, Cbrt::root, power>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }

    // An infinity must not reach splitSquare. Squaring x directly gives +infinity for either
    // infinity and keeps a NaN a NaN.
    static double elementPath(double x) { return isFinite(x) ? onOneLane(squared, Cbrt::elementPath(x)) : square(x); }
};

using Pow2o3A26 = SquaredCbrt64<CompactCbrt, square>;
using PrecisePow2o3 = SquaredCbrt64<PreciseCbrt, splitSquare>;  // A50 and A53

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsPow2o3_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Pow2o3A11>(source, destination, count);
}

Status QVX_CALL qvxsPow2o3_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Pow2o3A21>(source, destination, count);
}

Status QVX_CALL qvxsPow2o3_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Pow2o3A24>(source, destination, count);
}

Status QVX_CALL qvxsPow2o3_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Pow2o3A26>(source, destination, count);
}

Status QVX_CALL qvxsPow2o3_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<PrecisePow2o3>(source, destination, count);
}

Status QVX_CALL qvxsPow2o3_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<PrecisePow2o3>(source, destination, count);
}
