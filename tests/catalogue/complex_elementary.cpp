/*
 * Describes the complex logarithm to base 10, the powers, and the circular and hyperbolic
 * functions with their inverses, as rows of a test catalogue. Ranges of numbers combine into
 * regions of arguments, and sharedEntry joins regions with a multiprecision reference and a C
 * library loop to make a Family. The circular functions and Asinh reuse tables written for their
 * twins, through withPartsExchanged. Objects at namespace scope are initialised in the order in
 * which they stand, so the ranges must precede the region tables, and those must precede rows.
 */
#include <algorithm>
#include <numbers>

#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

using std::numbers::pi;

// Points whose modulus comes from the range, at any angle.
Region polar(Range modulus) {
    // The last two numbers belong to a second operand. They stay zero, since the functions that
    // use this region take one.
    return Region([modulus = std::move(modulus)](Random& random, Precision p) {
        const std::complex z = std::polar(modulus(random, p), uniform(-pi, pi)(random, p));
        return std::array{z.real(), z.imag(), 0.0, 0.0};
    });
}

// Points close to the ellipse with foci -1 and 1 and major half axis 1.5, or to the hyperbolas on which x is 0.6417 or
// 0.9 times that axis: the inverse sine and cosine change their formulas there.
Region nearCrossovers() {
    return Region([](Random& random, Precision p) {
        // The coin decides which curve is pinned. Either the axis stays near 1.5 and the ratio
        // runs free, or the ratio stays near a limit and the axis runs free.
        const bool onEllipse = random() % 2 == 0;
        const double axis = (onEllipse ? around({1.5}) : uniform(1, 3))(random, p);
        const double ratio = eitherSign(onEllipse ? uniform(0, 1) : around({0.6417, 0.9}))(random, p);
        // With x = axis * ratio, this y puts the point on the ellipse x^2 / axis^2 + y^2 / (axis^2
        // - 1) = 1. Axis 1.5 and ratio 0.6 give x = 0.9 and y = sqrt(1.25 * 0.64) = 0.894. The
        // root needs an axis of at least 1 and a ratio within -1 to 1, and y is never negative.
        return std::array{axis * ratio, std::sqrt((axis * axis - 1) * (1 - ratio * ratio)), 0.0, 0.0};
    });
}

// The regions of a function, as those of its twin at iz.
std::vector<Region> withPartsExchanged(const std::vector<Region>& regions) {
    std::vector<Region> exchanged;
    exchanged.reserve(regions.size());
    for (const Region& region : regions) {
        // The closure holds its own copy of the region, so the new list does not depend on the old
        // one. A point (x, y) becomes (y, x), without the minus sign that a true product with i
        // would bring.
        exchanged.emplace_back(Region::Joint([region](Random& random, Precision p) {
            const ArgumentBits z = region(random, p, 2);
            return std::array{decode(p, z[1]), decode(p, z[0]), 0.0, 0.0};
        }));
    }
    return exchanged;
}

const Range zero = eitherZero();
const Range moderate = eitherSign(binades(0x1p-40, 0x1p10));
const Range nearOne = eitherSign(around({1}));

// Real part first, then imaginary part. In a pair such as {89.4, 710.5} the first number is for
// binary32 and the second for binary64: there e^x / 2 passes the largest finite value. Near
// multiples of pi / 2 the sine or cosine of the imaginary part almost vanishes.
const std::vector<Region> hyperbolicRegions{
    allFinite(),
    moderate,
    {uniform(-3, 3), allFinite()},
    {moderate, eitherSign(around({pi / 4, pi / 2, pi, 3 * pi / 2, 0x1p17, 0x1p30}))},
    {eitherSign(around({0.5, 26.166015625, {44, 354.5}, {89.4, 710.5}, 512, 1454, 2048})), allFinite()},
    {zero, moderate},
    {moderate, zero}};

// The branch points 1 and -1 get several regions. With a zero imaginary part, moderate real parts
// fall on both sides of them, and so on and off the cuts along the real axis.
const std::vector<Region> inverseCosineRegions{
    allFinite(),         moderate,         {nearOne, moderate}, {nearOne, allFinite()}, nearCrossovers(),
    {zero, allFinite()}, {moderate, zero}, {nearOne, zero}};

// The inverse hyperbolic tangent has its poles at 1 and -1, so the points crowd there and along
// the unit circle.
const std::vector<Region> inverseTangentRegions{allFinite(),
                                                moderate,
                                                {nearOne, moderate},
                                                {nearOne, allFinite()},
                                                polar(around({0.98489, 1, 1.01489})),
                                                {zero, moderate},
                                                {moderate, zero},
                                                {nearOne, zero}};

#if QVX_HAVE_MPFR
// MPC needs a precision that grows with the real part. Beyond 400 the result no longer changes in binary64.
int exactTanh(mpc_ptr result, mpc_srcptr z, mpc_rnd_t rounding) {
    // The copy brings the imaginary part along before the real part is replaced by its clamped
    // value. At a real part of 400 the imaginary part of the result is at most about 2 e^-800, or
    // 7e-348, far below the smallest subnormal of binary64, 4.9e-324. The result may be the same
    // object as z, which exactTan relies on.
    mpc_set(result, z, rounding);
    mpfr_set_d(result->re, std::clamp(mpfr_get_d(z->re, MPFR_RNDN), -400.0, 400.0), MPFR_RNDN);
    return mpc_tanh(result, result, rounding);
}

