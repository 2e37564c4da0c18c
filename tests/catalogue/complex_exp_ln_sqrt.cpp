/*
 * Describes the complex exponential, logarithm and square root for the test catalogue, with
 * references, argument regions and the few error limits that depart from the usual. The helpers at
 * the top build points from a slope or a squared modulus, and inEveryQuadrant then gives them
 * random signs. The constants below them are shared by the three families, which rows finally
 * collects, so this order of definition has to stay.
 */
#include <algorithm>
#include <numbers>

#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// Every quadrant, and so both sides of the cut, from the magnitudes of a point.
Region inEveryQuadrant(std::function<std::complex<double>(Random&, Precision)> point) {
    return Region(Region::Joint([point = std::move(point)](Random& random, Precision p) {
        const std::complex<double> z = point(random, p);
        // The bit pattern just below infinity is the largest finite number: in binary32,
        // 0x7F800000 - 1 is 0x7F7FFFFF, or 3.4e38. Without this ceiling a product such as 2^120 *
        // 2^70 from bySlope would turn infinite in binary32.
        const double top = decode(p, encode(p, inf) - 1);
        const auto part = [&](double size) { return std::min(size, top) * (random() % 2 == 0 ? 1 : -1); };
        return std::array<double, 4>{part(z.real()), part(z.imag())};
    }));
}

Region bySlope(const Range& realPart, const Range& slope) {
    // Capturing by value copies the ranges, which matters because the region outlives the
    // references.
    return inEveryQuadrant([=](Random& random, Precision p) {
        const double x = realPart(random, p);
        return std::complex(x, x * slope(random, p));
    });
}

// The second part is fitted to the first as rounded, so that |z|^2 comes as close as it can to what was drawn.
Region bySquaredModulus(const Range& squaredModulus, const Range& firstPart) {
    return inEveryQuadrant([=](Random& random, Precision p) {
        const double a = decode(p, encode(p, firstPart(random, p)));
        // A squared modulus of 1 and a = 0.6 give b = 0.8. The fused operation rounds once, so
        // little is lost when a^2 nearly cancels the drawn value. If a^2 is the larger, the
        // absolute value keeps the root real and the modulus differs from the drawn one: a = 1.001
        // gives b = 0.0447 and |z|^2 = 1.004.
        const double b = std::sqrt(std::abs(std::fma(-a, a, squaredModulus(random, p))));
        return random() % 2 == 0 ? std::complex(a, b) : std::complex(b, a);
    });
}

// Where the sine or the cosine nearly vanishes.
Range nearRightAngles(int most) {
    // Odd multiples of pi / 2 are zeros of the cosine, even ones of the sine. The multiple is
    // drawn anew for each sample; 325 of them reach 510.5.
    return eitherSign([most](Random& random, Precision p) {
        return around({static_cast<double>(1 + random() % most) * std::numbers::pi / 2})(random, p);
    });
}

const Range moderate = eitherSign(binades(0x1p-8, 0x1p8));
const Range tiny = eitherSign(binades(0, {0x1p-110, 0x1p-940}));
const Range huge = eitherSign(binades({0x1p118, 0x1p1000}));
const Range zero = eitherZero();
// Overshoots both ends a little: e^x overflows above 88.7 in binary32 and 709.8 in binary64, and
// rounds to zero below about -104 and -745.
const Range finiteExponential = uniform({-110, -750}, {95, 715});

