/*
 * Registers the elementwise sums, differences, products, squares, absolute values and conjugates
 * in the catalogue. Constructing the rows object at program start is what adds them. The helper
 * arithmetic fills in what the simple families share, while the complex modulus is spelled out
 * because it has guards, identical variants and a bound of its own.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

Family arithmetic(const char* name, Shape shape, Reference reference, ScalarLoop scalar) {
    // HighestOnly leaves the _A24 and _A53 exports. The second region reaches from zero to 64
    // times the smallest normal number, 2^-126 or 2^-1022, where results become subnormal.
    return {.name = name,
            .shape = shape,
            .classes = Classes::HighestOnly,
            .guards = {unguarded},
            .reference = std::move(reference),
            .scalar = scalar,
            .usual = uniform(-100, 100),
            .regions = {allFinite(), eitherSign(binades(0, {0x1p-120, 0x1p-1016}))}};
}

bool nearSmallestNormalSquare(const Sample& sample) {
    // A modulus of 2^-63 has the square 2^-126, the smallest normal single, and 2^-511 likewise
    // gives 2^-1022. The cut lies a factor of 8 higher, and smaller results down to zero count as
    // well.
    return sample.exact[0] < (sample.precision == Precision::Single ? 0x1p-60L : 0x1p-508L);
}

const Rows rows{
    "Arithmetic",
    {
        arithmetic("Add", realBinary, EXACT(mpfr_add), expression([](Real auto a, Real auto b) { return a + b; })),
        arithmetic("Add", complexBinary, EXACT(mpc_add),
                   expression([](Complex auto a, Complex auto b) { return a + b; })),
        arithmetic("Sub", realBinary, EXACT(mpfr_sub), expression([](Real auto a, Real auto b) { return a - b; })),
        arithmetic("Sub", complexBinary, EXACT(mpc_sub),
                   expression([](Complex auto a, Complex auto b) { return a - b; })),
        arithmetic("Mul", realBinary, EXACT(mpfr_mul), expression([](Real auto a, Real auto b) { return a * b; })),
        arithmetic("Sqr", realUnary, EXACT(mpfr_sqr), expression([](Real auto x) { return x * x; })),
        arithmetic("Abs", realUnary, EXACT(mpfr_abs), expression([](Real auto x) { return std::abs(x); })),
        arithmetic("Conj", complexUnary, EXACT(mpc_conj), expression([](Complex auto z) { return std::conj(z); })),
        {.name = "Abs",
         .shape = complexToReal,
         .guards = {guardsSse, guardsBoth},
         .identicalVariantGroups = {"Abs_32fc", "Abs_64fc"},
         .reference = EXACT(mpfr_hypot),
         .scalar = cLibrary([](Complex auto z) { return std::abs(z); }),
         .usual = uniform(-100, 100),
         .regions = {allFinite(), eitherSign(binades(0x1p-8, 0x1p8)), binades(0, {0x1p-120, 0x1p-1000}),
                     binades({0x1p-66, 0x1p-514}, {0x1p-60, 0x1p-498}), binades({0x1p61, 0x1p509}, {0x1p65, 0x1p513}),
                     binades({0x1p125, 0x1p1021})},
         .ownBounds = {{.exports = "Abs_32fc_A24|Abs_64fc_A53",
                        .reason =
                            "For results just above 2^-63 and 2^-511, the tail of the sum of squares is subnormal.",
                        .limit = 1.45,
                        .where = nearSmallestNormalSquare}}},
    }};

}  // namespace
}  // namespace qvx::test