// Uses tan z = -i tanh(iz). The product with i turns the imaginary part of z into the real part,
// up to sign, so the clamp in exactTanh acts on the part that would demand the precision.
int exactTan(mpc_ptr result, mpc_srcptr z, mpc_rnd_t rounding) {
    mpc_mul_i(result, z, 1, rounding);
    exactTanh(result, result, rounding);
    return mpc_mul_i(result, result, -1, rounding);
}
#endif

// Whatever is not a parameter is common to these functions. A caller may still alter the returned
// Family, as power does.
Family sharedEntry(const char* name, Reference reference, ScalarLoop scalar, std::vector<Region> regions) {
    return {.name = name,
            .shape = complexUnary,
            .classes = Classes::SharedEntry,
            .guards = {guardsX87},
            .reference = std::move(reference),
            .scalar = scalar,
            .usual = uniform(-5, 5),
            .regions = std::move(regions)};
}

// The power is the exponential of w ln z, so an absolute error in that product becomes a relative
// error of the result. For z = 2 and w = 40 the product is 27.7, which allows 4 * 28.7 = 115 times
// 2^-53 of the modulus. The modulus is used, not the single part, because an error in the angle
// moves some of one part into the other.
long double powerAllowance(const Sample& sample) {
    using Wide = std::complex<long double>;
    const auto [a, b, c, d] = sample.arguments;
    return 4 * (1 + std::abs(Wide(c, d) * std::log(Wide(a, b)))) * 0x1p-53L *
           std::hypot(sample.exact[0], sample.exact[1]);
}

Family power(const char* name, Shape shape) {
    // Four ranges make a region here: the two parts of the base, then those of the exponent. A
    // base near 1 or -1 has a small ln |z|, so there the exponent's real part may run to 10000
    // instead of 40.
    Family family =
        sharedEntry(name, EXACT(mpc_pow), cLibrary([](Complex auto z, Complex auto w) { return std::pow(z, w); }),
                    {{allFinite(), allFinite(), uniform(-1.2, 1.2), uniform(-1, 1)},
                     {moderate, moderate, uniform(-40, 40), moderate},
                     {nearOne, eitherSign(binades(0x1p-30, 0x1p-10)), uniform(-1e4, 1e4), moderate},
                     {moderate, zero, uniform(-4, 4), zero}});
    family.shape = shape;
    // The x in the pattern is optional, so one bound serves both Pow and Powx.
    family.ownBounds = {{.exports = "Powx?_..fc",
                         .reason =
                             "The logarithm and its product with the exponent are rounded to binary64, so each part "
                             "may be off by a further 4 (1 + |exponent ln z|) 2^-53 of the result's modulus.",
                         .allowance = powerAllowance}};
    return family;
}

// Asin, Acos and Acosh have their branch points on the real axis and take the table as it is,
// while those of Asinh are i and -i and need the exchange. Atanh and Atan are related in the same
// way. The object has internal linkage, so only its construction can pass the table on: keep it
// although nothing here reads it.
const Rows rows{
    "Complex elementary functions",
    {
        sharedEntry(
            "Log10", EXACT(mpc_log10), cLibrary([](Complex auto z) { return std::log10(z); }),
            {allFinite(), moderate, polar(around({0.98489, 1, 1.01489})), {nearOne, moderate}, {allFinite(), zero}}),
        power("Pow", complexBinary),
        power("Powx", complexWithValue),
        sharedEntry("Sin", EXACT(mpc_sin), cLibrary([](Complex auto z) { return std::sin(z); }),
                    withPartsExchanged(hyperbolicRegions)),
        sharedEntry("Cos", EXACT(mpc_cos), cLibrary([](Complex auto z) { return std::cos(z); }),
                    withPartsExchanged(hyperbolicRegions)),
        sharedEntry("Tan", EXACT(exactTan), cLibrary([](Complex auto z) { return std::tan(z); }),
                    withPartsExchanged(hyperbolicRegions)),
        sharedEntry("Sinh", EXACT(mpc_sinh), cLibrary([](Complex auto z) { return std::sinh(z); }), hyperbolicRegions),
        sharedEntry("Cosh", EXACT(mpc_cosh), cLibrary([](Complex auto z) { return std::cosh(z); }), hyperbolicRegions),
        sharedEntry("Tanh", EXACT(exactTanh), cLibrary([](Complex auto z) { return std::tanh(z); }), hyperbolicRegions),
        sharedEntry("Asin", EXACT(mpc_asin), cLibrary([](Complex auto z) { return std::asin(z); }),
                    inverseCosineRegions),
        sharedEntry("Acos", EXACT(mpc_acos), cLibrary([](Complex auto z) { return std::acos(z); }),
                    inverseCosineRegions),
        sharedEntry("Atan", EXACT(mpc_atan), cLibrary([](Complex auto z) { return std::atan(z); }),
                    withPartsExchanged(inverseTangentRegions)),
        sharedEntry("Asinh", EXACT(mpc_asinh), cLibrary([](Complex auto z) { return std::asinh(z); }),
                    withPartsExchanged(inverseCosineRegions)),
        sharedEntry("Acosh", EXACT(mpc_acosh), cLibrary([](Complex auto z) { return std::acosh(z); }),
                    inverseCosineRegions),
        sharedEntry("Atanh", EXACT(mpc_atanh), cLibrary([](Complex auto z) { return std::atanh(z); }),
                    inverseTangentRegions),
    }};

}  // namespace
}  // namespace qvx::test
