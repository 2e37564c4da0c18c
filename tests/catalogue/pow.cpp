/*
 * Catalogues the general power, once with an array of exponents and once with a single value for
 * all elements. Both families come from one builder, so they share reference, scalar loop and
 * regions, and differ in shape, identical variants and looser bounds.
 */
#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

// The exponent is chosen for the base, so that log2 of the result falls in the given range.
Region withResultIn(const Range& base, const Range& binades) {
    // The base is first rounded to the tested precision, because near 1 that rounding would
    // noticeably change its logarithm. For base 4 and a drawn 128 the exponent is 128 / 2 = 64,
    // and 4^64 = 2^128. A base of 1 has logarithm 0, so it gets the exponent 1 instead of a
    // division by zero. Bases must be positive.
    return Region(Region::Joint([=](Random& random, Precision p) {
        const double x = decode(p, encode(p, base(random, p)));
        return std::array<double, 4>{x, x == 1 ? 1 : binades(random, p) / std::log2(x)};
    }));
}

// The cast comes before the subtraction, so that negative values arise in signed arithmetic. A
// limit of 5 gives remainders 0 to 10, hence -5 to 5.
Range integers(int limit) {
    return [=](Random& random, Precision) { return static_cast<int>(random() % (2 * limit + 1)) - limit; };
}

// The comparison is strict, so the regions with exponents from -500 to 500 keep the ordinary
// bound.
bool hasLargeExponent(const Sample& sample) { return std::abs(sample.arguments[1]) > 500; }

Family power(const char* name, Shape shape, std::vector<const char*> identical, std::vector<OwnBound> ownBounds) {
    // Binary logarithms of the result, for binary32 and binary64. They run from below the least
    // subnormal, 2^-149 or 2^-1074, to beyond overflow at 2^128 or 2^1024.
    const Range anyResult = uniform({-152, -1077}, {129, 1025});
    const Range endsOfTheRange =
        around({{-150, -1075}, {-149, -1074}, {-126, -1022}, {-125, -963.5}, {126, 1023}, {128, 1024}});
    // Negative bases are paired with whole exponents in two regions, since a negative base with a
    // fractional exponent has no real power.
    return {.name = name,
            .shape = shape,
            .guards = {guardsBoth},
            .identicalVariantGroups = std::move(identical),
            .reference = EXACT(mpfr_pow),
            .scalar = cLibrary([](Real auto x, Real auto y) { return std::pow(x, y); }),
            .usual = {uniform(0.1, 100), uniform(-10, 10)},
            .regions = {allFinite(),
                        {binades(), uniform(-1.1, 1.1)},
                        {eitherSign(binades(0x1p-40, 0x1p40)), integers(5)},
                        {uniform(-4, 4), integers(500)},
                        {uniform(0.5, 2), uniform(-500, 500)},
                        {uniform(0.98, 1.02), uniform({-12000, -100000}, {12000, 100000})},
                        {binades(0, {0x1p-125, 0x1p-1021}), uniform(-1, 1)},
                        withResultIn(binades(), anyResult),
                        withResultIn(around({1}), anyResult),
                        withResultIn(uniform(0.99, 1.01), anyResult),
                        withResultIn(uniform(0.01, 10), endsOfTheRange)},
            .ownBounds = std::move(ownBounds)};
}

const char* const nearOne =
    "For a base near 1 and an exponent in the thousands, the exponent magnifies the error of the logarithm.";
// The x? in the pattern makes one bound serve both families.
const OwnBound binary32NearOne{.exports = "Powx?_32f_A24", .reason = nearOne, .limit = 3.4, .where = hasLargeExponent};
const OwnBound a26NearOne{
    .exports = "Powx?_64f_A26", .reason = nearOne, .limit = std::exp2(-20.8), .where = hasLargeExponent};
const OwnBound a50NearOne{.exports = "Pow_64f_A50", .reason = nearOne, .limit = 20, .where = hasLargeExponent};

const Rows rows{"General powers",
                {power("Pow", realBinary, {"Pow_32f_"}, {binary32NearOne, a26NearOne, a50NearOne}),
                 power("Powx", realWithValue, {"Powx_32f_A[12]1"}, {binary32NearOne, a26NearOne})}};

}  // namespace
}  // namespace qvx::test
