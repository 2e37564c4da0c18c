/*
 * Describes the error functions, the normal distribution and their inverses for the test
 * catalogue. As the C library has no such inverses, they are first computed in binary64 by
 * Newton's method. Those values serve as the scalar loops and also as starting points for
 * findRoot, which refines them in multiprecision to give the references. The regions follow the
 * tables of the inverses, and the families join all of this for rows.
 */
#include <numbers>

#include "catalogue/catalogue.h"

namespace qvx::test {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;

// ---- The inverses in binary64, by Newton's method on the C library's functions

constexpr double rootPiOverTwo = 0.5 / std::numbers::inv_sqrtpi;

// The step after one this small would no longer show.
bool converged(double step, double x) { return std::abs(step) <= 0x1p-27 * std::abs(x); }

// For |w| <= 1/2.
double centralErfInv(double w) {
    // Starts from the first three terms of the series in z = w sqrt(pi) / 2; despite its name,
    // rootPiOverTwo is half the root of pi, 0.886. For w = 0.5 the series gives 0.4761, and the
    // loop takes it to 0.4769.
    const double z = rootPiOverTwo * w;
    double x = z * (1 + z * z * (1.0 / 3 + z * z * (7.0 / 30)));
    // Below 2^-10 the next term, about 0.2 z^6 relative to the first, is under 2^-62, so the
    // series is already good enough.
    for (bool done = std::abs(w) < 0x1p-10; !done;) {
        // The slope of erf is 2 / sqrt(pi) * e^(-x^2), and the step divides by it.
        const double step = (w - std::erf(x)) * rootPiOverTwo * std::exp(x * x);
        x += step;
        done = converged(step, x);
    }
    return x;
}

// For y <= 1/2. Where erfc is about to underflow, the result is only the asymptotic estimate.
double outerErfcInv(double y) {
    // These returns also settle the ends for the callers: erfInv(1) arrives here with 0 and
    // erfInv(1.5) with -0.5. A NaN must not get this far, since converged is false for it and the
    // loop would not end. The comparison in erfcInv sends a NaN on to erfInv, which returns it.
    if (y == 0) return inf;
    if (y < 0) return NAN;
    const double s = -std::log(y);
    // Solves e^(-x^2) / (x sqrt(pi)) = y approximately, with s in place of x^2 in the small term.
    // For y = 1e-10 this gives 4.570, where the true value is 4.573. For y up to 1/2 the number
    // under the root is at least 0.30.
    double x = std::sqrt(s - std::log(pi * s) / 2);
    for (bool done = s > 700; !done;) {
        const double erfc = std::erfc(x);
        // Newton's method on ln erfc(x) = ln y, which measures the error relative to y and so
        // suits the tail, where erfc changes by many orders of magnitude. If erfc is still too
        // large, the step is positive and x grows.
        const double step = std::log(erfc / y) * erfc * rootPiOverTwo * std::exp(x * x);
        x += step;
        done = converged(step, x);
    }
    return x;
}

double erfInv(double x) {
    if (std::isnan(x)) return x;
    // From 1/2 to 1 the subtraction 1 - |x| is exact, so passing to the complement loses no
    // digits.
    return std::abs(x) <= 0.5 ? centralErfInv(x) : std::copysign(outerErfcInv(1 - std::abs(x)), x);
}

// From 1/2 to 2 the difference 1 - y is exact too. For y = 1.9 the path is erfInv(-0.9), then
// outerErfcInv(0.1) with the sign put back.
double erfcInv(double y) { return y < 0.5 ? outerErfcInv(y) : erfInv(1 - y); }

// Subtracting from 0 instead of negating gives +0 at p = 1/2, where a plain minus would give -0.
double cdfNormInv(double p) { return 0 - sqrt2 * erfcInv(2 * p); }

// ---- The true values

#if QVX_HAVE_MPFR

// The x with f(x) = target, where f is erf (slopeSign 1) or erfc (-1). The slope need not be known to full precision.
void findRoot(mpfr_ptr x, decltype(mpfr_erf) f, int slopeSign, double target, double start) {
    mpfr_set_d(x, start, MPFR_RNDN);
    // An infinite or NaN start is already the answer, at a pole or outside the domain, and is left
    // in x.
    if (!std::isfinite(start)) return;
    Multiprecision work;
    for (bool done = false; !done;) {
        const long double rough = mpfr_get_ld(x, MPFR_RNDN);
        f(work, x, MPFR_RNDN);
        mpfr_sub_d(work, work, target, MPFR_RNDN);
        // For y = 2^-1074, x^2 is about 740 and e^740 is beyond binary64, hence long double. Only
        // the residual needs the full precision of work.
        const long double step = mpfr_get_ld(work, MPFR_RNDN) * slopeSign * rootPiOverTwo * std::exp(rough * rough);
        mpfr_set_ld(work, step, MPFR_RNDN);
        mpfr_sub(x, x, work, MPFR_RNDN);
        // After a step of 2^-45 of x the next would be roughly its square, far below what binary64
        // shows. The comparison must admit equality: for a root at 0 both sides are 0.
        done = std::abs(step) <= 0x1p-45L * std::abs(rough);
    }
}

void exactErfInv(mpfr_ptr result, mpfr_srcptr argument, mpfr_rnd_t /*rounding*/) {
    const double x = mpfr_get_d(argument, MPFR_RNDN);
    findRoot(result, mpfr_erf, 1, x, erfInv(x));
}

void exactErfcInv(mpfr_ptr result, mpfr_srcptr argument, mpfr_rnd_t /*rounding*/) {
    const double y = mpfr_get_d(argument, MPFR_RNDN);
    findRoot(result, mpfr_erfc, -1, y, erfcInv(y));
}

// Uses erfc(-x / sqrt(2)) / 2. For negative x this keeps the small result accurate, where 1 + erf
// would cancel.
void exactCdfNorm(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
    Multiprecision scaled;
    mpfr_sqrt_ui(scaled, 2, rounding);
    mpfr_div(scaled, x, scaled, rounding);
    mpfr_neg(scaled, scaled, rounding);
    mpfr_erfc(result, scaled, rounding);
    mpfr_div_2ui(result, result, 1, rounding);
}

void exactCdfNormInv(mpfr_ptr result, mpfr_srcptr p, mpfr_rnd_t rounding) {
    Multiprecision work;
    // Doubling only changes the exponent, so exactErfcInv can read the argument back as a double
    // without loss.
    mpfr_mul_2ui(work, p, 1, rounding);
    exactErfcInv(result, work, rounding);
    mpfr_sqrt_ui(work, 2, rounding);
    mpfr_mul(result, result, work, rounding);
    mpfr_neg(result, result, rounding);
}

#endif

// ---- Regions

// The inverses have up to 848 table rows, all equally likely here. A region of its own for each third of them gives
// every row some twenty samples in the accuracy test.
const Range nearPole = binades({0x1p-24, 0x1p-53}, {0x1p-16, 0x1p-35});
// The three ranges meet end to end. In binary32 they span 8 binades each, in binary64 18, 18 and
// 17.
const Range midway = binades({0x1p-16, 0x1p-35}, {0x1p-8, 0x1p-17});
const Range nearCentre = binades({0x1p-8, 0x1p-17}, 1);
// Beyond those rows: the far tail, whose own rows crowd at its upper end, and the subnormals.
const Range farTail = binades(0, {0x1p-24, 0x1p-53});
const Range upperFarTail = binades({0x1p-60, 0x1p-200}, {0x1p-24, 0x1p-53});

// offset + factor * x
Range mapped(double offset, double factor, Range range) {
    // With offset 1 and factor -1, a draw of 2^-20 becomes 1 - 2^-20, close to the pole of the
    // inverse error function. Factor 0.5 fits the ranges to the normal distribution, whose inverse
    // works on 2p.
    return [=, range = std::move(range)](Random& random, Precision p) { return offset + factor * range(random, p); };
}

// Every number of significant bits equally likely.
double subnormals(Random& random, Precision p) {
    // Draws the position of the leading bit, then random bits below it: position 3 gives the
    // patterns 8 to 15. The pattern is never zero and stays within the fraction field.
    const uint64_t leadingBit = uint64_t{1} << random() % fractionWidth(p);
    return decode(p, leadingBit + random() % leadingBit);
}

const Family erf{
    .name = "Erf",
    .guards = {guardsSse},
    .reference = EXACT(mpfr_erf),
    .scalar = cLibrary([](Real auto x) { return std::erf(x); }),
    .usual = uniform(-4, 4),
    .regions = {allFinite(), eitherSign(binades(0x1p-7, 8)), eitherSign(subnormals),
                eitherSign(binades({0x1p-126, 0x1p-1022}, {0x1p-116, 0x1p-1012})),
                eitherSign(around({0x1p-5, 0x1p-3, 3, 4, 6, {0x1p-126, 0x1p-1034}, {0x1p-126, 0x1p-1022}}))},
};

// Not an odd function, so the signs get different regions: the result tends to 2 on the left and
// underflows on the right. It turns subnormal near 9.19 in binary32 and 26.54 in binary64, and
// rounds to zero from about 10.05 and 27.23.
const Family erfc{
    .name = "Erfc",
    .guards = {guardsSse},
    .identicalVariantGroups = {"Erfc_64f_A(26|50)"},
    .reference = EXACT(mpfr_erfc),
    .scalar = cLibrary([](Real auto x) { return std::erfc(x); }),
    .usual = uniform(-4, 4),
    .regions = {allFinite(), binades(0x1p-7, {11, 28}), negative(binades(0x1p-7, {11, 28})),
                eitherSign(binades(0x1p-60, 0x1p-7)), uniform({9, 26.4}, {10.1, 27.3}),
                eitherSign(around({{3.8325066566467285, 27.22601318359375},
                                   {9.194549560546875, 26.543258454250978},
                                   {10.054195404052734, 27.226017111108366},
                                   {0x1p-27, 0x1p-55}}))},
};

// To the right the result rounds to 1 from about 5.42 in binary32 and 8.29 in binary64; to the
// left it shrinks until it underflows, so that side reaches further. An answer of zero is wrong by
// exactly the true value, which is why one allowance returns the exact result itself.
const Family cdfNorm{
    .name = "CdfNorm",
    .guards = {guardsX87},
    .identicalVariantGroups = {"CdfNorm_32f_A(11|21)"},
    .reference = EXACT(exactCdfNorm),
    .scalar = expression([]<Real T>(T x) { return std::erfc(x * -T(sqrt2 / 2)) / 2; }),
    .usual = uniform(-5, 5),
    .regions = {allFinite(), binades(0x1p-7, 10), negative(binades(0x1p-7, {15, 40})),
                eitherSign(binades(0x1p-60, 0x1p-7)), uniform({-14.2, -38.5}, {-12.9, -37.4}),
                around({{5.41998291015625, 8.292361075813595},
                        {-12.95, -37.51937934714449},
                        {-14.170185089111328, -38.485408335567335}})},
    .ownBounds = {{.exports = "CdfNorm_64f_A26",
                   .reason = "Gives zero in place of a subnormal result, for x below -37.519.",
                   .where = [](const Sample& s) { return s.arguments[0] < -37.51937934714449; },
                   .allowance = [](const Sample& s) { return s.exact[0]; }},
                  {.exports = "CdfNorm_64f_A53",
                   .reason = "A subnormal result is the sum of two rounded parts, for x below -37.519.",
                   .limit = 1.02,
                   .where = [](const Sample& s) { return s.exact[0] < 0x1p-1022L; }}},
};

// The last pair in the final region is 2 / sqrt(pi) times the smallest normal number, so that the
// result itself crosses from normal to subnormal there.
const Family erfInverse{
    .name = "ErfInv",
    .guards = {unguarded},
    .reference = EXACT(exactErfInv),
    .scalar = referenceOnly([](Real auto x) { return erfInv(x); }),
    .usual = uniform(-0.999, 0.999),
    .regions = {allFinite(), eitherSign(mapped(1, -1, nearPole)), eitherSign(mapped(1, -1, midway)),
                eitherSign(mapped(1, -1, nearCentre)), eitherSign(binades(0x1p-60, 1)), eitherSign(subnormals),
                eitherSign(around({1, 0.5, {0x1p-24, 0x1p-53}, {0x1.20DD76p-126, 0x1.20DD750429B6Dp-1022}}))},
};

const Family erfcInverse{
    .name = "ErfcInv",
    .guards = {unguarded},
    .reference = EXACT(exactErfcInv),
    .scalar = referenceOnly([](Real auto y) { return erfcInv(y); }),
    .usual = uniform(0.001, 1.999),
    .regions = {allFinite(), nearPole, midway, nearCentre, mapped(2, -1, binades({0x1p-24, 0x1p-53}, 1)), farTail,
                upperFarTail, Range(subnormals), around({2, 1, {0x1p-24, 0x1p-53}})},
};

const Family cdfNormInverse{
    .name = "CdfNormInv",
    .guards = {unguarded},
    .reference = EXACT(exactCdfNormInv),
    .scalar = referenceOnly([](Real auto p) { return cdfNormInv(p); }),
    .usual = uniform(0.001, 0.999),
    .regions = {allFinite(), mapped(0, 0.5, nearPole), mapped(0, 0.5, midway), mapped(0, 0.5, nearCentre),
                mapped(1, -1, binades({0x1p-25, 0x1p-54}, 0.5)), farTail, upperFarTail, Range(subnormals),
                around({1, 0.5, {0x1p-25, 0x1p-54}})},
};

const Rows rows{"Error functions and the normal distribution",
                {erf, erfc, cdfNorm, erfInverse, erfcInverse, cdfNormInverse}};

}  // namespace
}  // namespace qvx::test
