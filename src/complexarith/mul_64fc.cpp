// Complex products in binary64. Each part is formed to about twice binary64 precision and then rounded, so it stays
// accurate where its two terms cancel. The three classes of a function are one kernel.
#include "complexarith/compensated.h"

namespace qvx::complexarith {
namespace {

// The plain formulas, for zero, infinite and NaN parts. A subtraction keeps the sign of a NaN; a negation changes it.
Complex64fc extendedNaivePath(Product /*family*/, Extended80 a, Extended80 b, Extended80 c, Extended80 d) {
    // With a = 1, b = 2, c = 3 and d = 4 the parts are 3 - 8 = -5 and 4 + 6 = 10.
    return {roundTo<double>(a * c - b * d), roundTo<double>(a * d + b * c)};
}
Complex64fc extendedNaivePath(ConjugateProduct /*family*/, Extended80 a, Extended80 b, Extended80 c, Extended80 d) {
    // The minus is a negation of a, so a NaN that comes from a alone leaves with its sign flipped.
    // Writing b * c - a * d would agree for numbers but keep that sign. With 1, 2, 3 and 4 the
    // parts are 3 + 8 = 11 and 6 - 4 = 2.
    return {roundTo<double>(a * c + b * d), roundTo<double>(b * c + opaque(-a) * d)};
}

template <class Family>
struct Mul {
    using Guard = FpModeGuard<X87::Bits64, Sse::Callers>;
    using Loop = PairLoop;

    struct constantTable {
        // Exponent field 0x5FE is 1534, and less the bias 1023 that is 511. Two parts below 2^511
        // have a product below 2^1022, and two such products add up to less than 2^1023, so
        // binary64 can't overflow.
        static constexpr Window elementWindow{fastWindow.first, 0x5FE00000};  // below 2^511
    };

    static Mask64x2 blockRangeTest(ComplexLanes<F64x2> z, ComplexLanes<F64x2> w) {
        // A lane passes only if both of its operands do, since the two masks are combined.
        return fastWindow.holds(z) & fastWindow.holds(w);
    }

    static ComplexLanes<F64x2> pairPath(ComplexLanes<F64x2> z, ComplexLanes<F64x2> w) {
        // Family puts the minus on a factor, not between the products, so one summing routine
        // serves sums and differences alike.
        const auto [re, im] = Family::parts(compensatedProductSum, z.re, z.im, w.re, w.im);
        return {re.head + re.tail, im.head + im.tail};
    }

    // The same, with the last addition on the x87 unit.
    static Complex64fc compensatedScalarPath(F64x2 a, F64x2 b, F64x2 c, F64x2 d) {
        const auto [re, im] = Family::parts(compensatedProductSum, a, b, c, d);
        // The sum is rounded to 64 bits and then to 53, so near a tie it can differ from pairPath
        // in the last bit.
        return {roundTo<double>(extendedSum(re)), roundTo<double>(extendedSum(im))};
    }

    // For finite, nonzero parts of any size. A product of two 53-bit numbers needs up to 106 bits,
    // more than one Extended80 holds, but its range is no concern: the products lie between
    // 2^-2148 and 2^2048, far inside the 15-bit exponent. Overflow and underflow can first appear
    // in the rounding to double.
    static Complex64fc extendedExactPath(Extended80 a, Extended80 b, Extended80 c, Extended80 d) {
        const auto [re, im] = Family::parts(exactProductSum, a, b, c, d);
        return {roundTo<double>(re), roundTo<double>(im)};
    }

    static Complex64fc mulElement64fc(Complex64fc z, Complex64fc w) {
        constexpr Window window = constantTable::elementWindow;
        if (window.holds(z) && window.holds(w)) return compensatedScalarPath(z.re, z.im, w.re, w.im);

        const Extended80 a = toExtended(z.re);
        const Extended80 b = toExtended(z.im);
        const Extended80 c = toExtended(w.re);
        const Extended80 d = toExtended(w.im);
        if (partsAreFiniteAndNonzero(z) && partsAreFiniteAndNonzero(w)) return extendedExactPath(a, b, c, d);
        // One zero, infinite or NaN part sends the whole element here. Each operand part occurs in
        // one term of both results, so a zero leaves no two nonzero terms that could cancel.
        return extendedNaivePath(Family{}, a, b, c, d);
    }

    // runKernel receives the struct as a type, so it depends on these member names.
    static constexpr auto& fastPath = pairPath;
    static constexpr auto& elementPath = mulElement64fc;
};

}  // namespace
}  // namespace qvx::complexarith

using namespace qvx;
using namespace qvx::complexarith;

Status QVX_CALL qvxsMul_64fc_A26(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Mul<Product>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_64fc_A50(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Mul<Product>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Mul<Product>>(first, second, destination, count);
}

// The second operand is the conjugated one, so the order matters: 1 + 2i and 3 + 4i give 11 + 2i,
// but swapped they give 11 - 2i.
Status QVX_CALL qvxsMulByConj_64fc_A26(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                       int count) {
    return runKernel<Mul<ConjugateProduct>>(first, second, destination, count);
}

Status QVX_CALL qvxsMulByConj_64fc_A50(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                       int count) {
    return runKernel<Mul<ConjugateProduct>>(first, second, destination, count);
}

Status QVX_CALL qvxsMulByConj_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                       int count) {
    return runKernel<Mul<ConjugateProduct>>(first, second, destination, count);
}
