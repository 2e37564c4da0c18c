/*
 * Checks Expm1 and Log1p near zero, at the ends of their ranges, and where a block leaves the fast
 * SSE path for the x87 unit. The path taken does not show in the status, so several tests infer it
 * from the exception flags or from whether a result follows the caller's SSE rounding mode. They
 * put an ordinary argument beside one chosen to keep the block on the fast path or to force it
 * off. Changing a fast range therefore means updating both its edges and the neighbours used here.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

TEST(NearZero, TinyArgumentsComeBackUnchanged) {
    // The next term of either series is about x^2/2, some 5e-61 for 1e-30, far too small to change
    // the rounded result, yet enough to make it inexact.
    const Value tiny = number(1e-30, 1e-300);
    expectCases("(Expm1|Log1p)_", {{{0}, {0}},
                                   {{-0.0}, {-0.0}},
                                   {{tiny}, {tiny}, StatusOk, inexactFlag},
                                   {{-tiny}, {-tiny}, StatusOk, inexactFlag}});
    // Both modes are SSE settings that the x87 unit ignores, so an argument this close to zero can
    // survive there.
    const Conditions flushing = under(sseNearest | flushToZero | denormalsAreZero);
    expectCases("(Expm1|Log1p)_32f", {{{-leastSubnormal}, {-leastSubnormal}}}, flushing);
    expectCases("(Expm1|Log1p)_64f", {{{-leastSubnormal}, {-leastSubnormal}, StatusOk, underflowFlag | inexactFlag}},
                flushing);
}

TEST(NearZero, NaNsAreMadeQuietOnTheX87Unit) {
    expectCases("(Expm1|Log1p)_",
                {{{quietNaN}, {quietNaN}}, {{negativeSignallingNaN}, {negativeQuietNaN}, StatusOk, invalidFlag}});
}

// Only the element path uses the x87 unit, so its inexact flag tells which way a block went.
TEST(NearZero, FastRangesEndWhereTheyShould) {
    // Both patterns are arguments: inside must stay on the fast path and outside must leave it.
    // Most pairs are adjacent values, but the two outer edges of Expm1_64f are one step of the
    // upper 32 bits apart, so they fix the limit only to that step.
    struct Edge {
        const char* exports;
        uint64_t inside;
        uint64_t outside;
    };
    for (const auto& [exports, inside, outside] : {Edge{"Expm1_32f", 0x3B800000, 0x3B7FFFFF},
                                                   {"Expm1_32f", 0xC2B17217, 0xC2B17218},
                                                   {"Expm1_64f_A(26|50)", 0x3FD3333300000000, 0x3FD33332FFFFFFFF},
                                                   {"Expm1_64f_A(26|50)", 0x40862B7700000000, 0x40862B7800000000},
                                                   {"Expm1_64f_A(26|50)", 0xC0862B8200000000, 0xC0862B8300000000},
                                                   {"Log1p_32f", 0x40000000, 0x3FFFFFFF},
                                                   {"Log1p_32f", 0x5AFFFFFF, 0x5B000000},
                                                   {"Log1p_64f", 0x4000000000000000, 0x3FFFFFFFFFFFFFFF},
                                                   {"Log1p_64f", 0x435FFFFFFFFFFFFF, 0x4360000000000000}}) {
        for (const Export* function : exportsMatching(exports)) {
            SCOPED_TRACE(function->name + " of " + describe(function->precision, &inside, 1));
            // 3 lies within every fast range listed, so the second element alone decides the path.
            EXPECT_EQ(evaluateValues(*function, {{3}, {bits(inside)}}).state.x87Flags, 0);
            EXPECT_EQ(evaluateValues(*function, {{3}, {bits(outside)}}).state.x87Flags, inexactFlag);
        }
    }
}

TEST(NearZero, OnlyTheFastPathRoundsInTheCallersMode) {
    for (const Export* function : exportsMatching("(Expm1|Log1p)_32f")) {
        const auto ofThree = [&](double neighbour, SseMode mode) {
            return evaluateValues(*function, {{3}, {neighbour}}, {.sse = mode}).results[0][0];
        };
        // With 4 beside it, 3 stays on the fast path and the two directed modes give adjacent
        // patterns. A 0 takes the whole block to the x87 unit, whose rounding the SSE mode does
        // not affect.
        EXPECT_EQ(ofThree(4, sseUp), ofThree(4, sseDown) + 1) << function->name;
        EXPECT_EQ(ofThree(0, sseUp), ofThree(0, sseDown)) << function->name;
    }
}

TEST(Expm1, EndsOfTheRange) {
    // For A26 and A50 in binary64, -709 is within the fast range and -709.5 beyond its edge near
    // -709.438, so both paths must give -1.
    expectCases("Expm1_", {{{inf}, {inf}},
                           {{-inf}, {-1}},
                           {{-100}, {-1}},
                           {{-709}, {-1}},
                           {{-709.5}, {-1}},
                           {{-largest}, {-1}, StatusOk, inexactFlag},
                           {{bits(0x42B17218, 0x40862E42FEFA39F0)}, {inf}, StatusResultOverflow},
                           {{largest}, {inf}, StatusResultOverflow}});
    expectCases("Expm1_32f", {{{bits(0x42B17217)}, {bits(0x7F7FFF84)}}});
    expectCases("Expm1_64f", {{{709.5}, {about(1.35498631931463283e308)}},
                              {{bits(0x40862E42FEFA39EF)}, {about(1.7976931348622732e308)}}});

    // Rounding up, the scale reaches 2^1024 sooner, and rounding down 2^-1024.
    expectCases("Expm1_64f", {{{709.432}, {about(1.26591016037355508e308)}}}, under(sseUp));
    expectCases("Expm1_64f", {{{-709.437}, {-1}}}, under(sseDown));
}

// A block with an element out of the fast range goes whole to the x87 unit, and its steps are not counted in SSE first.
// The last one is the tail, filled up with copies of its first element.
TEST(Expm1, ABlockOutOfRangeRaisesNoSseFlag) {
    for (const Export* function : exportsMatching("Expm1_64f_A(26|50)")) {
        // 0.1 is below the lower edge near 0.3 and 0.5 is above it. The lists vary which places
        // are out of range.
        for (const std::vector<std::vector<Value>>& x : {std::vector<std::vector<Value>>{{0.5}, {0.1}, {0.1}, {0.1}},
                                                         {{0.1}, {0.1}, {0.5}, {0.5}},
                                                         {{0.1}, {0.5}, {0.5}}}) {
            EXPECT_EQ(evaluateValues(*function, x).state.sse & inexactFlag, 0) << function->name;
        }
    }
}

TEST(Log1p, EndsOfTheDomain) {
    expectCases("Log1p_", {{{inf}, {inf}},
                           {{bits(0xBF7FFFFF, 0xBFEFFFFFFFFFFFFF)}, {about(-16.635532333, -36.7368005696771014)}},
                           {{-1}, {-inf}, StatusPole},
                           {{bits(0xBF800001, 0xBFF0000000000001)}, {defaultNaN}, StatusOutOfDomain},
                           {{-inf}, {defaultNaN}, StatusOutOfDomain}});
}

// The tail is filled up with copies of its first element, which must not be reported again.
TEST(Log1p, TheLastWarningWins) {
    for (const Export* log1p : exportsMatching("Log1p_")) {
        // If the copy of -1 filling the place after 5 were reported, it would come last and turn
        // this status into StatusPole.
        EXPECT_EQ(evaluateValues(*log1p, {{-1}, {-2}, {5}}).status, StatusOutOfDomain) << log1p->name;
        EXPECT_EQ(evaluateValues(*log1p, {{-2}, {-1}, {5}}).status, StatusPole) << log1p->name;
    }
}

}  // namespace
}  // namespace qvx::test
