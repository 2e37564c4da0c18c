/*
 * Describes the six real hyperbolic functions and inverses for the test catalogue. Sinh and Cosh
 * share one set of regions, and four of the families share a list of guards. The helper beside
 * places arguments close to a singular point, and magnitudeBetween confines an exceptional error
 * limit to the stretch of x that needs it. The shared tables stand first because the families copy
 * them during initialisation, and rows comes last for the same reason.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// Position counts in this list: the first five entries are alike and only the sixth differs, so an
// entry inserted or dropped would move the exception.
const std::vector<Guards> x87InA53{guardsSse, guardsSse, guardsSse, guardsSse, guardsSse, guardsBoth};

// Sinh and cosh overflow at ln 2 plus the limit of e^x: 88.723 + 0.693 = 89.416 in binary32 and
// 710.476 in binary64. Between the two limits e^x is already infinite although half of it would
// still fit.
const std::vector<Region> sinhAndCoshRegions{allFinite(), uniform({-90, -711}, {90, 711}),
                                             eitherSign(binades(0x1p-30, 32)), uniform(-1, 1),
                                             eitherSign(around({{0.216, 0.035},
                                                                0.125,
                                                                {16, 0.2474665641784668},
                                                                {88.0242691040039, 708.39892578125},
                                                                {89.41056060791016, 708.4018337446123},
                                                                {89.41598510742188, 710.4704448615958},
                                                                {89.41598510742188, 710.4758600739439}}))};

// centre + side * distance, for distances of every size.
Range beside(double centre, double side) {
    // The smallest distances, 2^-24 and 2^-53, are the spacing of binary32 and binary64 just below
    // 1. A uniform draw would hardly ever come that close.
    return [=, distance = binades({0x1p-24, 0x1p-53}, 1)](Random& random, Precision p) {
        return centre + side * distance(random, p);
    };
}

// The interval includes low but not high, so a bound meant to hold at 0.6 itself has to name a
// slightly larger end, as Atanh does with 0.6001. An infinite high admits every finite magnitude
// from low on.
auto magnitudeBetween(double low, double high) {
    return [=](const Sample& sample) {
        return std::abs(sample.arguments[0]) >= low && std::abs(sample.arguments[0]) < high;
    };
}

// At x = 0.216 the exponentials are 1.241 and 0.806. Their difference is 0.435, so a relative
// error in the larger one grows by a factor of 2.85.
const Family sinh{
    .name = "Sinh",
    .guards = x87InA53,
    .identicalVariantGroups = {"Sinh_64f_A(26|50)"},
    .reference = EXACT(mpfr_sinh),
    .scalar = cLibrary([](Real auto x) { return std::sinh(x); }),
    .usual = uniform(-20, 20),
    .regions = sinhAndCoshRegions,
    .ownBounds = {{.exports = "Sinh_32f_A21",
                   .reason = "For 0.216 <= abs(x) < 0.25, the difference of the two exponentials cancels.",
                   .limit = 4.2,
                   .where = magnitudeBetween(0.216, 0.25)}},
};

const Family cosh{
    .name = "Cosh",
    .guards = {guardsSse},
    .identicalVariantGroups = {"Cosh_64f_A(26|50)"},
    .reference = EXACT(mpfr_cosh),
    .scalar = cLibrary([](Real auto x) { return std::cosh(x); }),
    .usual = uniform(-20, 20),
    .regions = sinhAndCoshRegions,
    .ownBounds = {{.exports = "Cosh_64f_A50",
                   .reason = "From abs(x) = 1 on, the error of the short series and the roundings can add up to this.",
                   .limit = 4.5,
                   .where = magnitudeBetween(1, inf)}},
};

// The result rounds to 1 well before the pair {10, 20}: 1 - tanh(20) is about 8.5e-18, less than
// half the spacing of binary64 below 1.
const Family tanh{
    .name = "Tanh",
    .guards = {guardsSse},
    .identicalVariantGroups = {"Tanh_64f_A(26|50)"},
    .reference = EXACT(mpfr_tanh),
    .scalar = cLibrary([](Real auto x) { return std::tanh(x); }),
    .usual = uniform(-10, 10),
    .regions = {allFinite(), eitherSign(binades(0x1p-30, 0.125)), eitherSign(binades(0x1p-6, 32)),
                eitherSign(around({0.03125, 0.125, 0.25, 0.5, 1, 2, {10, 20}}))},
};

// The last two pairs lie on either side of the point where x^2 overflows: 1e154 squared still fits
// in binary64, but 2^512 squared is 2^1024 and does not.
const Family asinh{
    .name = "Asinh",
    .guards = x87InA53,
    .identicalVariantGroups = {"Asinh_64f_A(26|50)"},
    .reference = EXACT(mpfr_asinh),
    .scalar = cLibrary([](Real auto x) { return std::asinh(x); }),
    .usual = uniform(-20, 20),
    .regions = {allFinite(), eitherSign(binades(0x1p-30, 1)), eitherSign(binades(0.25, 64)),
                eitherSign(around({{0x1p-27, 0x1p-9}, {1, 0.5625}, 1.2, 4, {1e19, 1e154}, {0x1p64, 0x1p512}}))},
};

// The domain starts at 1, where the result behaves like sqrt(2 (x - 1)): a distance of 2^-21 gives
// about 2^-10. So beside works upwards from 1 here.
const Family acosh{
    .name = "Acosh",
    .guards = x87InA53,
    .identicalVariantGroups = {"Acosh_64f_A(26|50)"},
    .reference = EXACT(mpfr_acosh),
    .scalar = cLibrary([](Real auto x) { return std::acosh(x); }),
    .usual = uniform(1, 40),
    .regions = {allFinite(), binades(1), binades(1, 8), beside(1, 1),
                around({1, 1 + 0x1p-11, {1.5, 1.13001}, 4, 1e19, {0x1p64, 0x1p512}})},
};

// The poles are 1 and -1, approached from within. At 1 - 2^-24, the last binary32 number before 1,
// the result is only ln(2^25) / 2 = 8.66.
const Family atanh{
    .name = "Atanh",
    .guards = x87InA53,
    .identicalVariantGroups = {"Atanh_64f_A(26|50)"},
    .reference = EXACT(mpfr_atanh),
    .scalar = cLibrary([](Real auto x) { return std::atanh(x); }),
    .usual = uniform(-0.999, 0.999),
    .regions = {allFinite(), eitherSign(binades(0x1p-30, 1)), eitherSign(beside(1, -1)),
                eitherSign(around({0x1p-8, 0.5, 0.6, 0.6875, 0.75, 1}))},
    .ownBounds = {{.exports = "Atanh_64f_A50",
                   .reason = "For 0.55 <= abs(x) <= 0.6, the terms of the logarithm's polynomial cancel.",
                   .limit = 5.2,
                   .where = magnitudeBetween(0.55, 0.6001)}},
};

const Rows rows{"Hyperbolic functions", {sinh, cosh, tanh, asinh, acosh, atanh}};

}  // namespace
}  // namespace qvx::test
