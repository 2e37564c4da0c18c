/*
 * Pins rounding results that hang on the caller's SSE state or on the sign of a zero. The tests
 * pass arguments and expected results to expectCases under a name pattern and vary the conditions
 * of the call. Functions with a fixed direction must give one answer under four rounding modes,
 * while Rint and NearbyInt must follow the mode.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

TEST(Rounding, EveryResultHasTheSignOfItsArgument) {
    for (const uint32_t mode : {sseNearest, sseDown, sseUp, sseTowardZero}) {
        const Conditions inMode = under(mode);
        expectCases("Floor|Ceil|Trunc|Round|Rint|NearbyInt",
                    {{{0}, {0}}, {{-0.0}, {-0.0}}, {{-inf}, {-inf}}, {{negativeSignallingNaN}, {negativeQuietNaN}}},
                    inMode);
        expectCases("Floor", {{{0.5}, {0}}, {{-0.5}, {-1}}, {{-leastSubnormal}, {-1}}}, inMode);
        expectCases("Ceil", {{{0.5}, {1}}, {{-0.5}, {-0.0}}}, inMode);
        expectCases("Trunc", {{{-2.7}, {-2}}, {{-0.3}, {-0.0}}}, inMode);
        expectCases("Round", {{{0.5}, {1}}, {{-2.5}, {-3}}, {{-0.4}, {-0.0}}}, inMode);
    }
}

TEST(Rounding, RintAndNearbyIntFollowTheCallersMode) {
    expectCases("Rint|NearbyInt", {{{2.5}, {2}}, {{3.5}, {4}}, {{-0.3}, {-0.0}}});
    expectCases("Rint|NearbyInt", {{{2.1}, {3}}, {{-0.3}, {-0.0}}}, under(sseUp));
    expectCases("Rint|NearbyInt", {{{0.3}, {0}}, {{-0.3}, {-1}}}, under(sseDown));
}

TEST(Rounding, DenormalsAreZeroStaysInForce) {
    // This mode reads the subnormal as -0.0, so Floor returns -0.0 where the cases above expect
    // -1.
    expectCases("Floor", {{{-leastSubnormal}, {-0.0}}}, under(0u | sseNearest | denormalsAreZero));
}

TEST(Rounding, TheInexactFlagIsDroppedExactlyWhenTheModeHadToChange) {
    for (const Export* floor : exportsMatching("Floor")) {
        // Floor needs downward rounding: a caller in nearest mode gets its word back without the
        // inexact flag, but under sseDown nothing is switched and the flag raised by 0.5 stays.
        EXPECT_EQ(evaluateValues(*floor, {{0.5}}, {.sse = sseNearest}).state.sse, sseNearest);
        EXPECT_EQ(evaluateValues(*floor, {{0.5}}, {.sse = sseDown}).state.sse, 0u | sseDown | inexactFlag);
    }
}

TEST(Modf, BothPartsHaveTheSignOfTheArgument) {
    expectCases("Modf", {{{-2.5}, {-2, -0.5}},
                         {{-3}, {-3, -0.0}},
                         {{-0.25}, {-0.0, -0.25}},
                         {{-0x1p60}, {-0x1p60, -0.0}},
                         {{inf}, {inf, 0}},
                         {{signallingNaN}, {quietNaN, quietNaN}}});
}

}  // namespace
}  // namespace qvx::test
