// The scalar routines behind the element paths, held to more than the classes of the exports can show.
#include <gtest/gtest.h>

#include <numbers>

#include "catalogue/catalogue.h"
#include "core/mode_guard.h"
#include "trig/large_reduction.h"
#include "trig/scalar_cores.h"

namespace qvx::test {
namespace {

using CoreGuard = FpModeGuard<X87::Bits53, Sse::Callers>;

std::vector<double> anglesOfEveryRegion() {
    const Export& sin = exportNamed("Sin_64f_A53");
    Random random;
    std::vector<double> angles;
    for (const Region& region : sin.family->regions) {
        for (const ArgumentBits& x : sin.draw(region, random, 4000)) angles.push_back(decode(sin.precision, x[0]));
    }
    return angles;
}

// The routine for both results must agree exactly with the single ones, and all three results stay
// within 0.62 of a last place of binary64.
TEST(ScalarCores, AreGoodToLittleMoreThanHalfALastPlace) {
    Multiprecision exact;
    for (const double x : anglesOfEveryRegion()) {
        const auto errorOf = [&](Extended80 result, auto reference) {
            mpfr_set_d(exact, x, MPFR_RNDN);
            reference(exact, exact, MPFR_RNDN);
            mpfr_sub_d(exact, exact, static_cast<double>(result), MPFR_RNDN);
            // The last place of a result is 2^(ilogb - 52), so for one in [0.5, 1) the difference
            // is scaled by 2^53. Zero has no such place and is taken out before ilogb.
            return result == 0 ? 0 : std::abs(std::ldexp(mpfr_get_ld(exact, MPFR_RNDN), 52 - std::ilogb(result)));
        };
        double sine;
        double cosine;
        const auto [sineAlone, cosineAlone, tangent] = [&] {
            // The guard lives as long as the lambda, so the cores run in its mode and the MPFR
            // reference after it does not.
            const CoreGuard guard;
            trig::scalarSinCos(x, &sine, &cosine);
            return std::array{trig::scalarSin(x), trig::scalarCos(x), trig::scalarTan(x)};
        }();
        ASSERT_TRUE(sine == sineAlone && cosine == cosineAlone) << std::hexfloat << x;
        ASSERT_LT(errorOf(sine, mpfr_sin), 0.62) << std::hexfloat << x;
        ASSERT_LT(errorOf(cosine, mpfr_cos), 0.62) << std::hexfloat << x;
        ASSERT_LT(errorOf(tangent, mpfr_tan), 0.62) << std::hexfloat << x;
    }
}

TEST(LargeReduction, KeepsManyMoreBitsThanTheCoresNeed) {
    // The quotient by half pi can reach nearly 2^1024, which multiplies the error of the stored
    // half pi. With 1300 bits that error is still only about 2^-276 in the rest.
    constexpr mpfr_prec_t enoughForAnyArgument = 1300;
    Multiprecision halfPi(enoughForAnyArgument);
    Multiprecision rest(enoughForAnyArgument);
    mpfr_const_pi(halfPi, MPFR_RNDN);
    mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);

    auto angles = anglesOfEveryRegion();
    angles.push_back(1080908934.9610682);  // less than an octant is left of the first products
    for (const double x : angles) {
        // The routine is held to its promise for large arguments alone, so smaller angles of the
        // regions are passed over.
        if (std::abs(x) < 12800) continue;
        const auto [quadrant, reduced] = [&] {
            const CoreGuard guard;
            return trig::reduceLargeArgument(x);
        }();
        // The head may exceed an eighth of a turn by a thousandth, so a quadrant chosen just
        // across the boundary is accepted.
        ASSERT_LT(std::abs(reduced.head), 1.001 * std::numbers::pi / 4) << std::hexfloat << x;

        long quadrants = 0;
        mpfr_set_d(rest, x, MPFR_RNDN);
        mpfr_sub_d(rest, rest, reduced.head, MPFR_RNDN);
        mpfr_sub_d(rest, rest, reduced.tail, MPFR_RNDN);
        // With head and tail taken away, x should be a whole multiple of half pi. The remainder is
        // then the error of the reduction, and the low bits of the quotient are the quadrant; for
        // a negative angle, & 3 turns -1 into 3.
        mpfr_remquo(rest, &quadrants, rest, halfPi, MPFR_RNDN);
        ASSERT_EQ(quadrant, quadrants & 3) << std::hexfloat << x;
        ASSERT_LT(std::abs(mpfr_get_d(rest, MPFR_RNDN) / reduced.head), 0x1p-60) << std::hexfloat << x;
    }
}

}  // namespace
}  // namespace qvx::test
