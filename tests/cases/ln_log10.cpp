/*
 * Checks the natural and decimal logarithms: special values, subnormal arguments, accuracy near 1,
 * the route a block takes when an element fails, and which warning survives. Fixed results go
 * through expectCases, while the tests on routes and warnings build arrays for evaluateValues,
 * since there the position of an element decides the outcome.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

const std::string lnAndLog10 = "(Ln|Log10)_..f_";

TEST(Logarithm, SpecialValues) {
    // A zero of either sign is a pole, but the smallest negative number is already outside the
    // domain, so the sign alone cannot decide.
    expectCases(lnAndLog10, {{{1}, {0}},
                             {{inf}, {inf}},
                             {{0}, {-inf}, StatusPole},
                             {{-0.0}, {-inf}, StatusPole},
                             {{-leastSubnormal}, {defaultNaN}, StatusOutOfDomain},
                             {{-1}, {defaultNaN}, StatusOutOfDomain},
                             {{-inf}, {defaultNaN}, StatusOutOfDomain},
                             {{signallingNaN}, {quietNaN}},
                             {{negativeSignallingNaN}, {negativeQuietNaN}}});
}

TEST(Logarithm, SubnormalsCountEvenUnderDenormalsAreZero) {
    // These are 2^-127 and 2^-1023, whose logarithms are -127 ln 2 = -88.03 and -1023 ln 2 =
    // -709.09. A kernel that let the processor read them as zeros would return -inf with a pole
    // instead.
    const Value halfLeastNormal = number(0x1p-127, 0x1p-1023);
    for (const uint32_t sse : {0u | sseNearest, sseNearest | denormalsAreZero}) {
        const Conditions conditions = under(sse);
        expectCases("Ln_..f_",
                    {{{leastSubnormal}, {about(-103.278929903, -744.440071921381262)}},
                     {{halfLeastNormal}, {about(-88.029691931, -709.089565712824052)}}},
                    conditions);
        expectCases("Log10_..f_",
                    {{{leastSubnormal}, {about(-44.853469354, -323.306215343115804)}},
                     {{halfLeastNormal}, {about(-38.230809449, -307.953685564252763)}}},
                    conditions);
    }
}

// Just short of half way between two table points, the reduced argument is largest and the result is small.
TEST(Logarithm, A26KeepsItsBitsNearOne) {
    expectCases("Ln_64f_A26", {{{bits(0x3FF007FFFF85A5D1)}, {about(0.00195121835427242847)}}});
    expectCases("Log10_64f_A26", {{{bits(0x3FF007FFFF85A5D1)}, {about(0.00084740336424886)}}});
}

TEST(Logarithm, A11TakesAFailingBlockToTheX87UnitButNotTheTail) {
    const Export& ln = exportNamed("Ln_32f_A11");
    std::vector<std::vector<Value>> x(18, {3});
    // Eighteen elements make the blocks 0 to 7 and 8 to 15 and a tail of two. One zero falls into
    // the second block and one into the tail.
    x[9] = x[17] = {0};
    const auto y = evaluateValues(ln, x).results;
    const uint64_t rounded = encode(Precision::Single, 1.09861228866810969);
    // The ordinary route misses the rounded ln 3, and this is what makes the routes
    // distinguishable. Element 8 shares a block with a zero and is correctly rounded, while
    // element 16 stands beside a zero in the tail and still equals element 7.
    EXPECT_NE(y[7][0], rounded);
    EXPECT_EQ(y[8][0], rounded);
    EXPECT_EQ(y[15][0], rounded);
    EXPECT_EQ(y[16], y[7]);

    // There, the log10 2 of Log10 is only a binary32.
    expectCases("Log10_32f_A11", {{{0x1p-127}, {-127 * double{0.30103f}}}});
}

TEST(Logarithm, TheLastWarningWins) {
    for (const Export* log : exportsMatching(lnAndLog10)) {
        // Three elements are a tail alone, eight a block alone, and nine and ten a block with a
        // tail.
        for (const size_t count : {3, 8, 9, 10}) {
            std::vector<std::vector<Value>> x(count, {2});
            x[0] = {0};
            x[2] = {-1};
            EXPECT_EQ(evaluateValues(*log, x).status, StatusOutOfDomain) << log->name;
            std::swap(x[0], x[2]);
            EXPECT_EQ(evaluateValues(*log, x).status, StatusPole) << log->name;
        }
    }
}

}  // namespace
}  // namespace qvx::test
