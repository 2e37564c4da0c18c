/*
 * Checks the complex exponential, logarithm and square root. Most tables go through
 * expectWithConjugates, which runs each case a second time with both imaginary parts negated, so a
 * single row covers both sides of the real axis. The other tests read the floating-point state
 * left by a lone element: x87 flags tell vector and scalar routes apart, and SSE flags show
 * underflow. The last test compares whole arrays with their elements evaluated one at a time.
 */
#include <numbers>

#include "harness/cases.h"

namespace qvx::test {
namespace {

constexpr double pi = std::numbers::pi;
constexpr FpState flushing{.sse = 0u | sseNearest | flushToZero};

// All three functions take the conjugate of the argument to the conjugate of the result. For a zero imaginary part,
// that is the other side of the cut.
void expectWithConjugates(const std::string& pattern, std::vector<Case> cases, const Conditions& conditions = {}) {
    expectCases(pattern, cases, conditions);
    // The vector is a copy made for this call, so it can be negated in place. Cases that expect a
    // NaN of definite sign in the imaginary part are given to expectCases directly, since negation
    // would bring its sign into question.
    for (Case& c : cases) {
        c.arguments[1] = -c.arguments[1];
        c.results[1] = -c.results[1];
    }
    expectCases(pattern, cases, conditions);
}

// There is just one element, so the flags in the returned state belong to it alone.
FpState stateAfter(const char* name, Value re, Value im) { return evaluateValues(exportNamed(name), {{re, im}}).state; }

TEST(ComplexExp, SpecialValues) {
    // A zero y keeps the imaginary part a zero even where the exponential is infinite, so inf * 0
    // must not come through as a NaN. Where the exponential vanishes the zeros still carry the
    // signs of cosine and sine: (-inf, 4) gives (-0, -0).
    expectWithConjugates("Exp_..fc", {{{0, 0}, {1, 0}},
                                      {{-0.0, 0}, {1, 0}},
                                      {{1, 0}, {about(std::numbers::e), 0}},
                                      {{0, leastSubnormal}, {1, leastSubnormal}},
                                      {{largest, 0}, {inf, 0}},
                                      {{3000, 2}, {-inf, inf}, StatusOk, overflowFlag},
                                      {{-3000, 2}, {-0.0, 0}, StatusOk, underflowFlag},
                                      {{inf, 0}, {inf, 0}},
                                      {{-inf, 0}, {0, 0}},
                                      {{inf, 4}, {-inf, -inf}},
                                      {{-inf, 4}, {-0.0, -0.0}},
                                      {{inf, inf}, {inf, anyNaN}},
                                      {{-inf, inf}, {0, 0}},
                                      {{1, inf}, {anyNaN, anyNaN}, StatusOk, invalidFlag},
                                      {{0, quietNaN}, {anyNaN, anyNaN}},
                                      {{inf, quietNaN}, {inf, anyNaN}},
                                      {{signallingNaN, 0}, {quietNaN, 0}},
                                      {{quietNaN, 1}, {anyNaN, anyNaN}}});
    // The zeros stay positive although the NaN is negative.
    expectCases("Exp_..fc", {{{-inf, negativeQuietNaN}, {0, 0}}});
    expectCases("Exp_64fc", {{{-inf, signallingNaN}, {0, 0}, StatusOk, invalidFlag}}, {Route::Alone});
}

TEST(ComplexExp, ResultsBeyondTheNormalNumbers) {
    // e^-100 is about 3.72e-44, or 26.5 units of the least subnormal. Times cos 1 and sin 1 that
    // is 14.3 and 22.3, hence bits 14 and 22.
    expectWithConjugates("Exp_32fc", {{{100, 0}, {inf, 0}},
                                      {{-88, 1}, {bits(0x239F19), bits(0x377A27)}},
                                      {{-100, 1}, {bits(14), bits(22)}},
                                      {{-200, 1}, {0, 0}}});
    expectWithConjugates("Exp_64fc", {{{-500, 1e-300}, {about(7.1245764067412855e-218), 0}},
                                      {{-740, 1}, {bits(46), bits(71)}, StatusOk, underflowFlag}});
}

TEST(ComplexExp, FlushToZeroReachesOnlyTheLanes) {
    // The first element is inside the vector range and its subnormal parts are flushed. The
    // imaginary part 10001 is past the limit of 512, so the second element takes the scalar route
    // and keeps them.
    expectCases("Exp_32fc_A24", {{{-100, 1}, {0, 0}}, {{-100, 10001}, {-bits(7), -bits(26)}}}, {.caller = flushing});
    // For this class -100 is already below the real limit of about -87.34, so the same argument
    // goes the scalar way and survives the flushing.
    expectCases("Exp_32fc_A21", {{{-100, 1}, {bits(14), bits(22)}, StatusOk, underflowFlag}}, {.caller = flushing});
}

TEST(ComplexLn, SpecialValues) {
    // The signs of zeros choose the angle: (0, 0) gives 0 and (-0, 0) gives pi, both with the real
    // part -inf. For the least subnormal the real part is ln 2^-149 = -103.28 in binary32 and ln
    // 2^-1074 = -744.44 in binary64.
    expectWithConjugates("Ln_..fc", {{{1, 0}, {0, 0}},
                                     {{-1, 0}, {0, pi}},
                                     {{2, 0}, {std::numbers::ln2, 0}},
                                     {{0, 1}, {0, pi / 2}},
                                     {{-0.0, 1}, {0, pi / 2}},
                                     {{-leastSubnormal, 0}, {number(-103.27892990343185, -744.44007192138126), pi}},
                                     {{1, leastSubnormal}, {0, leastSubnormal}},
                                     {{-1, leastSubnormal}, {0, pi}},
                                     {{leastSubnormal, 1}, {0, pi / 2}},
                                     {{0, 0}, {-inf, 0}, StatusOk, divideByZeroFlag},
                                     {{-0.0, 0}, {-inf, pi}, StatusOk, divideByZeroFlag},
                                     {{inf, 1}, {inf, 0}},
                                     {{-inf, 1}, {inf, pi}},
                                     {{1, inf}, {inf, pi / 2}},
                                     {{inf, inf}, {inf, pi / 4}},
                                     {{-inf, inf}, {inf, 3 * pi / 4}}});
    expectCases("Ln_..fc", {{{quietNaN, -inf}, {inf, quietNaN}},
                            {{-inf, quietNaN}, {inf, quietNaN}},
                            {{signallingNaN, 1}, {quietNaN, quietNaN}, StatusOk, invalidFlag},
                            {{0, signallingNaN}, {quietNaN, quietNaN}, StatusOk, invalidFlag}});
}

TEST(ComplexLn, KeepsTheRealPartAccurateNextToTheUnitCircle) {
    // |z|^2 - 1 is about 2^-122.
    const Value larger = bits(0x3FEFFFFFFFFFD5C0);
    const Value smaller = bits(0x3EB9FFFFFFFFF76B);
    // The real part is half of |z|^2 - 1, here about 1.15 * 2^-123. Squares rounded to 53 bits
    // have errors near 2^-54 and would leave nothing of it.
    expectCases("Ln_64fc", {{{larger, smaller}, {bits(0x384269AE40000000), about(1.5497207641603113e-6)}},
                            {{smaller, larger}, {bits(0x384269AE40000000), about(pi / 2 - 1.5497207641603113e-6)}}});
    // In binary32 the parts are 0.6 + 2.38e-8 and 0.8 + 1.19e-8. So |z|^2 - 1 is 4.77e-8, and its
    // half is the expected real part; an exact 0.6 and 0.8 would give 0.
    expectCases("Ln_32fc", {{{0.6, 0.8}, {about(2.384185769699343e-8), about(0.92729520608068356)}}});
}

// Each lone element, or block of its copies, leaves only the flags of the formula's own arithmetic in SSE. In binary32
// an infinite or NaN part counts as +0 in the squares of the modulus. In binary64 the quotient of the arc tangent is
// formed even where one part is negligible beside the other, and its rounding shows.
TEST(ComplexLn, TheSseFlagsOfTheArgumentsThatThePathsSetApart) {
    expectCases("Ln_32fc_A[12]1",
                {{.arguments = {1, inf}, .results = {inf, pi / 2}, .sseAbsent = inexactFlag},
                 {.arguments = {1, quietNaN}, .results = {quietNaN, quietNaN}, .sseAbsent = inexactFlag}},
                amongCopies());
    expectCases("Ln_64fc",
                {{.arguments = {1, 0x1p-120}, .results = {about(0x1p-241), 0x1p-120}, .sseFlags = inexactFlag},
                 {.arguments = {0x1p65, 1}, .results = {about(45.054566736396445), 0x1p-65}, .sseFlags = inexactFlag}},
                amongCopies());
}

TEST(ComplexLn, DenormalsAreZeroMakesASubnormalPartAZero) {
    // The subnormal keeps its sign when it is read as zero: the conjugate of the second case must
    // still give -pi.
    expectWithConjugates("Ln_..fc", {{{1, leastSubnormal}, {0, 0}}, {{-1, leastSubnormal}, {0, pi}}},
                         under(0u | sseNearest | denormalsAreZero));
}

TEST(ComplexSqrt, SpecialValues) {
    // A zero y of either sign puts the root of a negative number on the imaginary axis, on the
    // side of that sign. An infinite y makes both parts infinite, even beside a NaN.
    expectWithConjugates("Sqrt_..fc", {{{0, 0}, {0, 0}},
                                       {{-0.0, 0}, {0, 0}},
                                       {{4, 0}, {about(2), 0}},
                                       {{-4, 0}, {0, about(2)}},
                                       {{-0.0, 2}, {about(1), about(1)}},
                                       {{-leastSubnormal, 0}, {0, number(3.7433921305746438e-23, 0x1p-537)}},
                                       {{inf, 2}, {inf, 0}},
                                       {{-inf, 2}, {0, inf}},
                                       {{-inf, 0}, {0, inf}},
                                       {{2, inf}, {inf, inf}},
                                       {{-inf, inf}, {inf, inf}},
                                       {{quietNaN, inf}, {inf, inf}}});
    expectCases("Sqrt_..fc", {{{inf, negativeQuietNaN}, {inf, negativeQuietNaN}},
                              {{-inf, negativeQuietNaN}, {negativeQuietNaN, inf}},
                              {{signallingNaN, -2}, {quietNaN, quietNaN}, StatusOk, invalidFlag},
                              {{0, signallingNaN}, {quietNaN, quietNaN}, StatusOk, invalidFlag}});
    expectCases("Sqrt_64fc", {{{quietNaN, defaultNaN}, {quietNaN, defaultNaN}}});
}

TEST(ComplexSqrt, ExactRootsAreExactInTheHighestClasses) {
    expectWithConjugates("Sqrt_(32fc_A24|64fc)", {{{3, 4}, {2, 1}}, {{-3, 4}, {1, 2}}, {{0, 2}, {1, 1}}});
    // For large x > 0 the imaginary part is y / (2 sqrt x): 2^-530 / 2^501 = 2^-1031, a subnormal
    // that must come out exactly. For x < 0 the parts change roles, and the last case is 3 + 4i
    // scaled by 2^-1074.
    expectWithConjugates("Sqrt_64fc", {{{0x1p1000, 0x1p-530}, {0x1p500, 0x1p-1031}},
                                       {{-0x1p1000, 0x1p-400}, {0x1p-901, 0x1p500}},
                                       {{0x3p-1074, 0x4p-1074}, {0x2p-537, 0x1p-537}}});
}

TEST(ComplexSqrt, FlushToZeroDoesNotSpoilLargeArguments) {
    expectCases(
        "Sqrt_64fc",
        {{{1e308, 1}, {about(1e154), about(5e-155)}}, {{119 * 0x1p504, 120 * 0x1p504}, {12 * 0x1p252, 5 * 0x1p252}}},
        {.caller = flushing});
}

TEST(ComplexExpLnSqrt, SubnormalPartsInBinary64RaiseTheSseUnderflowFlagEvenIfExact) {
    // Arithmetic with the exception masked raises underflow only for a result that is also
    // inexact. 2^-1030 is exact, so the flag has to come from a deliberate step; 2^-1022, the
    // least normal number, must not set it.
    EXPECT_TRUE(stateAfter("Ln_64fc", 1, 0x1p-1030).sse & underflowFlag);
    EXPECT_FALSE(stateAfter("Ln_64fc", 1, 0x1p-1022).sse & underflowFlag);
    EXPECT_TRUE(stateAfter("Sqrt_64fc", 0x1p1000, 0x1p-530).sse & underflowFlag);
    EXPECT_FALSE(stateAfter("Sqrt_64fc", 0x1p1000, 0x1p-400).sse & underflowFlag);
}

// Only the scalar kernels compute on the x87 unit, so its inexact flag tells which way an element went.
TEST(ComplexExpLnSqrt, EndsOfTheFastRanges) {
    // Each row has two values, mostly neighbours, on either side of one limit: inside must take
    // the vector route, outside the scalar one. The two switches leave out a part of the argument
    // to which the limit does not apply.
    struct Edge {
        const char* name;
        Value inside;
        Value outside;
        bool ofRealPart = true;
        bool ofImaginaryPart = true;
    };
    const Edge edges[] = {
        {.name = "Exp_32fc_A21", .inside = bits(0x42AEAC50), .outside = bits(0x42AEAC51), .ofImaginaryPart = false},
        {.name = "Exp_32fc_A21", .inside = 10000, .outside = bits(0x461C4001), .ofRealPart = false},
        {"Exp_32fc_A24", bits(0x43FFFFFF), 512},
        {"Exp_64fc", bits(0x407FFFFFFFFFFFFF), 512},
        {"Ln_32fc_A21", leastSubnormal, 0},
        {"Ln_32fc_A24", bits(0x01000001), 0x1p-125},
        {"Ln_32fc_A24", bits(0x7CFFFFFF), 0x1p123},
        {"Sqrt_32fc_A21", 0, leastSubnormal},
        {"Sqrt_32fc_A21", bits(0x00800001), leastNormal},
        {"Sqrt_32fc_A21", bits(0x7EFFFFFF), 0x1p127},
        {"Sqrt_32fc_A24", bits(0x00800001), leastNormal},
        {"Sqrt_32fc_A24", largest, 0}};
    for (const Edge& edge : edges) {
        // Several rows share a name, so the trace adds the index of the row.
        SCOPED_TRACE(testing::Message() << edge.name << ", edge " << &edge - edges);
        const auto isScalar = [&](Value re, Value im) {
            return (stateAfter(edge.name, re, im).x87Flags & inexactFlag) != 0;
        };
        if (edge.ofRealPart) {
            // The real part is tried with a minus and the imaginary part with a plus. The other
            // part is 3, which lies within the ranges and keeps the results inexact, as the flag
            // test needs.
            EXPECT_FALSE(isScalar(-edge.inside, 3));
            EXPECT_TRUE(isScalar(-edge.outside, 3));
        }
        if (edge.ofImaginaryPart) {
            EXPECT_FALSE(isScalar(3, edge.inside));
            EXPECT_TRUE(isScalar(3, edge.outside));
        }
    }
}

TEST(ComplexExpLnSqrt, AResultDependsOnNeitherItsPlaceNorItsNeighbours) {
    for (const Export* function : exportsMatching("(Exp|Ln|Sqrt)_..fc_A(2[14]|53)")) {
        Random random;
        // 503 is 4 * 125 + 3, so the array also ends in an incomplete group of four or of two.
        const auto elements = function->drawHostile(random, 503, 4);
        const auto together = evaluate(*function, elements).results;
        for (size_t i = 0; i < elements.size(); ++i) {
            // The results are compared as stored, so even the sign or payload of a NaN may not
            // depend on the neighbours. The assertion stops at the first difference, and the
            // message prints its argument.
            ASSERT_EQ(evaluate(*function, {elements[i]}).results[0], together[i])
                << function->name << " of " << describe(function->precision, elements[i].data(), 2);
        }
    }
}

}  // namespace
}  // namespace qvx::test
