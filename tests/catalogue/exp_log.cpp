#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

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

const Rows rows{"Exponentials and logarithms", {exp, ln, log10}};

}  // namespace
}  // namespace qvx::test
