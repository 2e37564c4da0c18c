// What Inv and Div share: ways of dividing less often, or not at all.
#pragma once

#include "core/frame.h"

namespace qvx::power {

// A quotient from the x87 unit, rounded by the control word in force.
template <Real T>
T x87Quotient(T a, T b) {
    return roundTo<T>(divideFromMemory(toExtended(a), b));
}

constexpr Status poleIf(bool dividesByZero) { return dividesByZero ? StatusPole : StatusOk; }

// ---- Binary32: the processor's estimate

// 2^-126 <= |x| < 2^126. From 2^126 on, the estimate would be subnormal and is flushed to zero.
inline Mask32x4 reciprocalRange32(F32x4 x) { return wordInRange(bitsOf(magnitude(x)), 0x00800000, 0x7E800000); }

// ---- Binary64: one division for a quad of denominators
// With p = u v and q = w z, 1/p = q / (p q) and 1/u = v / p, and likewise for the others.

template <class V>
struct Quad {
    V u;
    V v;
    V w;
    V z;
};

// p, q and p q, or their reciprocals.
template <class V>
struct QuadProducts {
    V firstPair;
    V secondPair;
    V whole;
};

template <class V>
QuadProducts<V> productsOf(const Quad<V>& x) {
    const V p = x.u * x.v;
    const V q = x.w * x.z;
    return {p, q, p * q};
}

template <class V>
QuadProducts<V> reciprocalsOf(const QuadProducts<V>& products) {
    const V whole = V(1.0) / products.whole;
    return {products.secondPair * whole, products.firstPair * whole, whole};
}

template <class V>
Quad<V> productReciprocal(const Quad<V>& x, const QuadProducts<V>& reciprocals) {
    const V ofFirstPair = reciprocals.firstPair;
    const V ofSecondPair = reciprocals.secondPair;
    return {x.v * ofFirstPair, x.u * ofFirstPair, x.z * ofSecondPair, x.w * ofSecondPair};
}

// The loop for kernels whose elements are not computed apart. The kernel's tryBlock(operands, first) computes and
// stores a block, or stores nothing and returns false; then that block goes through the element path, like the tail.
template <int BlockSize>
struct SharedDivisionLoop {
    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        Index i = 0;
        for (; i <= operands.count - BlockSize; i += BlockSize) {
            if (!Kernel::tryBlock(operands, i)) finishElements<Kernel>(operands, i, i + BlockSize, runningStatus);
        }
        // The tail in place, not by a call of finishElements: the copy of the operands for that call was written in
        // parts and read back whole, and the processor stalls on such a read. It cost more than the tail itself.
        for (; i < operands.count; ++i) {
            finishElement<Kernel>(operands.destination, i, operands.element(i), runningStatus);
        }
    }
};

// Quads on the x87 unit, where no product can overflow or underflow and the spare bits absorb the extra roundings.
// The denominators are the last source. The class supplies finish(operands, i, reciprocal), which stores element i.
template <class Class>
struct X87Quads {
    using Guard = FpModeGuard<X87::Bits64, Sse::Callers>;
    using Loop = SharedDivisionLoop<4>;
    static constexpr bool x87ReportShield = true;

    // A zero, an infinity or a NaN among the four shows in their product.
    static bool productRangeTest(Extended80 product) {
        const float rounded = roundTo<float>(product);
        return !isZero(rounded) && isFinite(rounded);
    }

    template <class Results, class... Sources>
    static bool tryBlock(const Operands<Results, Sources...>& operands, Index first) {
        const Source<double> denominators = std::get<sizeof...(Sources) - 1>(operands.sources);
        const auto load = [&](int offset) { return toExtended(denominators.element(first + offset)); };
        const Quad<Extended80> x{load(0), load(1), load(2), load(3)};
        // Not const: GCC 12 would keep these two in memory, and 80-bit stores are slow.
        auto products = productsOf(x);
        if (!productRangeTest(products.whole)) return false;

        auto reciprocals = productReciprocal(x, reciprocalsOf(products));
        Class::finish(operands, first, reciprocals.u);
        Class::finish(operands, first + 1, reciprocals.v);
        Class::finish(operands, first + 2, reciprocals.w);
        Class::finish(operands, first + 3, reciprocals.z);
        return true;
    }
};

}  // namespace qvx::power
