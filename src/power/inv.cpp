// 1/x.
#include "power/reciprocal.h"

namespace qvx::power {
namespace {

// Computes 1/x, in binary32 by an estimate or a plain division for each lane, in binary64 mostly
// by sharing work among four elements. InvBySseQuads multiplies four elements together, inverts
// the products and recovers the single reciprocals from them. It refuses a block as soon as an
// element or an intermediate leaves its range, and elementPath then serves for single elements.
// InvA53 receives its reciprocals in extended precision and only has to round and store them.
template <F32x4 (*reciprocal)(F32x4)>
struct InvByEstimate {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = RealignedBlockLoop<8>;

    static Mask32x4 blockRangeTest(F32x4 x) { return reciprocalRange32(x); }
    static F32x4 fastPath(F32x4 x) { return reciprocal(x); }

    static Outcome<float> elementPath(float x) {
        if (all(reciprocalRange32(x))) return onOneLane(fastPath, x);
        // Whatever lies outside the range of the estimate comes here, but only a zero is a pole.
        return {x87Quotient(1.0f, x), poleIf(isZero(x))};
    }
};

using InvA11 = InvByEstimate<reciprocalEstimate>;
using InvA21 = InvByEstimate<refinedReciprocal>;

// The division is right for any x. The range test only finds the poles, so that they are reported.
struct InvA24 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = VectorFallback<4, ElementTail>;

    static Mask32x4 blockRangeTest(F32x4 x) { return x != 0.0f; }
    static F32x4 fastPath(F32x4 x) { return 1.0f / x; }
    // 1/-0 is already -infinity, so a pole lane needs no other formula, only its status.
    static F32x4 specialPath(F32x4 x) { return fastPath(x); }
    static Status warningOf(float x) { return poleIf(x == 0); }

    static Outcome<float> elementPath(float x) { return {1.0f / x, poleIf(isZero(x))}; }
};

// A26 and A50. The even elements of a block are the quad of one lane, the odd ones that of the other.
struct InvBySseQuads {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = SharedDivisionLoop<8>;

    struct constantTable {
        // From 2^1023 on a reciprocal is at most 2^-1023, which is subnormal.
        static constexpr double elementLimit = 0x1p1023;
    };

    // 2^-1022 <= |x| < limit, for the four lanes of a and b.
    static Mask32x4 normalBelow(double limit, F64x2 a, F64x2 b) {
        // The high words of four doubles fit in one vector, and the float mask clears bit 31 of
        // each, the sign of the double. The low words can be ignored because those of the bounds
        // are zero: 2^-1022 has the high word 0x00100000, 2^1023 has 0x7FE00000.
        const U32x4 words = join(highWord(a), highWord(b)) & magnitudeMask<float>;
        return wordInRange(words, highWord(smallestNormal<double>), highWord(limit));
    }

    static bool allNormal(const QuadProducts<F64x2>& products) {
        // Normal elements can still have a product out of range: four times 2^300 gives 2^1200.
        // The whole product is passed twice merely to fill the four lanes.
        return all(normalBelow(infinity<double>, products.firstPair, products.secondPair) &
                   normalBelow(infinity<double>, products.whole, products.whole));
    }

    static bool tryBlock(const auto& operands, Index first) {
        const auto load = [&](int offset) { return std::get<0>(operands.group(first + offset)); };
        const Quad<F64x2> x{load(0), load(2), load(4), load(6)};
        constexpr double limit = constantTable::elementLimit;
        if (!all(normalBelow(limit, x.u, x.v) & normalBelow(limit, x.w, x.z))) return false;
        const auto products = productsOf(x);
        if (!allNormal(products)) return false;
        const auto reciprocals = reciprocalsOf(products);
        // A normal product can have a subnormal reciprocal: 1.5 * 2^1023 gives about 2^-1023.6.
        if (!allNormal(reciprocals)) return false;

        const auto [u, v, w, z] = productReciprocal(x, reciprocals);
        // The stores wait for the last check, so a refused block leaves the destination untouched
        // and can be redone even in place.
        operands.destination.storeGroup(first, u);
        operands.destination.storeGroup(first + 2, v);
        operands.destination.storeGroup(first + 4, w);
        operands.destination.storeGroup(first + 6, z);
        return true;
    }

    static Outcome<double> elementPath(double x) { return {1.0 / x, poleIf(isZero(x))}; }
};

struct InvA53 : X87Quads<InvA53> {
    static void finish(const auto& operands, Index i, Extended80 reciprocal) {
        operands.destination.storeElement(i, roundTo<double>(reciprocal));
    }

    static Outcome<double> elementPath(double x) { return {x87Quotient(1.0, x), poleIf(isZero(x))}; }
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsInv_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvA11>(source, destination, count);
}

Status QVX_CALL qvxsInv_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvA21>(source, destination, count);
}

Status QVX_CALL qvxsInv_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<InvA24>(source, destination, count);
}

Status QVX_CALL qvxsInv_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvBySseQuads>(source, destination, count);
}

Status QVX_CALL qvxsInv_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvBySseQuads>(source, destination, count);
}

Status QVX_CALL qvxsInv_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<InvA53>(source, destination, count);
}