// Real parts far past the overflow are paired with tiny imaginary ones because e^x sin y can still
// be finite. In binary32, x = 100 and y = 2^-120 give 2.7e43 * 7.5e-37 = 2e7, although e^100
// itself overflows.
const Family exp{
    .name = "Exp",
    .shape = complexUnary,
    .guards = {guardsX87},
    .identicalVariantGroups = {"Exp_32fc_A[12]1", "Exp_64fc"},
    .reference = EXACT(mpc_exp),
    .scalar = cLibrary([](Complex auto z) { return std::exp(z); }),
    .usual = uniform(-20, 20),
    .regions = {allFinite(),
                eitherSign(binades(0x1p-60, 1)),
                {finiteExponential, allFinite()},
                {finiteExponential, uniform({-11000, -600}, {11000, 600})},
                {uniform({-110, -750}, {200, 1500}), tiny},
                {finiteExponential, zero},
                {moderate, nearRightAngles(325)},
                {moderate, nearRightAngles(20000)},
                {eitherSign(around({87.3365478515625, 512, 2048})), moderate},
                {moderate, eitherSign(around({512, 10000}))}},
    .ownBounds = {{.exports = "Exp_32fc_A21",
                   .reason =
                       "The errors of two binary32 factors and of their product add up, rarely to more than 4 ulp.",
                   .limit = 4.5}},
};

// The real part is ln |z|, which vanishes on the unit circle, hence the regions by squared
// modulus. Where the first part is at most 0.9, its square is at most 0.81 and stays below the
// drawn value, so the modulus comes out as intended.
const Family ln{
    .name = "Ln",
    .shape = complexUnary,
    .guards = {guardsX87},
    .identicalVariantGroups = {"Ln_32fc_A[12]1", "Ln_64fc"},
    .reference = EXACT(mpc_log),
    .scalar = cLibrary([](Complex auto z) { return std::log(z); }),
    .usual = uniform(-100, 100),
    .regions = {allFinite(),
                moderate,
                tiny,
                huge,
                {allFinite(), zero},
                {zero, allFinite()},
                bySquaredModulus(uniform(0.9, 1.1), uniform(0, 0.9)),
                bySquaredModulus(around({0.97, 1, 1.03}), binades(0x1p-40, 0.9)),
                bySquaredModulus(exactly(1), around({1})),
                bySlope(binades(), binades(0x1p-70, 0x1p70)),
                bySlope(binades(), around({0x1p-64, 0x1p-5, 0.375, 0.72, 1, 1.75, 2.6875, 32, 0x1p65})),
                bySlope(around({{0x1p-125, 0x1p-120}, {0x1p123, 0x1p121}}), binades(0x1p-4, 0x1p4))},
};

// The limit is 64 times the smallest normal number, 2^-1022. An exact part of zero also qualifies.
bool hasPartNearSmallestNormal(const Sample& sample) {
    return std::min(std::abs(sample.exact[0]), std::abs(sample.exact[1])) < 0x1p-1016L;
}

// The huge parts are paired so that the smaller part of the root, about y / (2 sqrt(x)), falls
// near the smallest normal number: x = 2^1000 and y = 2^-521 give 2^-1022.
const Family sqrt{
    .name = "Sqrt",
    .shape = complexUnary,
    .guards = {guardsX87, unguarded},
    .identicalVariantGroups = {"Sqrt_32fc_A[12]1", "Sqrt_64fc"},
    .reference = EXACT(mpc_sqrt),
    .scalar = cLibrary([](Complex auto z) { return std::sqrt(z); }),
    .usual = uniform(-100, 100),
    .regions = {allFinite(),
                moderate,
                tiny,
                huge,
                {allFinite(), zero},
                {zero, allFinite()},
                {moderate, tiny},
                {huge, eitherSign(binades({0x1p-90, 0x1p-580}, {0x1p-55, 0x1p-500}))},
                bySlope(binades(), binades(0x1p-70, 0x1p70)),
                bySlope(binades(), around({{0x1p-31, 0x1p-58}, {0x1p31, 0x1p58}})),
                bySlope(around({{0x1p-126, 0x1p-459}, {0x1p127, 0x1p511}}), binades(0x1p-4, 0x1p4))},
    .ownBounds = {{.exports = "Sqrt_64fc_A53",
                   .reason = "For a part just above 2^-1022, the small terms of its product are subnormal.",
                   .limit = 1.5,
                   .where = hasPartNearSmallestNormal}},
};

const Rows rows{"Complex Exp, Ln and Sqrt", {exp, ln, sqrt}};

}  // namespace
}  // namespace qvx::test
