// The 80-bit functions by themselves: a slip in one of their coefficients would hide behind the rounding to binary64.
#include "complexfunc/extended/extended.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "harness/modes.h"

namespace qvx::test {
namespace {

using namespace complexfunc;
using Limits = std::numeric_limits<Extended80>;
using Exact = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// Masks all exceptions, rounds to nearest and keeps 64 bits of precision; with fewer, the unit
// would round the sums and products inside the functions too early.
constexpr FpState extendedState{.x87Control = 0x037F};
constexpr Extended80 infinite = Limits::infinity();

struct Function {
    const char* name;
    Extended80 (*compute)(Extended80);
    Exact exact;
    // Correct rounding gives at most 0.5, so this leaves a hundredth of a unit for the error
    // before the last rounding.
    double bound = 0.51;

    friend std::ostream& operator<<(std::ostream& out, const Function& f) { return out << f.name; }
};

// In units in the last of 64 places. Where the true value rounds to a zero, an infinity or a NaN, only that will do.
double errorOf(Extended80 result, mpfr_ptr exact) {
    // The conversion rounds to the format itself, so overflow and subnormals come out as a
    // correctly rounded function would return them.
    const Extended80 nearest = mpfr_get_ld(exact, MPFR_RNDN);
    if (std::isnan(nearest)) return std::isnan(result) ? 0 : inf;
    // Comparing the signs first also tells -0 from +0, which the == below would not. An infinite
    // result for a finite true value passes on and ends as an infinite error.
    if (std::isnan(result) || std::signbit(result) != std::signbit(nearest)) return inf;
    if (std::isinf(nearest) || nearest == 0) return result == nearest ? 0 : inf;
    Multiprecision difference;
    mpfr_set_ld(difference, result, MPFR_RNDN);
    mpfr_sub(difference, difference, exact, MPFR_RNDN);
    // MPFR puts a number with exponent e in [2^(e-1), 2^e), so its 64th place is worth 2^(e-64):
    // for 1, e is 1 and the factor 2^63. Below the normal numbers the places stop shrinking, so e
    // is held at -16381 and the unit at 2^-16445, the smallest subnormal.
    mpfr_mul_2si(difference, difference, 64 - std::max<long>(mpfr_get_exp(exact), Limits::min_exponent), MPFR_RNDN);
    return std::abs(mpfr_get_d(difference, MPFR_RNDN));
}

// Setting the top bit puts the integer in [2^63, 2^64), so the magnitude lies in [2^binade,
// 2^(binade+1)) with all 64 places random. Below binade -16382 the result is subnormal and ldexp
// rounds it.
Extended80 drawInBinade(Random& random, int binade) {
    const Extended80 x = std::ldexp(static_cast<Extended80>(random() | uint64_t{1} << 63), binade - 63);
    return random() % 2 == 0 ? x : -x;
}

const std::vector<Extended80> specialValues{
    0.0L, -0.0L, 1, -1, infinite, -infinite, Limits::quiet_NaN(), Limits::denorm_min(), -Limits::min(), Limits::max()};

// Every binade in which some function changes its formula, all distances from the points where one has a zero or a
// singularity, and a thinner cover of the whole format.
std::vector<Extended80> arguments() {
    // The fixed seed gives the same arguments to all the functions and in each run.
    Random random(1);
    std::vector<Extended80> xs = specialValues;
    for (int binade = -80; binade <= 80; ++binade) {
        const int count = binade >= -8 && binade <= 5 ? 3000 : 200;
        for (int i = 0; i < count; ++i) xs.push_back(drawInBinade(random, binade));
    }
    for (const Extended80 centre : {1.0L, -1.0L, halfPiExt.value(), piExt.value(), 100001 * piExt.value() / 2}) {
        // The offsets run through binades -1 to -64, a hundred draws in each, down to the last
        // place of numbers just below 1.
        for (int i = 0; i < 64 * 100; ++i) xs.push_back(centre + drawInBinade(random, -1 - i % 64));
    }
    for (int binade = -16445; binade <= 16383; binade += 7) xs.push_back(drawInBinade(random, binade));
    for (int i = 0; i < 4000; ++i) {  // where the exponential leaves the normal numbers
        const Extended80 offset = drawInBinade(random, i % 8 - 2);
        // The exponential overflows just above 11356.5, turns subnormal near -11355 and vanishes
        // near -11399. Offsets from 0.25 to just under 64 reach past all three; two draws in three
        // go to the negative end.
        xs.push_back(i % 3 == 0 ? 11356 + offset : -11356 + offset);
    }
    return xs;
}

// The member before is filled when the fixture is constructed, ahead of SetUp, so TearDown can
// give back the state that the test found.
class Extended : public testing::TestWithParam<Function> {
    void SetUp() override { extendedState.load(); }
    void TearDown() override { before.load(); }
    const FpState before = FpState::current();
};

TEST_P(Extended, IsWithinTheBound) {
    const Function& f = GetParam();
    Multiprecision exact;
    std::pair<double, Extended80> worst{};
    for (const Extended80 x : arguments()) {
        mpfr_set_ld(exact, x, MPFR_RNDN);
        f.exact(exact, exact, MPFR_RNDN);
        // Pairs compare by error first, so the argument travels with the largest error and a
        // single failure message names the worst one. errorOf returns no NaN, which would upset
        // this order.
        worst = std::max(worst, {errorOf(f.compute(x), exact), x});
    }
    EXPECT_LE(worst.first, f.bound) << "at " << std::hexfloat << worst.second;
}

// The functions that return two results appear once for each, as their results need not come from
// the same code as those of the single functions.
const Function functions[] = {
    {"sqrt", sqrtExt, mpfr_sqrt},
    {"exp", expExt, mpfr_exp},
    {"log", logExt, mpfr_log},
    {"log1p", log1pExt, mpfr_log1p},
    {"sin", sinExt, mpfr_sin},
    {"cos", cosExt, mpfr_cos},
    {"sinWithCos", [](Extended80 x) { return sinCosExt(x).sine; }, mpfr_sin},
    {"cosWithSin", [](Extended80 x) { return sinCosExt(x).cosine; }, mpfr_cos},
    {"tan", tanExt, mpfr_tan},
    {"sinh", sinhExt, mpfr_sinh},
    {"cosh", coshExt, mpfr_cosh},
    {"sinhWithCosh", [](Extended80 x) { return sinhCoshExt(x).sine; }, mpfr_sinh},
    {"coshWithSinh", [](Extended80 x) { return sinhCoshExt(x).cosine; }, mpfr_cosh},
    {"asin", asinExt, mpfr_asin},
    {"acos", acosExt, mpfr_acos},
    {"atan", atanExt, mpfr_atan},
    {"asinh", asinhExt, mpfr_asinh, 1.45},
    {"acosh", acoshExt, mpfr_acosh},
    {"atanh", atanhExt, mpfr_atanh},
};

INSTANTIATE_TEST_SUITE_P(Every, Extended, testing::ValuesIn(functions), testing::PrintToStringParamName());

// Takes the fixture for its x87 state alone: outside a TEST_P there is no parameter, so GetParam
// must not be called here.
TEST_F(Extended, Atan2IsWithinTheBound) {
    Multiprecision ordinate;
    Multiprecision exact;
    std::tuple<double, Extended80, Extended80> worst{};
    const auto check = [&](Extended80 y, Extended80 x) {
        mpfr_set_ld(ordinate, y, MPFR_RNDN);
        mpfr_set_ld(exact, x, MPFR_RNDN);
        mpfr_atan2(exact, ordinate, exact, MPFR_RNDN);
        worst = std::max(worst, {errorOf(atan2Ext(y, x), exact), y, x});
    };
    for (const Extended80 y : specialValues) {
        for (const Extended80 x : specialValues) check(y, x);
    }
    Random random(1);
    // The centres keep both arguments finite and nonzero: the lowest ordinate binade is -16350 -
    // 80 = -16430, among the subnormals, and the highest 16300 + 80 = 16380, under the limit of
    // 16383.
    for (const int binade : {0, -8192, 8192, -16350, 16300}) {
        for (int apart = -80; apart <= 80; ++apart) {
            for (int i = 0; i < (std::abs(apart) <= 8 ? 600 : 40); ++i) {
                check(drawInBinade(random, binade + apart), drawInBinade(random, binade));
            }
        }
    }
    const auto [error, y, x] = worst;
    EXPECT_LE(error, 0.51) << "at " << std::hexfloat << y << ", " << x;
}

}  // namespace
}  // namespace qvx::test
