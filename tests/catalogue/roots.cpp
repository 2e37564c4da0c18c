/*
 * Catalogues reciprocals, quotients, square and cube roots, the powers 2/3 and 3/2, and the
 * hypotenuse. Ranges shared by several families come first, then the families, then the rows that
 * gather them; this order must stay, because each object is initialised from those above it.
 * Braced pairs in a range hold the binary32 value, then the binary64 one.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// The upper end lies one binade above the least normal number, 2^-126 or 2^-1022, so the draws
// include the smallest normal numbers too.
const Range subnormals = binades(0, {0x1p-125, 0x1p-1021});
// Starts four binades below overflow, which comes at 2^128 or 2^1024.
const Range topBinades = binades({0x1p124, 0x1p1020});
const Range everyResidue = binades(1, 8);  // the reductions repeat after two binades, or after three
// The least normal and the greatest finite number.
const Range endsOfTheNormals = around({{0x1p-126, 0x1p-1022}, {0x1.fffffep127, 0x1.fffffffffffffp1023}});

const Range usualPositive = uniform(0.01, 100);
// The reciprocal of 2^-128 is 2^128, which overflows binary32, and beyond 2^126 reciprocals become
// subnormal. In binary64 the reciprocal of 2^1023 is already subnormal.
const Range endsOfTheReciprocals =
    eitherSign(around({{0x1p-128, 0x1p-1024}, {0x1p-126, 0x1p-1022}, {0x1p126, 0x1p1023}}));
// Four of these have a product at either end of the range of binary32, or of binary64.
const std::array quadEdges{eitherSign(binades(0x1p-41, 0x1p-34)), eitherSign(binades(0x1p29, 0x1p35)),
                           eitherSign(binades({0x1p-70, 0x1p-259}, {0x1p-60, 0x1p-252})),
                           eitherSign(binades({0x1p60, 0x1p252}, {0x1p70, 0x1p259}))};

// The lambda puts mpfr_ui_div, which takes its numerator as an integer, into the form of result,
// argument and rounding mode that Reference recognises.
const Family inv{
    .name = "Inv",
    .guards = {guardsSse, guardsSse, guardsSse, guardsSse, guardsSse, guardsX87},
    .identicalVariantGroups = {"Inv_64f_A(26|50)"},
    .reference = EXACT([](mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) { mpfr_ui_div(y, 1, x, mode); }),
    .scalar = expression([](Real auto x) { return 1 / x; }),
    .usual = eitherSign(usualPositive),
    .regions = {allFinite(), eitherSign(subnormals), eitherSign(topBinades), endsOfTheReciprocals, quadEdges[0],
                quadEdges[1], quadEdges[2], quadEdges[3]},
};

// A divisor can have an infinite reciprocal although the quotient is finite: in binary32, 2^-10 /
// 2^-128 = 2^118. The region that pairs any numerator with endsOfTheReciprocals aims at such
// divisors.
const Family div{
    .name = "Div",
    .shape = realBinary,
    .guards = {guardsSse, guardsX87},
    .identicalVariantGroups = {"Div_64f_"},
    .reference = EXACT(mpfr_div),
    .scalar = expression([](Real auto a, Real auto b) { return a / b; }),
    .usual = eitherSign(usualPositive),
    .regions = {allFinite(),
                eitherSign(subnormals),
                eitherSign(topBinades),
                {allFinite(), eitherSign(usualPositive)},
                {allFinite(), endsOfTheReciprocals},
                quadEdges[0],
                quadEdges[1]},
};

// Apart from allFinite(), no range here is given both signs, because negative numbers have no real
// square root.
const std::vector<Region> squareRootRegions{allFinite(), binades(),    subnormals,
                                            topBinades,  everyResidue, endsOfTheNormals};

const Family sqrt{
    .name = "Sqrt",
    .guards = {guardsSse},
    .reference = EXACT(mpfr_sqrt),
    .scalar = cLibrary([](Real auto x) { return std::sqrt(x); }),
    .usual = usualPositive,
    .regions = squareRootRegions,
};

const Family invSqrt{
    .name = "InvSqrt",
    .guards = {guardsBoth, guardsBoth, guardsSse, guardsSse, guardsSse, guardsSse},
    .identicalVariantGroups = {"InvSqrt_64f_A(26|50)"},
    .reference = EXACT([](mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) {
        // The root is overwritten by its reciprocal, which MPFR allows. At the default 128 bits,
        // the two roundings stay far below the last bit of binary64.
        mpfr_sqrt(y, x, mode);
        mpfr_ui_div(y, 1, y, mode);
    }),
    .scalar = expression([](Real auto x) { return 1 / std::sqrt(x); }),
    .usual = usualPositive,
    .regions = squareRootRegions,
};

// Cube roots exist for negative numbers, so the ends of the range are tested with both signs.
const std::vector<Region> cubeRootRegions{allFinite(), eitherSign(subnormals), everyResidue,
                                          eitherSign(endsOfTheNormals)};

const Family cbrt{
    .name = "Cbrt",
    .guards = {guardsSse},
    .identicalVariantGroups = {"Cbrt_64f_A(26|50)"},
    .reference = EXACT(mpfr_cbrt),
    .scalar = cLibrary([](Real auto x) { return std::cbrt(x); }),
    .usual = eitherSign(usualPositive),
    .regions = cubeRootRegions,
};

const Family invCbrt{
    .name = "InvCbrt",
    .guards = {guardsSse},
    .identicalVariantGroups = {"InvCbrt_64f_"},
    .reference = EXACT([](mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) {
        mpfr_cbrt(y, x, mode);
        mpfr_ui_div(y, 1, y, mode);
    }),
    .scalar = expression([](Real auto x) { return 1 / std::cbrt(x); }),
    .usual = eitherSign(usualPositive),
    .regions = cubeRootRegions,
};

constexpr const char* squaringDoublesTheError = "Squaring the rounded cube root doubles its relative error.";

// The bounds follow from (r(1 + e))^2, which is about r^2(1 + 2e).
const Family pow2o3{
    .name = "Pow2o3",
    .guards = {guardsSse},
    .identicalVariantGroups = {"Pow2o3_64f_A5"},
    .reference = EXACT([](mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) {
        // Root first, square second, so that negative arguments work: -8 gives -2, then 4. A
        // general power with exponent 2/3 would give NaN.
        mpfr_cbrt(y, x, mode);
        mpfr_sqr(y, y, mode);
    }),
    .scalar = expression([](Real auto x) {
        // For a float, std::cbrt returns a float, so the binary32 baseline stays in binary32.
        const auto root = std::cbrt(x);
        return root * root;
    }),
    .usual = eitherSign(usualPositive),
    .regions = cubeRootRegions,
    .ownBounds = {{.exports = "Pow2o3_32f_A21", .reason = squaringDoublesTheError, .limit = 5.3},
                  {.exports = "Pow2o3_32f_A24", .reason = squaringDoublesTheError, .limit = 2.75},
                  {.exports = "Pow2o3_64f_A53", .reason = squaringDoublesTheError, .limit = 2}},
};

// The last two regions follow the result, not the argument. From 2^-102 to 2^-82 the binary32
// results run from 2^-153 to 2^-123, across all subnormals. The last points lie near 2^(256/3) and
// 2^(2048/3), whose powers 3/2 are 2^128 and 2^1024, where overflow begins.
const Family pow3o2{
    .name = "Pow3o2",
    .guards = {guardsSse},
    .reference = EXACT([](mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) {
        mpfr_sqrt(y, x, mode);
        mpfr_pow_ui(y, y, 3, mode);
    }),
    .scalar = expression([](Real auto x) { return x * std::sqrt(x); }),
    .usual = usualPositive,
    .regions = {allFinite(), binades(), subnormals, everyResidue, endsOfTheNormals,
                binades({0x1p-102, 0x1p-718}, {0x1p-82, 0x1p-680}), around({{4.8740834e25, 3.185251336522e205}})},
    .ownBounds = {{.exports = "Pow3o2_32f_A24",
                   .reason = "The leading product has up to 27 bits, and is rounded before the last sum.",
                   .limit = 1.35},
                  {.exports = "Pow3o2_64f_A53",
                   .reason = "The last two sums are both rounded at full size, by up to half an ulp each.",
                   .limit = 1.01}},
};

bool sumOfSquaresIsBarelyNormal(const Sample& sample) {
    // The square of this value is the least normal number: 2^-126 or 2^-1022.
    const long double least = sample.precision == Precision::Single ? 0x1p-63L : 0x1p-511L;
    // In binary32 the looser bound thus holds strictly between 2^-64 and 2^-60; smaller and larger
    // results keep the ordinary one.
    return sample.exact[0] > least / 2 && sample.exact[0] < 8 * least;
}

// The narrow regions surround arguments whose squares leave the normal range although the result
// does not: 2^64 squared is 2^128, which overflows binary32.
const Family hypot{
    .name = "Hypot",
    .shape = realBinary,
    .guards = {guardsSse, guardsBoth},
    .identicalVariantGroups = {"Hypot_32f_", "Hypot_64f_"},
    .reference = EXACT(mpfr_hypot),
    .scalar = cLibrary([](Real auto a, Real auto b) { return std::hypot(a, b); }),
    .usual = uniform(-100, 100),
    .regions = {allFinite(), eitherSign(binades(0x1p-8, 0x1p8)), subnormals, topBinades,
                binades({0x1p-64, 0x1p-512}, {0x1p-62, 0x1p-510}), around({{0x1p-62, 0x1p-500}, {0x1p63, 0x1p511}}),
                binades({0x1p62, 0x1p510}, {0x1p64, 0x1p512})},
    .ownBounds = {{.exports = "Hypot_32f_A24|Hypot_64f_A53",
                   .reason = "For results just above 2^-63 and 2^-511, the tail of the sum of squares is subnormal.",
                   .limit = 1.45,
                   .where = sumOfSquaresIsBarelyNormal}},
};

const Rows rows{"Reciprocals and roots", {inv, div, sqrt, invSqrt, cbrt, invCbrt, pow2o3, pow3o2, hypot}};

}  // namespace
}  // namespace qvx::test
