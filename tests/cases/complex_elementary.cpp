/*
 * Checks the complex hyperbolic, circular and inverse functions, log10 and pow, mostly through
 * tables of one argument and its expected parts, real before imaginary. The tables fix the signs
 * of zeros, the sides of branch cuts, which NaN comes through, and the x87 flags. Further tests
 * set the floating-point state of the caller or run blocks of copies, to see which parts of an
 * argument are loaded and whether the SSE register is preserved. The circular functions get short
 * tables, since their values follow from the hyperbolic ones by a quarter turn.
 */
#include <numbers>

#include "harness/cases.h"

namespace qvx::test {
namespace {

using std::numbers::pi;
// These values serve several functions. For instance, arcosh 2 is the size of the imaginary part
// of acos 2 and of the real part of asinh 2i, and artanh 1/2 is also the real part of atanh 2.
constexpr double acosh2 = 1.31695789692481671;
constexpr double asinh2 = 1.44363547517881034;
constexpr double atanhHalf = 0.549306144334054846;
constexpr double sin2 = 0.909297426825681695;
constexpr double cos2 = -0.416146836547142387;
constexpr double tan1 = 1.55740772465490223;
// A result that is both tiny and rounded raises the two flags together.
constexpr unsigned underflowFlags = underflowFlag | inexactFlag;

// Its payload is larger than that of quietNaN.
const Value otherNaN = bits(0x7FC00002, 0x7FF8000000000002);

TEST(ComplexElementary, Cosh) {
    // The parts are cosh x cos y and sinh x sin y, and overflow keeps the signs of both factors:
    // at y = 2 the cosine is negative and the sine positive, so x = 1000 gives (-inf, inf). At x =
    // 3000 even the sine of the least subnormal is large enough, as e^3000 is about 2^4328. A zero
    // x or y keeps the imaginary part a zero even beside a NaN.
    expectCases("Cosh_..fc", {{{0, 0}, {1, 0}},
                              {{-0.0, 0}, {1, -0.0}},
                              {{-inf, -0.0}, {inf, 0}},
                              {{negativeSignallingNaN, -0.0}, {negativeQuietNaN, -0.0}, StatusOk, invalidFlag},
                              {{-0.0, 2}, {cos2, -0.0}, StatusOk, inexactFlag},
                              {{1000, 2}, {-inf, inf}, StatusOk, overflowFlag},
                              {{-3000, 2}, {-inf, -inf}, StatusOk, overflowFlag},
                              {{3000, -leastSubnormal}, {inf, -inf}},
                              {{-inf, 0.5}, {inf, -inf}},
                              {{inf, 2}, {-inf, inf}},
                              {{quietNaN, -2}, {quietNaN, quietNaN}},
                              {{0, inf}, {defaultNaN, 0}, StatusOk, invalidFlag},
                              {{-0.0, inf}, {defaultNaN, -0.0}},
                              {{0, quietNaN}, {quietNaN, -0.0}},
                              {{1, inf}, {defaultNaN, defaultNaN}},
                              {{-inf, inf}, {inf, defaultNaN}},
                              {{quietNaN, otherNaN}, {quietNaN, otherNaN}}});
}

TEST(ComplexElementary, Sinh) {
    // Here the cosine goes with sinh x and the sine with cosh x, so a zero x keeps the real part a
    // zero, even for an infinite y. At y = 4 both factors are negative, and x = inf gives (-inf,
    // -inf).
    expectCases("Sinh_..fc", {{{-0.0, -0.0}, {-0.0, -0.0}},
                              {{-inf, 0}, {-inf, 0}},
                              {{0, 2}, {-0.0, sin2}, StatusOk, inexactFlag},
                              {{-3000, 2}, {inf, inf}, StatusOk, overflowFlag},
                              {{-inf, 0.5}, {-inf, inf}},
                              {{inf, 4}, {-inf, -inf}},
                              {{quietNaN, -2}, {quietNaN, quietNaN}},
                              {{-0.0, inf}, {-0.0, defaultNaN}, StatusOk, invalidFlag},
                              {{5, inf}, {defaultNaN, defaultNaN}},
                              {{-inf, quietNaN}, {-inf, quietNaN}},
                              {{quietNaN, otherNaN}, {quietNaN, otherNaN}}});
}

TEST(ComplexElementary, AFactorMayOverflowWhereTheResultDoesNot) {
    // cosh 1000 is about 9.85e433, beyond binary64, but times the sine 4.94e-324 it is 4.87e110.
    // The factor must therefore not be rounded to binary64 before the multiplication.
    expectCases("Cosh_64fc", {{{1000, leastSubnormal}, {inf, about(4.8667222865000819e110)}}});
}

TEST(ComplexElementary, Tanh) {
    // For large |x| the imaginary part is about 2 sin 2y e^(-2|x|), so its sign is that of sin 2y:
    // at y = 2 that is sin 4 < 0, hence -0. It underflows at x = 600, whereas y = 0 gives an exact
    // zero and only the inexact flag. Where y is infinite the zero takes the sign of y.
    expectCases("Tanh_..fc", {{{-0.0, -0.0}, {-0.0, -0.0}},
                              {{0, 1}, {0, tan1}},
                              {{0, inf}, {defaultNaN, defaultNaN}, StatusOk, invalidFlag},
                              {{1, quietNaN}, {quietNaN, quietNaN}},
                              {{600, 2}, {1, -0.0}, StatusOk, underflowFlags},
                              {{-600, -leastSubnormal}, {-1, -0.0}, StatusOk, underflowFlags},
                              {{600, 0}, {1, 0}, StatusOk, inexactFlag},
                              {{inf, 2}, {1, -0.0}},
                              {{-inf, -0.5}, {-1, -0.0}},
                              {{inf, -inf}, {1, -0.0}},
                              {{inf, negativeQuietNaN}, {1, 0}},
                              {{quietNaN, -0.0}, {quietNaN, -0.0}},
                              {{quietNaN, inf}, {quietNaN, quietNaN}},
                              {{quietNaN, otherNaN}, {quietNaN, otherNaN}}});
    // 2 sin 2 e^-710 is 8.14e-309, a subnormal: the imaginary part must fade out gradually and not
    // jump to zero once x is large.
    expectCases("Tanh_64fc", {{{355, 1}, {1, about(8.14055109348327676e-309)}, StatusOk, underflowFlags}});
}

TEST(ComplexElementary, Acos) {
    // The imaginary part has the sign opposite to that of y, zeros included. On the cuts, where
    // |x| > 1, the sign of a zero y thus picks the side: (2, -0) gives +arcosh 2 and (-2, +0)
    // gives -arcosh 2.
    expectCases("Acos_..fc", {{{0, 0}, {pi / 2, -0.0}, StatusOk, inexactFlag},
                              {{-0.0, -2}, {pi / 2, asinh2}},
                              {{1, 0}, {0, -0.0}},
                              {{-0.5, -0.0}, {about(2 * pi / 3), 0}},
                              {{2, -0.0}, {0, acosh2}},
                              {{-2, 0}, {pi, -acosh2}, StatusOk, inexactFlag},
                              {{3, inf}, {pi / 2, -inf}},
                              {{inf, 3}, {0, -inf}},
                              {{-inf, -3}, {pi, inf}},
                              {{inf, -inf}, {pi / 4, inf}},
                              {{-inf, inf}, {3 * pi / 4, -inf}},
                              {{0, quietNaN}, {pi / 2, quietNaN}},
                              {{3, signallingNaN}, {quietNaN, quietNaN}},
                              {{-inf, quietNaN}, {quietNaN, inf}},
                              {{quietNaN, inf}, {quietNaN, -inf}},
                              {{quietNaN, otherNaN}, {quietNaN, otherNaN}}});
}

TEST(ComplexElementary, Acosh) {
    // The real part is not negative, and the imaginary part takes the sign of y, so (-2, 0) and
    // (-2, -0) give pi and -pi. Unlike Acos, which keeps pi / 2 for (0, NaN), this function
    // returns two NaNs there.
    expectCases("Acosh_..fc", {{{0, -0.0}, {0, -pi / 2}},
                               {{0, 2}, {asinh2, pi / 2}},
                               {{2, -0.0}, {acosh2, -0.0}},
                               {{-2, 0}, {acosh2, pi}},
                               {{-2, -0.0}, {acosh2, -pi}},
                               {{inf, -3}, {inf, -0.0}},
                               {{-inf, -inf}, {inf, -3 * pi / 4}, StatusOk, inexactFlag},
                               {{0, quietNaN}, {quietNaN, quietNaN}},
                               {{-inf, quietNaN}, {inf, quietNaN}},
                               {{quietNaN, -inf}, {inf, quietNaN}}});
}

TEST(ComplexElementary, Asinh) {
    // The cuts run along the imaginary axis beyond i and -i, so here the sign of a zero x picks
    // the side: (-0, 2) gives -arcosh 2. Between them, at (-0, 0.5), the real part stays a zero
    // and the imaginary part is asin 0.5 = pi / 6.
    expectCases("Asinh_..fc", {{{-0.0, 0}, {-0.0, 0}},
                               {{2, -0.0}, {asinh2, -0.0}},
                               {{quietNaN, -0.0}, {quietNaN, -0.0}},
                               {{-0.0, 0.5}, {-0.0, about(pi / 6)}},
                               {{-0.0, 1}, {-0.0, pi / 2}, StatusOk, inexactFlag},
                               {{-0.0, 2}, {-acosh2, pi / 2}},
                               {{0, -2}, {acosh2, -pi / 2}},
                               {{-1, -inf}, {-inf, -pi / 2}},
                               {{inf, -3}, {inf, -0.0}},
                               {{-inf, inf}, {-inf, pi / 4}},
                               {{0, quietNaN}, {quietNaN, quietNaN}},
                               {{-inf, quietNaN}, {-inf, quietNaN}},
                               {{quietNaN, -inf}, {inf, quietNaN}}});
}

TEST(ComplexElementary, Atanh) {
    // At the pole -1 the result is infinite and the divide-by-zero flag is raised. Beyond it the
    // real part is artanh(1 / x), and the sign of a zero y chooses between pi / 2 and -pi / 2.
    // Beside an infinite y the real part is a zero that takes the sign of x, but not the sign of a
    // NaN.
    expectCases("Atanh_..fc", {{{-0.0, -0.0}, {-0.0, -0.0}},
                               {{-0.0, 1}, {-0.0, pi / 4}},
                               {{0.5, -0.0}, {atanhHalf, -0.0}},
                               {{-1, 0}, {-inf, 0}, StatusOk, divideByZeroFlag},
                               {{2, 0}, {atanhHalf, pi / 2}},
                               {{2, -0.0}, {atanhHalf, -pi / 2}},
                               {{-inf, -1}, {-0.0, -pi / 2}, StatusOk, inexactFlag},
                               {{-3, inf}, {-0.0, pi / 2}},
                               {{negativeQuietNaN, -inf}, {0, -pi / 2}},
                               {{-0.0, quietNaN}, {-0.0, quietNaN}},
                               {{-inf, quietNaN}, {-0.0, quietNaN}},
                               {{quietNaN, 0}, {quietNaN, quietNaN}},
                               {{quietNaN, otherNaN}, {quietNaN, otherNaN}}});
}

// The quarter turn changes the signs of zeros and infinities, and never that of a NaN.
TEST(ComplexElementary, CircularTwins) {
    // cos z is cosh iz, and iz has the parts (-y, x). So (0, 0) becomes (-0, 0), for which Cosh
    // gives the imaginary part -0.
    expectCases("Cos_..fc", {{{0, 0}, {1, -0.0}}, {{0, -0.0}, {1, 0}}, {{2, quietNaN}, {quietNaN, quietNaN}}});
    // sin z is -i sinh iz, which moves the imaginary part of sinh to the front and the negated
    // real part behind it. For (inf, 0), sinh of (-0, inf) is (-0, NaN), and the result is (NaN,
    // 0).
    expectCases("Sin_..fc", {{{0, -0.0}, {0, -0.0}}, {{inf, 0}, {defaultNaN, 0}}, {{0, quietNaN}, {0, quietNaN}}});
    expectCases("Tan_..fc", {{{1, 0}, {tan1, 0}}, {{0, inf}, {0, 1}}, {{2, 600}, {-0.0, 1}}});
    expectCases("Asin_..fc", {{{2, -0.0}, {pi / 2, -acosh2}}, {{inf, quietNaN}, {quietNaN, -inf}}});
    expectCases("Atan_..fc",
                {{{0, 2}, {pi / 2, atanhHalf}}, {{-0.0, 2}, {-pi / 2, atanhHalf}}, {{quietNaN, 0}, {quietNaN, 0}}});
}

TEST(ComplexElementary, Log10) {
    constexpr double straight = 1.36437635384184135;  // pi log10 e
    // The imaginary part is the angle times log10 e, so the expected values are fractions of
    // straight. Two NaNs meet in the arithmetic here and the one with the larger payload fills
    // both parts, where the hyperbolic tables above keep each NaN in its own part.
    expectCases("Log10_..fc", {{{10, -0.0}, {1, -0.0}},
                               {{-1, 0}, {0, straight}},
                               {{-1, -0.0}, {0, -straight}},
                               {{0, -0.0}, {-inf, -0.0}, StatusOk, divideByZeroFlag},
                               {{-0.0, -0.0}, {-inf, -straight}, StatusOk, divideByZeroFlag},
                               {{inf, -1}, {inf, -0.0}},
                               {{-inf, 1}, {inf, straight}},
                               {{-1, -inf}, {inf, -straight / 2}},
                               {{inf, inf}, {inf, straight / 4}},
                               {{-inf, inf}, {inf, 1.02328226538138101}},
                               {{quietNaN, -inf}, {inf, quietNaN}},
                               {{-inf, quietNaN}, {inf, quietNaN}},
                               {{quietNaN, otherNaN}, {otherNaN, otherNaN}}});
}

// Beside an infinite or NaN part, the other part enters the result only where the special values name it. A subnormal
// one then raises the x87 denormal flag as it is loaded, and elsewhere it is never loaded.
TEST(ComplexElementary, APartBesideASpecialOneIsReadOnlyWhereTheFormulaNamesIt) {
    constexpr double rightAngle = 0.6821881769209207;  // pi/2 log10 e
    // A flag in the fourth place has to be raised, one under x87Absent must not be. Beside an
    // infinity the subnormal part takes part in forming the angle and is loaded; beside a NaN it
    // is not.
    expectCases("Log10_64fc",
                {{.arguments = {leastSubnormal, quietNaN}, .results = {quietNaN, quietNaN}, .x87Absent = denormalFlag},
                 {{inf, leastSubnormal}, {inf, 0}, StatusOk, denormalFlag},
                 {{leastSubnormal, -inf}, {inf, -rightAngle}, StatusOk, denormalFlag}},
                amongCopies());
    expectCases("(Acos|Acosh|Asinh|Atanh|Atan|Tanh|Tan)_64fc",
                {{.arguments = {leastSubnormal, signallingNaN}, .results = {anyNaN, anyNaN}, .x87Absent = denormalFlag},
                 {.arguments = {quietNaN, leastSubnormal}, .results = {anyNaN, anyNaN}, .x87Absent = denormalFlag}},
                amongCopies());
    expectCases(
        "Powx?_64fc",
        {{.arguments = {leastSubnormal, quietNaN, 1, 0}, .results = {anyNaN, anyNaN}, .x87Absent = denormalFlag}},
        amongCopies());
}

// A subnormal part of a result is stored from SSE, never loaded onto the x87 unit on its way.
TEST(ComplexElementary, ASubnormalResultRaisesNoX87DenormalFlag) {
    // The imaginary part is -2 divided by almost 2^1024, which is -2^-1023, half the least normal
    // number.
    expectCases("Ln_64fc", {{.arguments = {largest, -2},
                             .results = {bits(0x40862E42FEFA39EF), bits(0x8008000000000000)},
                             .x87Absent = denormalFlag}});
}

// Here |z|^2 - 1 is 2^-122, far below the rounding errors of the two squares.
TEST(ComplexElementary, Log10KeepsItsAccuracyBesideTheUnitCircle) {
    const Value larger = bits(0x3FEFFFFFFFFFD5C0);
    const Value smaller = bits(0x3EB9FFFFFFFFF76B);
    // Swapping the parts leaves the modulus alone, so the real part has to agree to the last bit.
    // The imaginary part moves from near 0 to near a right angle times log10 e, 0.68219.
    expectCases("Log10_64fc", {{{larger, smaller}, {bits(0x382FFC80838F034B), about(6.73035176365713921e-7)}},
                               {{smaller, larger}, {bits(0x382FFC80838F034B), about(0.682187503885744308)}}});
}

TEST(ComplexElementary, PowHasNoSpecialCasesOfItsOwn) {
    // The results are those of exp(w ln z) carried through. For a zero base ln z is -inf, so with
    // w = 2 the exponent is (-inf, NaN), whose exponential is (0, 0); w = -2 gives (inf, NaN), and
    // w = 0 multiplies 0 by infinity. The square root of -1 has the real part 6.1e-17, the cosine
    // of pi / 2 as rounded to binary64. For 2i to the power 5001.5 the angle is 1250.375 turns,
    // which lies in the second quadrant, hence (-inf, inf).
    expectCases("Powx?_..fc", {{{1, 0, 3, 4}, {1, 0}},
                               {{3, 4, 0, 0}, {1, 0}},
                               {{-1, 0, 0.5, 0}, {about(6.123233995736766e-17), 1}},
                               {{-1, -0.0, 0.5, 0}, {about(6.123233995736766e-17), -1}},
                               {{0, 0, 0, 0}, {defaultNaN, defaultNaN}, StatusOk, invalidFlag | divideByZeroFlag},
                               {{0, 0, 2, 0}, {0, 0}},
                               {{0, 0, -2, 0}, {inf, defaultNaN}},
                               {{inf, 0, 2, 0}, {inf, defaultNaN}},
                               {{2, 0, 5000, 0}, {inf, 0}, StatusOk, overflowFlag},
                               {{0, 2, 5001.5, 0}, {-inf, inf}, StatusOk, overflowFlag},
                               {{0, 2, -5001.5, 0}, {-0.0, -0.0}, StatusOk, underflowFlags},
                               {{1, 0, quietNaN, 0}, {quietNaN, quietNaN}}});
}

// The result is exact, so only the signal can raise the flag. The SSE modes would turn the argument into zero.
TEST(ComplexElementary, SubnormalPartsSurviveAnySseModeAndRaiseUnderflow) {
    // These functions behave like z itself near zero, so each must hand back its argument. The
    // cosines are left out because they are 1 there.
    expectCases("(A?(Sin|Tan|sin|tan)h?)_..fc",
                {{{leastSubnormal, 0}, {leastSubnormal, 0}, StatusOk, underflowFlags},
                 {{0, -leastSubnormal}, {0, -leastSubnormal}, StatusOk, underflowFlags}},
                under(sseUp | flushToZero | denormalsAreZero));
}

TEST(ComplexElementary, TheSseRegisterIsLeftAlone) {
    const FpState caller{.sse = sseTowardZero | flushToZero | denormalsAreZero};
    for (const Export* function : exportsMatching("(A?(Sin|Cos|Tan|sin|cos|tan)h?|Log10|Powx?)_..fc_A(24|53)")) {
        Random random(1);
        const auto arguments = function->drawHostile(random, 2000, 2);
        const Evaluation got = evaluate(*function, arguments, caller);
        // The whole register is compared, so besides the modes no new SSE flag may be left behind.
        // The next line checks that the caller's rounding and flushing modes did not reach the
        // results either.
        EXPECT_EQ(got.state.sse, caller.sse) << function->name;
        EXPECT_TRUE(got.results == evaluate(*function, arguments).results) << function->name;
    }
}

}  // namespace
}  // namespace qvx::test
