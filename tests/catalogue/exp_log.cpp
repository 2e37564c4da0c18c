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

const Rows rows{"Exponentials and logarithms", {exp}};

}  // namespace
}  // namespace qvx::test
