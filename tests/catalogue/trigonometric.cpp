/*
 * Catalogues sine, cosine, tangent and their combined forms. All families draw from the same
 * regions, which concentrate on multiples of pi/2 and pi/4 and on very large arguments, where
 * reducing the angle is hardest. Looser bounds apply only to the named exports, and only where
 * their predicate accepts the sample.
 */
#include <numbers>

#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// The numbers at and around the multiples k * step, for k up to a limit, with every size of k equally likely.
Range nearMultiples(long double step, PerPrecision limit) {
    return [=](Random& random, Precision p) {
        // Rounding down makes k whole, and drawing from 1 upwards keeps it from being 0. A draw of
        // 5.7 with a step of pi/2 gives 5 * pi/2, about 7.854. The product is formed with the long
        // double step and then rounded to double.
        const auto multiple = static_cast<double>(std::floor(binades(1, limit)(random, p)) * step);
        return around({multiple})(random, p);
    };
}

// The limits of k match the angles: 2546 * pi/2 is about 3999.2, just below 4000, and 57366 * pi/2
// is about 90110.3, just below 90112. The limits for pi/4 are twice as large and end at the same
// angles.
std::vector<Region> everyAngle() {
    constexpr long double pi = std::numbers::pi_v<long double>;
    return {
        allFinite(),
        eitherSign(binades(0x1p-30, 0x1p60)),
        eitherSign(uniform(0, {4000, 90112})),
        eitherSign(uniform({4000, 90112}, {10000, 128000})),
        eitherSign(nearMultiples(pi / 2, {2546, 57366})),  // so that whole blocks stay on the fast path
        eitherSign(nearMultiples(pi / 4, {5092, 114732})),
        eitherSign(nearMultiples(pi / 2, {0x1p24, 0x1p45})),
        // Where a kernel, a scalar core or the reduction changes its method.
        eitherSign(around({{4000, 90112}, {10000, 128000}, {0x1p-126, 0x1p-252}, 12800, 0x1p17, 0x1p23, 0x1p30})),
        // The arguments that come closest to a multiple of pi/2, of all and on the fast path, and the largest.
        eitherSign(around({{16367173 * 0x1p72, 6381956970095103 * 0x1p797},
                           {252.898208, 45.553093477052},
                           {0x1.FFFFFEp127, 0x1.FFFFFFFFFFFFFp1023}})),
    };
}

// Leaves out the zero of the sine at 0, where nothing is taken off the argument.
template <int Results>
bool nearAZero(const Sample& sample) {
    const auto isSmall = [](long double y) { return std::abs(y) < 0x1p-8L; };
    // The second result is read only for functions that have two. Near pi the sine is small, near
    // pi/2 the cosine, and either is enough.
    return std::abs(sample.arguments[0]) > 1 &&
           (isSmall(sample.exact[0]) || (Results == 2 && isSmall(sample.exact[1])));
}

// A relative bound alone cannot hold here: at a result of 1e-6, an error of 2.1e-11 is already
// 2.1e-5 of it.
template <int Results>
OwnBound absoluteInA26(const char* exports) {
    return {.exports = exports,
            .reason = "Next to the zeros, an absolute error of up to 2.1e-11 comes on top.",
            .where = nearAZero<Results>,
            .allowance = [](const Sample&) { return 2.1e-11L; }};
}

const std::vector<Guards> allButSseInA26{guardsBoth, guardsBoth, guardsBoth, guardsX87, guardsBoth, guardsBoth};

const Family sin{
    .name = "Sin",
    .guards = allButSseInA26,
    .reference = EXACT(mpfr_sin),
    .scalar = cLibrary([](Real auto x) { return std::sin(x); }),
    .usual = uniform(-100, 100),
    .regions = everyAngle(),
    .ownBounds = {{.exports = "Sin_32f_A11",
                   .reason = "Next to the zeros, an absolute error of up to 2e-7 comes on top.",
                   .where = nearAZero<1>,
                   .allowance = [](const Sample&) { return 2e-7L; }},
                  absoluteInA26<1>("Sin_64f_A26")},
};

const Family cos{
    .name = "Cos",
    .guards = allButSseInA26,
    .reference = EXACT(mpfr_cos),
    .scalar = cLibrary([](Real auto x) { return std::cos(x); }),
    .usual = uniform(-100, 100),
    .regions = everyAngle(),
    .ownBounds = {absoluteInA26<1>("Cos_64f_A26")},
};

// The limit lies just above 128000, so that this point, which everyAngle() draws around, is
// covered as well. Larger arguments keep the ordinary bound.
const Family tan{
    .name = "Tan",
    .guards = {guardsBoth},
    .reference = EXACT(mpfr_tan),
    .scalar = cLibrary([](Real auto x) { return std::tan(x); }),
    .usual = uniform(-100, 100),
    .regions = everyAngle(),
    .ownBounds = {{.exports = "Tan_64f_A50",
                   .reason = "The rounding errors of the reduction and of two polynomials add up, in rare cases to "
                             "more than 4 ulp, most often near the odd multiples of pi/4.",
                   .limit = 4.6,
                   .where = [](const Sample& sample) { return std::abs(sample.arguments[0]) < 128000.0625; }}},
};

const Family sinCos{
    .name = "SinCos",
    .shape = realToPair,
    .guards = allButSseInA26,
    .reference = EXACT(mpfr_sin_cos),
    .scalar = cLibrary([](Real auto x) {
        // Sine first, as mpfr_sin_cos stores its results.
        return std::pair{std::sin(x), std::cos(x)};
    }),
    .usual = uniform(-100, 100),
    .regions = everyAngle(),
    .ownBounds = {absoluteInA26<2>("SinCos_64f_A26")},
};

// The real part is the cosine, so the lambda hands mpfr_sin_cos the imaginary part as its first
// destination. Passing the function directly would swap the parts.
const Family cis{
    .name = "CIS",
    .shape = realToComplex,
    .guards = {guardsBoth},
    .identicalVariantGroups = {"CIS_32fc", "CIS_64fc"},
    .reference = EXACT([](mpfr_ptr re, mpfr_ptr im, mpfr_srcptr x, mpfr_rnd_t mode) { mpfr_sin_cos(im, re, x, mode); }),
    .scalar = cLibrary([](Real auto x) {
        return std::complex{std::cos(x), std::sin(x)};
    }),
    .usual = uniform(-100, 100),
    .regions = everyAngle(),
};

const Rows rows{"Trigonometric functions", {sin, cos, tan, sinCos, cis}};

}  // namespace
}  // namespace qvx::test
