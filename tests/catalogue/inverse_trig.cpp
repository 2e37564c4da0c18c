/*
 * Catalogues the arcsine, arccosine and arctangents: for each, an MPFR reference, a plain C
 * library loop and the ranges from which arguments are drawn. The families read turningTangents
 * and the rows read the families, so the order of definition matters: objects at namespace scope
 * in one file are initialised from top to bottom.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// The regions crowd the points 0.5 and 1, the second being the end of the domain, where the slope
// of both functions is unbounded.
Family onUnitInterval(const char* name, const char* identical, Reference reference, ScalarLoop scalar) {
    return {.name = name,
            .guards = {guardsSse},
            .identicalVariantGroups = {identical},
            .reference = std::move(reference),
            .scalar = scalar,
            .usual = uniform(-1, 1),
            .regions = {allFinite(), eitherSign(binades(0x1p-30, 1)), eitherSign(uniform(0.45, 0.65)),
                        eitherSign(around({0.5, 1}))}};
}

// The tangents at which a reduction changes, or leaves nothing.
const Range turningTangents =
    around({{0.375, 0.6875}, 0.4375, 0.5, {0.53125, 1.5}, {0.72, 1.1875}, 1, 1.75, 2, {2.29, 2.4375}, 2.6875});

const Family atan{
    .name = "Atan",
    .guards = {guardsSse},
    .identicalVariantGroups = {"Atan_64f_A5"},
    .reference = EXACT(mpfr_atan),
    .scalar = cLibrary([](Real auto x) { return std::atan(x); }),
    .usual = uniform(-5, 5),
    .regions = {allFinite(), eitherSign(binades(0x1p-30, 0x1p30)), eitherSign(turningTangents)},
};

// Draws the divisor and the quotient, then multiplies, so that y / x lands on a chosen tangent
// whatever the size of x. Both signs are drawn independently, which reaches all four quadrants: x
// = -2 and t = 0.4375 give y = -0.875. The order is y, then x, as in atan2.
Region pointsWith(const Range& abscissa, const Range& tangent) {
    return Region(Region::Joint([x = eitherSign(abscissa), t = eitherSign(tangent)](Random& random, Precision p) {
        const double width = x(random, p);
        return std::array<double, 4>{width * t(random, p), width};
    }));
}

// The last region divides a tiny y by an x of at least 1, so that quotients sink into the
// subnormals: 2^-125 / 2^20 = 2^-145 in binary32.
const Family atan2{
    .name = "Atan2",
    .shape = realBinary,
    .guards = {guardsSse, guardsBoth},
    .identicalVariantGroups = {"Atan2_64f_A5"},
    .reference = EXACT(mpfr_atan2),
    .scalar = cLibrary([](Real auto y, Real auto x) { return std::atan2(y, x); }),
    .usual = uniform(-100, 100),
    .regions = {allFinite(),
                eitherSign(binades(0x1p-16, 0x1p16)),
                pointsWith(binades(0x1p-4, 0x1p4), turningTangents),
                eitherSign(binades({0x1p-127, 0x1p-1022}, {0x1p-120, 0x1p-1015})),
                eitherSign(binades({0x1p118, 0x1p988}, {0x1p124, 0x1p994})),
                {eitherSign(binades({0x1p-125, 0x1p-1020}, {0x1p-110, 0x1p-1000})), binades(1, 0x1p20)}},
    .ownBounds = {{.exports = "Atan2_64f_A53",
                   .reason = "For results below 2^-1020, the tail of the quotient is subnormal.",
                   .limit = 2,
                   .where = [](const Sample& sample) { return std::abs(sample.exact[0]) < 0x1p-1020L; }}},
};

const Rows rows{
    "Inverse trigonometric functions",
    {onUnitInterval("Asin", "Asin_64f_A(26|50)", EXACT(mpfr_asin), cLibrary([](Real auto x) { return std::asin(x); })),
     onUnitInterval("Acos", "Acos_64f_A(26|50)", EXACT(mpfr_acos), cLibrary([](Real auto x) { return std::acos(x); })),
     atan, atan2}};

}  // namespace
}  // namespace qvx::test
