// What the binary64 products and quotient share: x1 y1 + x2 y2 to well beyond binary64 precision, the window of parts
// in which that can be had in SSE, and the loop over pairs of elements.
#pragma once

#include "complexarith/product_terms.h"
#include "core/frame.h"

namespace qvx::complexarith {

// ---- The window

// High words of magnitudes: first <= word < end.
struct Window {
    uint32_t first;
    uint32_t end;

    // Both parts of both elements. The answer is the same in both lanes, because a pair passes or fails as a whole.
    [[nodiscard]] Mask64x2 holds(ComplexLanes<F64x2> z) const {
        const U32x4 highWords = join(highWord(z.re), highWord(z.im));
        const Mask32x4 inside = wordInRange(highWords & 0x7FFFFFFF, first, end);
        return lowHalf(inside) & highHalf(inside);
    }

    [[nodiscard]] bool holds(Complex64fc z) const { return all(holds(ComplexLanes<F64x2>{z.re, z.im})); }
};

// From 2^-484 to just past 2^511: the error of a product of two parts does not underflow, and a sum of two products
// does not overflow.
inline constexpr Window fastWindow{0x21B00000, 0x5FE00001};

inline bool partsAreFiniteAndNonzero(Complex64fc z) {
    return isFinite(z.re) && isFinite(z.im) && !isZero(z.re) && !isZero(z.im);
}

// ---- Inside the window, in SSE

// Pieces of 26, 26 and 1 bits, so that the product of any two is exact.
struct ThreePieces {
    F64x2 high;
    F64x2 middle;
    F64x2 low;
};

inline ThreePieces split3(F64x2 x) {
    const auto [high, rest] = splitInHalf(x);
    const auto [middle, low] = splitInHalf(rest);
    return {high, middle, low};
}

// x y - product, for the rounded product. The sums round, so it is good to about 2^-77 of the product.
inline F64x2 productError(F64x2 x, F64x2 y, F64x2 product) {
    const auto [xh, xm, xl] = split3(x);
    const auto [yh, ym, yl] = split3(y);
    F64x2 error = xh * yh - product;
    error = error + (xh * ym + xm * yh);
    error = error + (xh * yl + xm * ym);
    error = error + yh * xl;
    error = error + (xm * yl + ym * xl);
    return error + xl * yl;
}

// The rounded sum of the rounded products, and the three rounding errors. The larger product goes first throughout.
inline HeadTail<F64x2> compensatedProductSum(F64x2 x1, F64x2 y1, F64x2 x2, F64x2 y2) {
    const F64x2 p1 = x1 * y1;
    const F64x2 p2 = x2 * y2;
    const Mask64x2 secondIsLarger = magnitude(p2) > magnitude(p1);
    const auto [big, small] = swapWhere(secondIsLarger, p1, p2);
    const auto [bigError, smallError] = swapWhere(secondIsLarger, productError(x1, y1, p1), productError(x2, y2, p2));

    const F64x2 sum = big + small;
    return {sum, ((small - (sum - big)) + bigError) + smallError};
}

// The sum of lane 0, formed on the x87 unit.
inline Extended80 extendedSum(HeadTail<F64x2> x) { return toExtended(x.head[0]) + toExtended(x.tail[0]); }

// ---- Outside it, on the x87 unit, whose exponent range holds any product of two parts

// x y exactly, from halves of at most 31 bits.
inline HeadTail<Extended80> dekkerProduct(Extended80 x, Extended80 y) {
    constexpr Extended80 veltkampConstant = 0x1p33L + 1;
    const auto [xh, xl] = veltkampSplit(x, veltkampConstant);
    const auto [yh, yl] = veltkampSplit(y, veltkampConstant);
    const auto [head, error] = fastTwoSum(xh * yh, xh * yl + yh * xl);
    return {head, xl * yl + error};
}

inline Extended80 exactProductSum(Extended80 x1, Extended80 y1, Extended80 x2, Extended80 y2) {
    const HeadTail<Extended80> first = dekkerProduct(x1, y1);
    const HeadTail<Extended80> second = dekkerProduct(x2, y2);
    const HeadTail<Extended80> heads = twoSum(first.head, second.head);
    const HeadTail<Extended80> tails = twoSum(first.tail, second.tail);
    return ((heads.head + tails.head) + heads.tail) + tails.tail;
}

// ---- The loop

// Elements go in pairs, and one part outside the window sends both to the element path, whose last bit may differ.
// An odd last element has for its partner the first element of its group of four. The results after the last whole
// group of four reach the destination by way of the x87 unit, whose load of a subnormal part raises the denormal flag.
struct PairLoop {
    template <class Kernel, class Arrays>
    static void run(Arrays operands, Status& runningStatus) {
        using LoneElement = PaddedBlock<Arrays, 2>;
        const Index count = operands.count;
        const bool odd = count % 2 != 0;
        // Before anything is stored, since the destination may be a source.
        const bool partnerPasses =
            odd && all(callWith<Kernel::blockRangeTest>(LoneElement{operands, count & ~3, 1}.arguments(0)));

        operands.count = count & ~1;
        WholeBlockFallback<2, ElementTail>::run<Kernel>(operands, runningStatus);
        if (odd && !(partnerPasses && tryFastPath<Kernel>(LoneElement{operands, count - 1, 1}))) {
            finishElements<Kernel>(operands, count - 1, count, runningStatus);
        }
        for (Index i = count & ~3; i < count; ++i) {
            const auto result = loadUnaligned<Complex64fc>(operands.destination.elements + i);
            operands.destination.storeElement(i, {throughX87<double>(result.re), throughX87<double>(result.im)});
        }
    }
};

}  // namespace qvx::complexarith
