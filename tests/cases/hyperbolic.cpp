/*
 * Checks the hyperbolic functions and their inverses through exports chosen by a pattern on the
 * export's name. Tables of arguments and expected results go to expectCases, while evaluateValues
 * is called directly where a test must place elements in a block or read the flags left behind.
 * Patterns that split by name suffix mark where families answer differently, chiefly in the bits
 * of a NaN and in the order of warnings. The tests share only constants, so they can run in any
 * order.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

const Value allBitsSet = bits(0xFFFFFFFFFFFFFFFF);
// The first pattern serves binary32 and the second binary64. Both are quiet NaNs with a clear sign
// and all fraction bits set, which some families return in place of defaultNaN.
const Value allButSignSet = bits(0x7FFFFFFF, 0x7FFFFFFFFFFFFFFF);

TEST(Hyperbolic, OddFunctionsKeepZerosAndTinyArguments) {
    // For such small x the cubic term of each series lies far below the last digit, so the result
    // is the argument itself, sign of zero included.
    expectCases(
        "(Sinh|Tanh|Asinh|Atanh)_..f_",
        {{{0}, {0}}, {{-0.0}, {-0.0}}, {{leastSubnormal}, {leastSubnormal}}, {{-leastSubnormal}, {-leastSubnormal}}});
    // The first piece of A11 is a line of slope 0.99983695.
    expectCases("Tanh_32f_A11", {{{0x1p-20}, {0.999836951126849 * 0x1p-20}}});
}

TEST(Sinh, SpecialValues) {
    // An infinite argument gives an exact infinity and no warning, while the largest finite one
    // gives the same infinity with an overflow status.
    expectCases("Sinh_..f_", {{{inf}, {inf}},
                              {{-inf}, {-inf}},
                              {{largest}, {inf}, StatusResultOverflow},
                              {{-largest}, {-inf}, StatusResultOverflow}});
    expectCases("Sinh_32f_", {{{negativeSignallingNaN}, {negativeQuietNaN}}, {{quietNaN}, {quietNaN}}});
    // Unlike the binary32 exports, these hand the NaN back with its bits unchanged, still
    // signalling.
    expectCases("Sinh_64f_A(26|50)", {{{negativeSignallingNaN}, {negativeSignallingNaN}}});
    expectCases("Sinh_64f_A53", {{{quietNaN}, {allBitsSet}}});
}

TEST(Cosh, SpecialValues) {
    expectCases("Cosh_..f_", {{{-0.0}, {1}},
                              {{leastSubnormal}, {1}},
                              {{inf}, {inf}},
                              {{-inf}, {inf}},
                              {{-largest}, {inf}, StatusResultOverflow}});
    // Sinh keeps the sign of a NaN, but here the sign is dropped as the NaN is quieted.
    expectCases("Cosh_(32f_|64f_A26|64f_A50)", {{{negativeSignallingNaN}, {quietNaN}}});
    expectCases("Cosh_64f_A53", {{{quietNaN}, {allBitsSet}}});
}

TEST(Hyperbolic, SinhAndCoshAreFiniteAsFarAsTheTrueValuesAre) {
    // For large x both functions are about e^x / 2, so they stay finite for ln 2 beyond the point
    // where e^x overflows: up to 89.416 instead of 88.723 in binary32, and 710.476 instead of
    // 709.783 in binary64. A kernel that formed e^x before halving it would fail here.
    const Value lastFinite = bits(0x42B2D4FC, 0x408633CE8FB9F87D);
    const Value atLastFinite = about(3.402819638e38, 1.79769313486217438e308);
    // The second argument is the very next bit pattern, so the bound is pinned to one unit in the
    // last place.
    expectCases("(Sinh|Cosh)_..f_", {{{lastFinite}, {atLastFinite}},
                                     {{bits(0x42B2D4FD, 0x408633CE8FB9F87E)}, {inf}, StatusResultOverflow}});
    expectCases("Sinh_..f_", {{{-lastFinite}, {-atLastFinite}}});

    // Where the scale of e^-x runs out of exponents.
    expectCases("(Sinh|Cosh)_64f_", {{{bits(0x40862330FFFFFFFF)}, {about(2.25275756786705947e307)}},
                                     {{bits(0x40862336F49C3C4F)}, {about(2.25931803851963735e307)}},
                                     {{bits(0x40862336F49C3C50)}, {about(2.2593180385198942e307)}}});
}

// From about 707.7 on, e^-|x| / 2 lies far below the normal numbers, and the term that stands for it is zero.
TEST(Hyperbolic, SinhAndCoshNearOverflowRaiseNoDenormalFlag) {
    for (const Export* function : exportsMatching("(Sinh|Cosh)_64f_")) {
        // The least normal binary64 is about e^-708.396. Halving adds ln 2 to the exponent, so
        // e^-x / 2 turns subnormal from 707.703 on, while at 708.39 e^-x itself is still normal.
        const FpState after = evaluateValues(*function, {{707.8}, {-708.0}, {708.3}, {708.39}}).state;
        EXPECT_FALSE(after.sse & denormalFlag) << function->name;
    }
}

// The bounds are compared on bit patterns, so a quiet NaN goes through them without raising invalid. Only Asinh A11
// compares its argument as a number.
TEST(Hyperbolic, AQuietNaNRaisesNoInvalid) {
    // The families return different NaNs, hence anyNaN: only the flag matters here. The argument
    // stands among copies of itself so that no ordinary neighbour can raise a flag.
    expectCases("(Sinh|Cosh|Tanh|Atanh)_32f_|Asinh_32f_A2|(Sinh|Cosh|Tanh)_64f_",
                {{.arguments = {quietNaN}, .results = {anyNaN}, .sseAbsent = invalidFlag}}, amongCopies());
}

TEST(Tanh, SpecialValues) {
    // 1 - tanh x is about 2e^-2x. That is 4.1e-9 at 10 and 8.5e-18 at 20, each below half the
    // spacing of the numbers just under 1, so the result rounds to exactly 1.
    expectCases("Tanh_..f_", {{{number(10, 20)}, {1}}, {{-largest}, {-1}}, {{inf}, {1}}, {{-inf}, {-1}}});
    expectCases("Tanh_32f_", {{{negativeSignallingNaN}, {negativeQuietNaN}}});
    expectCases("Tanh_64f_", {{{negativeSignallingNaN}, {negativeSignallingNaN}}});
}

// Near the least normal number the low part of the split of |x| is subnormal, and must not count as zero.
TEST(Tanh, KeepsItsDigitsNearTheLeastNormalNumberUnderTheFlushingModes) {
    const Value x = bits(0x00F0133FC7FAD6EF);
    // The cube of x is far too small to matter, so the expected result is x bit for bit, and a
    // lost low part would show in the last digits.
    expectCases("Tanh_64f_", {{{x}, {x}}, {{-x}, {-x}}}, under(sseNearest | flushToZero | denormalsAreZero));
}

TEST(Asinh, SpecialValues) {
    // For large x the result is about ln 2x. At the largest number 2x overflows although the
    // result, 89.4 or 710.5, is modest, so the doubling cannot be done on the argument itself.
    expectCases("Asinh_..f_", {{{inf}, {inf}},
                               {{-inf}, {-inf}},
                               {{-4}, {about(-2.09471254726110129)}},
                               {{-largest}, {about(-89.4159862326, -710.475860073943942)}}});
    // The first argument is the last binary32 below 2^64, where the result is about 65 ln 2 =
    // 45.05457.
    expectCases("Asinh_32f_",
                {{{bits(0x5F7FFFFF)}, {about(45.0545666768)}}, {{negativeSignallingNaN}, {negativeSignallingNaN}}});
    expectCases("Asinh_64f_", {{{negativeSignallingNaN}, {negativeQuietNaN}, StatusOk, invalidFlag}});
}

// What A24 copies, bit for bit, it does not compute, so a block of such elements raises no flag.
TEST(Hyperbolic, ElementsThatAreCopiedRaiseNoInexact) {
    std::vector<Case> copied;
    // At 2^-28 the cubic term is about 2^-58 of the argument, so a copy is also the correctly
    // rounded result.
    for (const Value& x : {Value(0), Value(-0.0), Value(0x1p-28), Value(-0x1p-28), Value(inf), Value(-inf), quietNaN}) {
        copied.push_back({.arguments = {x}, .results = {x}, .sseAbsent = inexactFlag});
    }
    expectCases("Asinh_32f_A24", copied, amongCopies());
    // Acosh has no small arguments to copy. Here the same rule covers infinity, NaNs, and the
    // fixed NaN given to arguments outside the domain.
    expectCases(
        "Acosh_32f_A24",
        {{.arguments = {inf}, .results = {inf}, .sseAbsent = inexactFlag},
         {.arguments = {quietNaN}, .results = {quietNaN}, .sseAbsent = inexactFlag},
         {.arguments = {negativeQuietNaN}, .results = {negativeQuietNaN}, .sseAbsent = inexactFlag},
         {.arguments = {0.5}, .results = {allButSignSet}, .status = StatusOutOfDomain, .sseAbsent = inexactFlag},
         {.arguments = {-inf}, .results = {allButSignSet}, .status = StatusOutOfDomain, .sseAbsent = inexactFlag}},
        amongCopies());
}

TEST(Acosh, SpecialValues) {
    expectCases("Acosh_..f_", {{{1}, {0}},
                               {{4}, {about(2.06343706889556055)}},
                               {{largest}, {about(89.4159862326, 710.475860073943942)}},
                               {{inf}, {inf}}});
    // The list starts with the last number below 1, so the domain must end exactly at 1. Zeros and
    // negative numbers get no treatment of their own.
    for (const Value& x :
         {bits(0x3F7FFFFF, 0x3FEFFFFFFFFFFFFF), Value(0), Value(-0.0), Value(-1), -largest, Value(-inf)}) {
        expectCases("Acosh_(32f_A11|32f_A21|64f_A26|64f_A50)", {{{x}, {defaultNaN}, StatusOutOfDomain}});
        expectCases("Acosh_(32f_A24|64f_A53)", {{{x}, {allButSignSet}, StatusOutOfDomain}});
    }
}

TEST(Acosh, NaNsAreNotOutOfDomain) {
    // A NaN compares false with everything, so a domain test that asks whether x >= 1 fails would
    // catch it too. These cases therefore expect no warning.
    expectCases("Acosh_32f_", {{{signallingNaN}, {signallingNaN}}});
    expectCases("Acosh_64f_A(26|50)", {{{signallingNaN}, {quietNaN}}});
    expectCases("Acosh_(32f_A11|32f_A21|64f_A26|64f_A50)", {{{negativeSignallingNaN}, {negativeQuietNaN}}});
    expectCases("Acosh_32f_A24", {{{negativeSignallingNaN}, {negativeSignallingNaN}}});
    expectCases("Acosh_64f_A53",
                {{{signallingNaN}, {quietNaN}, StatusOk, invalidFlag}, {{negativeQuietNaN}, {allButSignSet}}});
}

TEST(Atanh, SpecialValues) {
    const Value aboveOne = bits(0x3F800001, 0x3FF0000000000001);
    // With x = 1 - 2^-24 the quotient (1 + x) / (1 - x) is about 2^25, and half its logarithm is
    // 12.5 ln 2 = 8.664. In binary64 it is 2^54, which gives 27 ln 2 = 18.715.
    expectCases("Atanh_..f_", {{{bits(0x3F7FFFFF, 0x3FEFFFFFFFFFFFFF)}, {about(8.6643397421, 18.7149738751185233)}},
                               {{1}, {inf}, StatusPole},
                               {{-1}, {-inf}, StatusPole}});
    expectCases("Atanh_(32f_|64f_A26|64f_A50)", {{{aboveOne}, {defaultNaN}, StatusOutOfDomain},
                                                 {{-inf}, {defaultNaN}, StatusOutOfDomain},
                                                 {{negativeSignallingNaN}, {negativeSignallingNaN}}});
    // A53 gives a different NaN on each side of the domain: the sign is clear for an argument
    // above 1 and set for -inf.
    expectCases("Atanh_64f_A53", {{{aboveOne}, {allButSignSet}, StatusOutOfDomain},
                                  {{-inf}, {allBitsSet}, StatusOutOfDomain},
                                  {{negativeQuietNaN}, {allBitsSet}}});
}

// A53 forms the denominators of a pair, and their product, on the x87 unit before it tests the pair's range.
TEST(Atanh, APairRaisesTheFlagsOfItsDenominators) {
    expectCases("Atanh_64f_A53", {{{signallingNaN}, {allButSignSet}, StatusOk, invalidFlag}}, {Route::InBlock});
    // 2^70 - 1 is inexact, while neither element routine computes on the x87 unit.
    const Evaluation got = evaluateValues(exportNamed("Atanh_64f_A53"), {{0x1p70}, {0}});
    // The difference needs 70 significant bits and the x87 format holds 64, so the flag shows that
    // the denominators were formed there.
    EXPECT_EQ(got.state.x87Flags & inexactFlag, inexactFlag);
}

TEST(Atanh, ABlockReportsItsPolesLast) {
    for (const Export* atanh : exportsMatching("Atanh_..f_")) {
        // Fills the block with 0.5, then places one pole and one argument outside the domain. Both
        // x87 flags must be up whichever status comes back, because the later report replaces the
        // status but not the flags.
        const auto statusOf = [&](size_t count, size_t pole, size_t outside) {
            std::vector<std::vector<Value>> x(count, {0.5});
            x[pole] = {1};
            x[outside] = {3};
            const Evaluation got = evaluateValues(*atanh, x);
            EXPECT_EQ(got.state.x87Flags & (invalidFlag | divideByZeroFlag), invalidFlag | divideByZeroFlag);
            return got.status;
        };
        SCOPED_TRACE(atanh->name);
        // Elements 0 and 3 share a block of most exports, so the pole is reported last although it
        // comes first. For A53 they lie in different pairs, and the later element wins.
        EXPECT_EQ(statusOf(8, 0, 3), atanh->name.ends_with("A53") ? StatusOutOfDomain : StatusPole);
        EXPECT_EQ(statusOf(8, 3, 0), StatusPole);
        // The two elements now lie in different blocks, and the later block decides.
        EXPECT_EQ(statusOf(16, 0, 8), StatusOutOfDomain);
        EXPECT_EQ(statusOf(2, 0, 1), StatusOutOfDomain);  // after the last block, the order is that of the elements
    }
}

}  // namespace
}  // namespace qvx::test
