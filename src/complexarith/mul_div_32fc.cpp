// Complex products and quotients in binary32: the textbook formulas in binary64, where a product of two parts is exact
// and nothing overflows or underflows before the final rounding. The three classes of a function are one kernel.
#include "complexarith/product_terms.h"
#include "core/frame.h"

namespace qvx::complexarith {
namespace {

// Of two NaNs, every operation keeps its left one.
F64x2 sumOfProducts(F64x2 x1, F64x2 y1, F64x2 x2, F64x2 y2) {
    // Two 24-bit significands give at most 48 bits, which fit in 53, so the addition is the one
    // rounding here and cancellation costs no accuracy. With several NaNs the priority is x1, y1,
    // x2, y2.
    return addInOrder(multiplyInOrder(x1, y1), multiplyInOrder(x2, y2));
}

// (a + bi) / (c + di) = (a + bi)(c - di) / (c^2 + d^2)
struct Quotient {
    // For (1 + 2i) / (3 + 4i) the numerator is 11 + 2i and the divisor 25, which gives 0.44 +
    // 0.08i.
    static auto parts(auto sum, F64x2 a, F64x2 b, F64x2 c, F64x2 d) {
        // The squares of finite binary32 values stay below 2^256 and the smallest is 2^-298, so
        // neither the sum nor its reciprocal leaves binary64. A zero divisor makes the reciprocal
        // infinite while the numerators are zero or NaN, so both parts of the quotient become NaN.
        const F64x2 reciprocal = 1.0 / sum(c, c, d, d);
        const auto [re, im] = ConjugateProduct::parts(sum, a, b, c, d);
        // The numerator stands on the left, so its NaN wins over one from the divisor.
        return std::pair{multiplyInOrder(re, reciprocal), multiplyInOrder(im, reciprocal)};
    }
};

// There is no range test and no element path, because binary64 takes in the whole binary32 range
// and one formula serves all inputs.
template <class Formula>
struct InBinary64 {
    using Guard = FpModeGuard<X87::Bits53, Sse::Callers>;
    using Loop = EveryBlock<4>;

    static ComplexLanes<F32x4> fastPath(ComplexLanes<F32x4> z, ComplexLanes<F32x4> w) {
        // A binary64 register holds two of the four lanes, so the formula runs once for the low
        // pair and once for the high pair. The widening function is passed in to keep both halves
        // on the same formula.
        const auto half = [&](auto widen) {
            return Formula::parts(sumOfProducts, widen(z.re), widen(z.im), widen(w.re), widen(w.im));
        };
        const auto [reLow, imLow] = half(widenLow);
        const auto [reHigh, imHigh] = half(widenHigh);
        // The low half must come first, or results would land on the wrong elements. Results too
        // large or too small for binary32 overflow or underflow here.
        return {narrow(reLow, reHigh), narrow(imLow, imHigh)};
    }
};

}  // namespace
}  // namespace qvx::complexarith

using namespace qvx;
using namespace qvx::complexarith;

Status QVX_CALL qvxsMul_32fc_A11(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<InBinary64<Product>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_32fc_A21(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<InBinary64<Product>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<InBinary64<Product>>(first, second, destination, count);
}

// Conjugates the second operand, so swapping the sources conjugates the result.
Status QVX_CALL qvxsMulByConj_32fc_A11(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                       int count) {
    return runKernel<InBinary64<ConjugateProduct>>(first, second, destination, count);
}

Status QVX_CALL qvxsMulByConj_32fc_A21(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                       int count) {
    return runKernel<InBinary64<ConjugateProduct>>(first, second, destination, count);
}

Status QVX_CALL qvxsMulByConj_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                       int count) {
    return runKernel<InBinary64<ConjugateProduct>>(first, second, destination, count);
}

// Divides first by second, with a single reciprocal shared by both parts of an element.
Status QVX_CALL qvxsDiv_32fc_A11(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<InBinary64<Quotient>>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_32fc_A21(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<InBinary64<Quotient>>(first, second, destination, count);
}

Status QVX_CALL qvxsDiv_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<InBinary64<Quotient>>(first, second, destination, count);
}
