/*
 * Describes the real exponentials and logarithms for the test catalogue: exp, expm1, ln, log10 and
 * log1p. Each family pairs an MPFR reference with a C library loop and with regions that cover the
 * whole domain, then crowd around the points where results overflow, underflow or cancel. The two
 * plain logarithms come from one function, as they differ only in name, reference and loop. The
 * families must be defined before rows, which is initialised from them.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// The paired limits are for binary32 and binary64. The result overflows above 88.723 and 709.783,
// turns subnormal below -87.337 and -708.396, and rounds to zero below about -103.972 and
// -745.133. Both signs are drawn for every magnitude, although each limit matters for one of them.
const Family exp{
    .name = "Exp",
    .guards = {guardsSse},
    .reference = EXACT(mpfr_exp),
    .scalar = cLibrary([](Real auto x) { return std::exp(x); }),
    .usual = uniform(-20, 20),
    .regions = {allFinite(), uniform({-110, -750}, {90, 715}), eitherSign(binades(0x1p-30, 1)),
                eitherSign(around({{87.25, 708.39599609375},
                                   {87.3365478515625, 708.3964185322642},
                                   {88.72, 709.7773},
                                   {88.72283935546875, 709.782712893384},
                                   {103.278938, 709.78000528721},
                                   {103.972, 745.1332191019412}}))},
};

// The bound for the cancellation takes the absolute value and so holds on both sides of zero. The
// one for a tie looks at positive x alone, since ln 2^54 is 37.43 and for large negative x the
// result is close to -1. Between 2^53 and 2^54 neighbouring doubles are 2 apart, so there the 1 is
// half of that distance.
const Family expm1{
    .name = "Expm1",
    .guards = {guardsX87},
    .identicalVariantGroups = {"Expm1_32f", "Expm1_64f_A(26|50)"},
    .reference = EXACT(mpfr_expm1),
    .scalar = cLibrary([](Real auto x) { return std::expm1(x); }),
    .usual = uniform(-20, 20),
    .timed = {{"|x| < 1", uniform(-1, 1)}},  // where it is called for, instead of e^x - 1
    .regions = {allFinite(), uniform({-100, -715}, {90, 715}), uniform(-90, 90), eitherSign(uniform(0.3, 1)),
                eitherSign(binades(0x1p-60, 1)), eitherSign(binades(0x1p-9, 0x1p-5)), eitherSign(uniform(35, 41)),
                eitherSign(around({0x1p-57,
                                   0x1p-8,
                                   0.3,
                                   36.44189453125,
                                   37.0543212890625,
                                   40.202545166015625,
                                   86.64337158203125,
                                   {88.72283935546875, 709.782712893384},
                                   {88.7, 709.436}}))},
    .ownBounds =
        {{.exports = "Expm1_64f_A50",
          .reason =
              "The fast path only approximates the product of two tails, which shows where the 1 cancels most of e^x.",
          .limit = 12,
          .where = [](const Sample& s) { return std::abs(s.arguments[0]) > 0.29 && std::abs(s.arguments[0]) < 1.1; }},
         {.exports = "Expm1_64f_A53",
          .reason = "For results just below 2^54 the 1 is half a last place, and is lost in a tie.",
          .limit = 1.001,
          .where = [](const Sample& s) { return s.arguments[0] > 37.05 && s.arguments[0] < 37.44; }}},
};

// The regions narrow in steps towards 1, where the logarithm vanishes and a small absolute error
// becomes a large relative one: ln(1 + 2^-20) is about 2^-20. The subnormals have a region of
// their own, and allFinite also brings negative arguments, for which there is no real logarithm.
Family logarithm(const char* name, Reference reference, ScalarLoop scalar) {
    return {.name = name,
            .guards = {guardsSse},
            .reference = std::move(reference),
            .scalar = scalar,
            .usual = uniform(0.001, 1000),
            .regions = {allFinite(), binades(), binades(0, {0x1p-125, 0x1p-1021}), binades(0.5, 2), uniform(0.97, 1.03),
                        uniform(0.995, 1.005), around({1}),
                        around({{0x1p-126, 0x1p-1022},
                                {0.9921875, 0x1.FF8p-1},
                                {1.015625, 0x1.008p0},
                                {1.49609375, 1.4990234375},
                                {0.748046875, 0.74951171875},
                                1.41421356,
                                2})}};
}

const Family ln = logarithm("Ln", EXACT(mpfr_log), cLibrary([](Real auto x) { return std::log(x); }));
const Family log10 = logarithm("Log10", EXACT(mpfr_log10), cLibrary([](Real auto x) { return std::log10(x); }));

// For x = 2^-60, 1 + x rounds to 1 in binary64 and its logarithm would be 0, while the right
// result is about 2^-60. Hence the small arguments of both signs. At the other end, 2^55 + 1
// rounds to 2^55, so from there on the 1 no longer counts. The pole at -1 has its own region, and
// the timed range stops short of it.
const Family log1p{
    .name = "Log1p",
    .guards = {guardsX87},
    .identicalVariantGroups = {"Log1p_32f", "Log1p_64f"},
    .reference = EXACT(mpfr_log1p),
    .scalar = cLibrary([](Real auto x) { return std::log1p(x); }),
    .usual = uniform(0, 100),
    .timed = {{"|x| < 1", uniform(-0.999, 0.999)}},  // where it is called for, instead of ln(1 + x)
    .regions = {allFinite(), binades(2, 0x1p55), uniform(-1, 2), eitherSign(binades(0x1p-60, 1)),
                eitherSign(binades(0x1p-14, 0.125)), around({-1}),
                eitherSign(around({0x1p-57, 0x1p-13, 0x1p-6, 0.0712890625})), around({2, 0x1p55})},
};

const Rows rows{"Exponentials and logarithms", {exp, expm1, ln, log10, log1p}};

}  // namespace
}  // namespace qvx::test
