/*
 * Checks reciprocals, quotients, square and cube roots with their related powers, and Hypot.
 * Tables of special values go through expectCases. Other tests build arrays with evaluateValues to
 * see whether one special element changes the route, and so the last digits, of its neighbours.
 * The helpers ordinary and firstSeven supply those arrays and the results to compare. Further
 * cases repeat some arguments with subnormals read as zeros, where the roots are expected to
 * follow the caller's mode and Hypot is expected to keep its digits.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

using Elements = std::vector<std::vector<Value>>;

const Conditions subnormalsAreZeros = under(0u | sseNearest | denormalsAreZero);

// Arguments whose results are inexact in every family.
Elements ordinary(int count) {
    Elements elements;
    for (int i = 0; i < count; ++i) elements.push_back({1.1 + 0.73 * i});
    return elements;
}

TEST(Inv, SpecialValues) {
    // The reciprocal of the least subnormal overflows to infinity but is no pole, so no status
    // goes with it. At 2^-127 and 2^-1023 the argument is subnormal and the reciprocal still
    // finite, and the last row takes the same pairs in the other direction.
    expectCases("Inv_..f_", {{{0}, {inf}, StatusPole},
                             {{-0.0}, {-inf}, StatusPole},
                             {{-inf}, {-0.0}},
                             {{negativeSignallingNaN}, {negativeQuietNaN}},
                             {{-leastSubnormal}, {-inf}},
                             {{number(0x1p-127, 0x1p-1023)}, {about(0x1p127, 0x1p1023)}},
                             {{number(0x1p127, 0x1p1023)}, {number(0x1p-127, 0x1p-1023)}}});
    expectCases("Inv_32f_", {{{-0x1p126}, {-0x1p-126}}});
}

TEST(Inv, DividesEachElementWhenTheProductsOfItsBlockLeaveTheRange) {
    // In the last block the products are in range, and only the reciprocal of a pair's product is not.
    const std::vector<std::vector<double>> quads{{1e80, 1e80, 1e80, 1e80},
                                                 {1e-80, 1e-80, 1e-80, 1e-80},
                                                 {1e-160, 1e-160, 1e150, 1e150},
                                                 {1.1e154, 1.3e154, 1.7e-150, 1.9e-150}};
    for (const auto& quad : quads) {
        Elements x;
        // Each value is used for two adjacent elements, so four values fill eight elements.
        for (int i = 0; i < 8; ++i) x.push_back({quad[i / 2]});
        const auto results = evaluateValues(exportNamed("Inv_64f_A50"), x).results;
        // Equality with the quotient computed here demands a correctly rounded division, which a
        // reciprocal recovered from a shared product need not match.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(decode(Precision::Double, results[i][0]), 1 / quad[i / 2]) << quad[0];
    }
}

TEST(Div, SpecialValues) {
    // A zero divisor is reported as a pole whatever the dividend, even for 0 / 0, which yields a
    // NaN, and for an infinite dividend. An overflow such as largest / 0.25 gets no status.
    expectCases("Div_..f_", {{{-1, 0}, {-inf}, StatusPole},
                             {{0, -0.0}, {defaultNaN}, StatusPole, 0},
                             {{inf, -0.0}, {-inf}, StatusPole, 0},
                             {{-inf, 2}, {-inf}},
                             {{-0.0, 2}, {-0.0}},
                             {{1, -inf}, {-0.0}},
                             {{inf, inf}, {defaultNaN}},
                             {{signallingNaN, 2}, {quietNaN}},
                             {{2, negativeSignallingNaN}, {negativeQuietNaN}},
                             {{largest, 0.25}, {inf}},
                             {{leastSubnormal, leastSubnormal}, {1}}});
    // In binary32 a NaN dividend over zero gives no warning, while binary64 still reports the
    // pole.
    expectCases("Div_32f_", {{{signallingNaN, 0}, {quietNaN}}, {{0x1p126, 0x1p126}, {1}}});
    expectCases("Div_64f_", {{{signallingNaN, 0}, {quietNaN}, StatusPole, invalidFlag}});
}

TEST(Div, InBinary64RaisesOnlyTheFlagsOfItsOwnDivision) {
    const Export& div = exportNamed("Div_64f_A53");
    EXPECT_EQ(evaluateValues(div, {{1, 0}}).state.x87Flags, divideByZeroFlag);
    EXPECT_EQ(evaluateValues(div, {{0, 0}}).state.x87Flags, invalidFlag);
    // Infinity over zero is exact and raises nothing, though the call still reports a pole. The
    // binary32 export on the next line does raise the flag.
    EXPECT_EQ(evaluateValues(div, {{inf, 0}}).state.x87Flags, 0);
    EXPECT_EQ(evaluateValues(exportNamed("Div_32f_A24"), {{inf, 0}}).state.x87Flags, divideByZeroFlag);
}

TEST(Div, OutsideTheRangeOfTheEstimateFollowsTheX87Rounding) {
    // The reciprocal of 1.5 * 2^126 is subnormal although the quotient, 2/3, is ordinary. Rounded
    // to nearest it ends in B, and truncated by the changed x87 control word it ends in A.
    const Value divisor = 0x1.8p126;
    expectCases("Div_32f_A[12]1", {{{0x1p126, divisor}, {bits(0x3F2AAAAB)}}});
    expectCases("Div_32f_A[12]1", {{{0x1p126, divisor}, {bits(0x3F2AAAAA)}}}, {.caller = {.x87Control = 0x0E7F}});
}

TEST(Sqrt, SharesItsSpecialValuesWithPow3o2) {
    // The rule x * sqrt(x) would turn -0.0 into +0.0, so Pow3o2 needs care to keep the sign
    // expected here.
    expectCases("(Sqrt|Pow3o2)_..f_", {{{0}, {0}},
                                       {{-0.0}, {-0.0}},
                                       {{inf}, {inf}},
                                       {{negativeSignallingNaN}, {negativeQuietNaN}},
                                       {{-1}, {defaultNaN}, StatusOutOfDomain},
                                       {{-inf}, {defaultNaN}, StatusOutOfDomain},
                                       {{-leastSubnormal}, {defaultNaN}, StatusOutOfDomain}});
    expectCases("Sqrt_..f_", {{{leastSubnormal}, {about(3.7433921305746435e-23, 0x1p-537)}},
                              {{largest}, {about(1.8446743523953730e19, 1.3407807929942596e154)}}});
    // The least normal numbers, 2^-126 and 2^-1022, give 2^-189 and 2^-1533, both below the least
    // subnormal, so the result is zero. Neither this nor the overflow at the other end is
    // reported.
    expectCases("Pow3o2_", {{{leastSubnormal}, {0}}, {{leastNormal}, {0}}, {{largest}, {inf}}, {{4}, {about(8)}}});
}

TEST(InvSqrt, SpecialValues) {
    // A negative zero is a pole with a negative infinity, whereas any other negative argument here
    // is out of the domain.
    expectCases("InvSqrt_", {{{0}, {inf}, StatusPole},
                             {{-0.0}, {-inf}, StatusPole},
                             {{inf}, {0}},
                             {{negativeSignallingNaN}, {negativeQuietNaN}},
                             {{-1}, {defaultNaN}, StatusOutOfDomain},
                             {{-inf}, {defaultNaN}, StatusOutOfDomain},
                             {{-leastSubnormal}, {defaultNaN}, StatusOutOfDomain},
                             {{leastSubnormal}, {about(2.6713738906281536e22, 0x1p537)}},
                             {{largest}, {about(5.4210110239862425e-20, 7.458340731200208e-155)}}});
}

TEST(InvSqrt, ReportsInOrderExceptThatABlockOfA24HasItsPolesFirst) {
    for (const Export* invSqrt : exportsMatching("InvSqrt_")) {
        for (const int count : {3, 8}) {
            Elements x = ordinary(count);
            x[0] = {0};
            x[count - 1] = {-1};
            EXPECT_EQ(evaluateValues(*invSqrt, x).status, StatusOutOfDomain) << invSqrt->name;
            std::swap(x[0], x[count - 1]);
            // With -1 first and 0 last the pole should be the last report. A full block of A24
            // reports its poles before its domain errors, so the status is the other one. Three
            // elements form no block and keep their order.
            const bool polesFirst = invSqrt->name.ends_with("A24") && count == 8;
            const Evaluation got = evaluateValues(*invSqrt, x);
            EXPECT_EQ(got.status, polesFirst ? StatusOutOfDomain : StatusPole) << invSqrt->name;
            EXPECT_EQ(got.state.x87Flags, invalidFlag | divideByZeroFlag) << invSqrt->name;
        }
    }
}

TEST(CubeRoots, SpecialValues) {
    // In binary64 the exponent -1074 is divisible by 3, so the root of the least subnormal is the
    // exact power 2^-358.
    expectCases("Cbrt_", {{{0}, {0}},
                          {{-0.0}, {-0.0}},
                          {{-inf}, {-inf}},
                          {{-leastSubnormal}, {about(-1.1190346870425529e-15, -0x1p-358)}}});
    expectCases("InvCbrt_", {{{0}, {inf}, StatusPole},
                             {{-0.0}, {-inf}, StatusPole},
                             {{-inf}, {-0.0}},
                             {{-leastSubnormal}, {about(-8.936273482664381e14, -0x1p358)}}});
    // The square removes the sign, so even -0.0 gives +0.0.
    expectCases("Pow2o3_",
                {{{-0.0}, {0}}, {{-inf}, {inf}}, {{-leastSubnormal}, {about(1.2522386308044244e-30, 0x1p-716)}}});

    expectCases("Cbrt_|Pow2o3_|InvCbrt_(32f_A24|64f)", {{{negativeSignallingNaN}, {negativeQuietNaN}}});
    expectCases("InvCbrt_32f_A[12]1", {{{negativeSignallingNaN}, {negativeSignallingNaN}}});
}

TEST(CubeRoots, OfCubes) {
    expectCases("Cbrt_(32f_A24|64f)", {{{1}, {1}}, {{-8}, {-2}}});
    expectCases("Cbrt_(32f_A24|64f_A53)", {{{27}, {3}}});
    // This is the binary64 just below 3. Cases like it record the rounding of a family, so a
    // change in its constants or in the order of its operations can show here.
    expectCases("Cbrt_64f_A(26|50)", {{{27}, {2.9999999999999996}}});
    expectCases("InvCbrt_(32f_A2|64f)", {{{-8}, {-0.5}}, {{0.125}, {2}}, {{64}, {0.25}}});
    expectCases("InvCbrt_32f_A11", {{{1}, {0.9999786615371704}}});
    expectCases("InvCbrt_64f_", {{{27}, {0.3333333333333333}}});
    expectCases("Pow2o3_(32f_A24|64f_A5)", {{{-8}, {4}}, {{27}, {9}}});
    expectCases("Pow2o3_64f_A26", {{{8}, {4}}, {{27}, {8.999999999999998}}});
}

// The results for the first seven of eight ordinary elements, or with the eighth replaced.
std::vector<ResultBits> firstSeven(const Export& function, std::optional<Value> eighth = {}) {
    // Replacing only the eighth element leaves the first seven with the same arguments, so a
    // difference between two calls comes from the route.
    Elements x = ordinary(8);
    if (eighth) x[7] = {*eighth};
    auto results = evaluateValues(function, x).results;
    // The eighth result belongs to the replaced element and would differ anyway.
    results.pop_back();
    return results;
}

TEST(Roots, ASpecialElementLeavesItsNeighboursAsTheyWere) {
    // The exports left out of this pattern change the route of a whole block when one element is
    // special, which the next test covers.
    for (const Export* function :
         exportsMatching("(Inv_32f|Sqrt_..f|Pow3o2_..f|InvCbrt_..f|InvSqrt_64f)_|InvSqrt_32f_A[12]1|"
                         "(Cbrt|Pow2o3)_(32f_A24|64f)")) {
        EXPECT_EQ(firstSeven(*function, quietNaN), firstSeven(*function)) << function->name;
    }
}

TEST(Roots, OrGetsThemAMoreAccurateRoute) {
    // A zero in the block must bring the neighbours to exactly the digits that A24 gives without
    // one.
    for (const char* name : {"Cbrt_32f_A11", "Cbrt_32f_A21"}) {
        EXPECT_EQ(firstSeven(exportNamed(name), 0), firstSeven(exportNamed("Cbrt_32f_A24"))) << name;
    }
    const auto squares = firstSeven(exportNamed("Pow2o3_32f_A11"), 0);
    const auto roots = firstSeven(exportNamed("Cbrt_32f_A24"));
    const auto reciprocalRoots = firstSeven(exportNamed("InvSqrt_32f_A24"), 0);
    const auto reciprocals = firstSeven(exportNamed("Inv_64f_A50"), 0);
    for (int i = 0; i < 7; ++i) {
        const double x = ordinary(7)[i][0].number.wide;
        // The export receives the argument rounded to binary32, so the expected value must start
        // from that number and not from the wider one.
        const double single = decode(Precision::Single, encode(Precision::Single, x));
        // The expected square is formed from the binary32 root of A24 and then rounded, so it is
        // the square of a rounded root and not the rounded power of x.
        EXPECT_EQ(squares[i][0], encode(Precision::Single, std::pow(decode(Precision::Single, roots[i][0]), 2)));
        EXPECT_EQ(reciprocalRoots[i][0], encode(Precision::Single, 1 / std::sqrt(single)));
        EXPECT_EQ(reciprocals[i][0], encode(Precision::Double, 1 / x));
    }
}

TEST(Roots, TakeSubnormalsForZerosWhenTheCallerDoes) {
    expectCases("(Sqrt|Cbrt|Pow2o3|Pow3o2)_..f_", {{{leastSubnormal}, {0}}}, subnormalsAreZeros);
    // With the argument taken for zero, the reciprocal functions report a pole, which they do not
    // do for a subnormal in the default mode.
    expectCases("Inv(Sqrt|Cbrt)_", {{{leastSubnormal}, {inf}, StatusPole}}, subnormalsAreZeros);
    // Though it compares equal to zero, its sign is that of a negative number.
    expectCases("(Sqrt|Pow3o2)_..f_", {{{bits(0x807FFFFF, 0x800FFFFFFFFFFFFF)}, {defaultNaN}, StatusOutOfDomain}},
                subnormalsAreZeros);
    // A normal number, although its high word would be a subnormal binary32.
    expectCases("Sqrt_64f_", {{{0x1p-1020}, {about(0x1p-510)}}}, subnormalsAreZeros);
}

TEST(Hypot, SpecialValues) {
    // An infinity outweighs a NaN in either position. For two least subnormals the true result is
    // 1.41 times that number, which rounds back to it.
    expectCases("Hypot_", {{{3, -4}, {5}},
                           {{-0.0, -0.0}, {0}},
                           {{-0.0, -3}, {3}},
                           {{leastSubnormal, -leastSubnormal}, {leastSubnormal}},
                           {{largest, largest}, {inf}},
                           {{inf, quietNaN}, {inf}},
                           {{quietNaN, -inf}, {inf}},
                           {{signallingNaN, 1}, {quietNaN}},
                           {{0, signallingNaN}, {quietNaN}},
                           {{signallingNaN, 0}, {quietNaN}},
                           {{defaultNaN, quietNaN}, {quietNaN}}});
    expectCases("Hypot_32f_", {{{negativeQuietNaN, 1}, {quietNaN}}});
    expectCases("Hypot_64f_", {{{negativeQuietNaN, 1}, {negativeQuietNaN}},
                               {{bits(0x7FE6C00000000000), bits(0x7FE6800000000000)}, {bits(0x7FEFFF3FFDBFF280)}}});
    // Unlike the roots above, Hypot must not take the subnormal for a zero even in this mode.
    expectCases("Hypot_", {{{0, -leastSubnormal}, {leastSubnormal}}}, subnormalsAreZeros);
}

// 3, 4 and 5 times 1001 * 2^-1030, too long for the heads alone.
TEST(Hypot, KeepsTheDigitsOfATinyResultUnderDenormalsAreZero) {
    // The sides are exact multiples of 3, 4 and 5, so the result is exact. Their squares, near
    // 2^-2036, would vanish in binary64 without scaling.
    expectCases("Hypot_64f_|Abs_64fc_", {{{3003 * 0x1p-1030, 4004 * 0x1p-1030}, {5005 * 0x1p-1030}}},
                subnormalsAreZeros);
}

}  // namespace
}  // namespace qvx::test
