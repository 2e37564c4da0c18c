/*
 * Checks the exponential exports at the points where their results change kind: overflow, the step
 * into subnormals, the step to zero, and NaN. Tables of argument, result and status go to
 * expectCases with a pattern that picks the exports by name, so classes that differ by one bit or
 * one warning get rows of their own. The last test builds its arrays itself, because the status
 * there depends on the order of the elements.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

TEST(Exp, SpecialValues) {
    expectCases("Exp_..f_", {{{0}, {1}},
                             {{inf}, {inf}},
                             {{-inf}, {0}},
                             {{largest}, {inf}, StatusResultOverflow},
                             {{-largest}, {0}, StatusResultUnderflow}});
    expectCases("Exp_32f_A11", {{{negativeSignallingNaN}, {negativeSignallingNaN}}});
    expectCases("Exp_(32f_A2|64f_A26|64f_A50)", {{{negativeSignallingNaN}, {negativeQuietNaN}}});
    expectCases("Exp_64f_A53", {{{quietNaN}, {bits(0xFFFFFFFFFFFFFFFF)}}});
}

TEST(Exp, EndsOfTheBinary32Range) {
    expectCases("Exp_32f_", {{{bits(0x42B17217)}, {about(3.40279852e38)}},
                             {{bits(0x42B17218)}, {inf}, StatusResultOverflow},
                             {{bits(0xC2AEAC4F)}, {about(1.17549967e-38)}},
                             {{bits(0xC2CE8ED0)}, {leastSubnormal}, StatusResultUnderflow}});
    // Near -103.972 the true value is about 2^-150, half the least subnormal, so neighbouring
    // classes may round it to either side.
    expectCases("Exp_32f_A11", {{{bits(0xC2CE8ED1)}, {leastSubnormal}, StatusResultUnderflow}});
    expectCases("Exp_32f_A2", {{{bits(0xC2CE8ED1)}, {0}, StatusResultUnderflow}});

    // The first subnormal result passes the block test of A21 and A24, and only their element path warns of it.
    expectCases("Exp_32f_", {{{bits(0xC2AEAC50)}, {bits(0x007FFFE6)}, StatusResultUnderflow}}, {Route::Alone});
    expectCases("Exp_32f_A2", {{{bits(0xC2AEAC50)}, {bits(0x007FFFE6)}}}, {Route::InBlock});
}

TEST(Exp, EndsOfTheBinary64Range) {
    expectCases("Exp_64f_", {{{bits(0x40862E42FEFA39EF)}, {about(1.7976931348622732e308)}},
                             {{bits(0x40862E42FEFA39F0)}, {inf}, StatusResultOverflow},
                             {{bits(0xC086232BDD7ABCD3)}, {about(2.2250738585070097e-308)}, StatusResultUnderflow},
                             {{bits(0xC0874910D52D3051)}, {leastSubnormal}, StatusResultUnderflow},
                             {{bits(0xC0874910D52D3052)}, {0}, StatusResultUnderflow}});
    expectCases("Exp_64f_A26", {{{bits(0xC086232BDD7ABCD2)}, {about(2.2250738585072626e-308)}}});
    // These classes warn one argument early: 2.2250738585072626e-308 is still above the least
    // normal number, 2.2250738585072014e-308.
    expectCases("Exp_64f_A5", {{{bits(0xC086232BDD7ABCD2)}, {about(2.2250738585072626e-308)}, StatusResultUnderflow}});
}

// Near the least normal number q T, a term of e^x = T + q T, is subnormal, and must not count as zero.
TEST(Exp, KeepsItsDigitsNearTheLeastNormalNumberUnderTheFlushingModes) {
    // The first result is only about six times the least normal number, so q T is already
    // subnormal once q is below about a sixth.
    expectCases(
        "Exp_64f_A(26|50)",
        {{{bits(0xC08614C2A8E19B36)}, {about(1.3479364550439154e-307)}}, {{-705}, {about(6.643397797997952e-307)}}},
        under(sseNearest | flushToZero | denormalsAreZero));
}

TEST(Exp, TheLastWarningWins) {
    for (const Export* exp : exportsMatching("Exp_..f_")) {
        for (const size_t count : {3, 8}) {
            std::vector<std::vector<Value>> x(count, {1});
            // The filler 1 stays in range, so only these two elements can warn. Swapping them
            // shows that position decides the status, not the kind of warning.
            x[0] = {1000};
            x[1] = {-1000};
            EXPECT_EQ(evaluateValues(*exp, x).status, StatusResultUnderflow) << exp->name;
            std::swap(x[0], x[1]);
            EXPECT_EQ(evaluateValues(*exp, x).status, StatusResultOverflow) << exp->name;
        }
    }
}

}  // namespace
}  // namespace qvx::test
