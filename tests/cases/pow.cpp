/*
 * Checks Pow and Powx, mostly with the same cases for both. A table crosses special bases with
 * special exponents, and further tests cover parity, overflow and underflow, NaNs and subnormal
 * bases. The remaining tests tell the vector formula, the element path and plain multiplication
 * apart by the last digit of a result or by the flags left behind, so they depend on how a result
 * is computed as well as on its value.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

// The x is optional in the pattern, so it takes in both functions in both precisions.
const char* const allPowers = "Powx?_..f_";

// The exponents are 5 and 6 so that no shortcut of Powx takes them.
TEST(Pow, SpecialValues) {
    struct Cell {
        Value result;
        Status status = StatusOk;
    };
    const Cell one{1};
    const Cell zero{0};
    const Cell minusZero{-0.0};
    const Cell huge{inf};
    // A zero base with a negative exponent is reported as out of the domain, not as a pole,
    // although the result is infinite.
    const Cell pole{inf, StatusOutOfDomain};
    const Cell undefined{defaultNaN, StatusOutOfDomain};
    // The two NaNs differ in sign, so the result shows which operand it came from. Where both are
    // NaNs, the base wins.
    const Cell ofX{negativeQuietNaN};
    const Cell ofY{quietNaN};

    // These are the columns of the table. Odd, even and fractional exponents appear with both
    // signs because a negative base treats them differently: -4 gives -2^10 for 5, 2^12 for 6 and
    // a NaN for 0.5.
    const std::vector<Value> exponents{0, -0.0, quietNaN, inf, -inf, 5, 6, 0.5, -5, -6, -0.5};
    const std::vector<std::pair<Value, std::vector<Cell>>> table{
        {negativeQuietNaN, {one, one, ofX, ofX, ofX, ofX, ofX, ofX, ofX, ofX, ofX}},
        {1, {one, one, one, one, one, one, one, one, one, one, one}},
        {-1, {one, one, ofY, one, one, {-1}, one, undefined, {-1}, one, undefined}},
        {inf, {one, one, ofY, huge, zero, huge, huge, huge, zero, zero, zero}},
        {-inf, {one, one, ofY, huge, zero, {-inf}, huge, huge, minusZero, zero, zero}},
        {0, {one, one, ofY, zero, pole, zero, zero, zero, pole, pole, pole}},
        {-0.0, {one, one, ofY, zero, pole, minusZero, zero, zero, {-inf, StatusOutOfDomain}, pole, pole}},
        {4, {one, one, ofY, huge, zero, {0x1p10}, {0x1p12}, {2}, {0x1p-10}, {0x1p-12}, {0.5}}},
        {-4, {one, one, ofY, huge, zero, {-0x1p10}, {0x1p12}, undefined, {-0x1p-10}, {0x1p-12}, undefined}},
        {0.25, {one, one, ofY, zero, huge, {0x1p-10}, {0x1p-12}, {0.5}, {0x1p10}, {0x1p12}, {2}}},
        {-0.25, {one, one, ofY, zero, huge, {-0x1p-10}, {0x1p-12}, undefined, {-0x1p10}, {0x1p12}, undefined}},
    };
    std::vector<Case> cases;
    for (const auto& [base, row] : table) {
        // The call of at() throws if a row has fewer cells than there are exponents. Braces
        // evaluate from left to right, so it runs before the unchecked row[i].
        for (size_t i = 0; i < exponents.size(); ++i)
            cases.push_back({{base, exponents[i]}, {row.at(i).result}, row[i].status});
    }
    expectCases(allPowers, cases);
}

TEST(Pow, SignallingNaNs) {
    expectCases("Powx?_32f_", {{{signallingNaN, 5}, {signallingNaN}}});
    expectCases("Pow_32f_", {{{2, signallingNaN}, {signallingNaN}}});
    // Binary64 quiets the NaN and raises invalid, where the binary32 cases above return it
    // unchanged.
    expectCases("Powx?_64f_", {{{signallingNaN, 5}, {quietNaN}, StatusOk, invalidFlag}});
    expectCases("Powx_32f_|Powx?_64f_", {{{2, signallingNaN}, {quietNaN}, StatusOk, invalidFlag}});
}

TEST(Pow, TheParityOfTheExponent) {
    // Above 2^24 in binary32 and 2^53 in binary64 the spacing is at least 2, so this is the last
    // odd number and everything larger is even.
    const Value lastOdd = number(0x1p24 - 1, 0x1p53 - 1);
    // From 2^23 and 2^52 on the spacing is at least 1, so this is the last number with a fraction.
    const Value lastFraction = number(0x1p23 - 0.5, 0x1p52 - 0.5);
    for (const Value& y : {Value(1), Value(-1), Value(0x1p20 + 1), Value(0x1p21 + 1), lastOdd}) {
        expectCases(allPowers, {{{-1, y}, {-1}}});
    }
    for (const Value& y : {Value(-2), number(0x1p24 - 2, 0x1p53 - 2), number(0x1p24 + 2, 0x1p53 + 2), largest}) {
        expectCases(allPowers, {{{-1, y}, {1}}});
    }
    for (const Value& y : {leastSubnormal, Value(1.5), bits(0x3F800001, 0x3FF0000000000001), lastFraction}) {
        expectCases(allPowers, {{{-1, y}, {defaultNaN}, StatusOutOfDomain}});
    }
    // The sign from an odd exponent must survive overflow and underflow, giving -inf and -0.0.
    expectCases(allPowers, {{{-2, lastOdd}, {-inf}}, {{-2, -lastOdd}, {-0.0}}, {{-0.5, lastOdd}, {-0.0}}});
}

TEST(Pow, OverflowsAndUnderflowsWithoutAWarning) {
    // The status stays StatusOk throughout, and only the flags tell of the overflow or underflow.
    // The exponents -151 and -1075 are odd, so the vanishing result is -0.0. In binary64 2^-1075
    // is exactly half the least subnormal, and the tie goes to the even neighbour, zero.
    expectCases(allPowers, {{{2, number(127, 1023)}, {number(0x1p127, 0x1p1023)}},
                            {{2, number(128, 1024)}, {inf}, StatusOk, overflowFlag},
                            {{-10, 309}, {-inf}},
                            {{2, number(-126, -964)}, {number(0x1p-126, 0x1p-964)}},
                            {{2, number(-149, -1074)}, {leastSubnormal}},
                            {{-2, number(-151, -1075)}, {-0.0}, StatusOk, underflowFlag},
                            {{10, -400}, {0}},
                            {{2, leastSubnormal}, {1}}});
}

TEST(Pow, ReadsASubnormalBaseUnderDenormalsAreZero) {
    // The square roots of 2^-149 and 2^-1074 are 2^-74.5 and 2^-537, both normal numbers. A base
    // read as zero would give 0.
    expectCases(
        allPowers,
        {{{leastSubnormal, 0.5}, {bits(0x1A3504F3, 0x1E60000000000000)}}, {{-leastSubnormal, 1}, {-leastSubnormal}}},
        under(0u | sseNearest | denormalsAreZero));
}

TEST(Pow, AFailingBinary32BlockTakesTheElementPathWhole) {
    const std::vector<Value> ordinary{19, bits(0x3F2AAAAB)};
    expectCases("Powx?_32f_", {{ordinary, {bits(0x40E3DA0D)}}});
    for (const Export* function : exportsMatching("Powx?_32f_")) {
        std::vector elements(19, ordinary);
        elements[11][0] = elements[17][0] = 0;
        const auto results = evaluateValues(*function, elements).results;
        for (size_t i = 0; i < elements.size(); ++i) {
            // Element 11 sends its whole block, 8 to 15, to the element path, whose result for
            // 19^(2/3) ends one unit higher. Element 17 lies in the tail after the last block, so
            // its neighbours 16 and 18 keep the lower digit.
            const uint64_t expected = i == 11 || i == 17 ? 0 : i / 8 == 1 ? 0x40E3DA0E : 0x40E3DA0D;
            EXPECT_EQ(results[i][0], expected) << function->name << ", element " << i;
        }
    }
}

// The element path shows by the x87 inexact flag.
TEST(Pow, WhichBinary64ElementsTakeTheElementPath) {
    for (const Export* function : exportsMatching("Powx?_64f_")) {
        // The base is 2 and the exponents are fractions, so no result is exact and arithmetic on
        // the x87 unit must leave its flag.
        const auto usesX87 = [&](double y, size_t count) {
            const std::vector<std::vector<Value>> elements(count, {2, y});
            return (evaluateValues(*function, elements).state.x87Flags & inexactFlag) != 0;
        };
        // The window of the vector formula ends between -963.997 and -963.995 below, and between
        // 1022.995 and 1022.997 above. Three elements are too few for a block and take the element
        // path even with a harmless exponent.
        EXPECT_FALSE(usesX87(-963.995, 4) || usesX87(1022.995, 4)) << function->name;
        EXPECT_TRUE(usesX87(-963.997, 4) && usesX87(1022.997, 4) && usesX87(0.3, 3)) << function->name;
    }
}

// These exponents leave no lane to the vector formula, so its arithmetic would raise flags for nothing.
TEST(Powx, SendsEveryElementAloneForAnExponentWithoutAFormula) {
    const auto untouched = [](std::vector<Value> arguments, Value result) {
        return Case{.arguments = std::move(arguments), .results = {result}, .sseAbsent = allFlags};
    };
    expectCases("Powx_32f_", {untouched({3, quietNaN}, quietNaN), untouched({1, quietNaN}, 1)});
    expectCases("Powx_64f_A5", {untouched({2, inf}, inf), untouched({0.5, inf}, 0), untouched({2, -inf}, 0),
                                untouched({2, 0}, 1), untouched({2, -0.0}, 1), untouched({2, quietNaN}, quietNaN)});
}

template <class T>
void expectProducts(const char* pattern, int highestExponent) {
    // The expected products are rounded in T at each step, so their order counts: the fourth power
    // is the square of the square, not the cube times x.
    for (const T x : {T(-1.1), T(0.7), T(3.3), T(1e-5), T(123.456)}) {
        const T square = x * x;
        // Indexed by y - 2, so highestExponent must not exceed 4.
        const std::array<T, 3> powers{square, square * x, square * square};
        for (int y = 2; y <= highestExponent; ++y) expectCases(pattern, {{{x, double(y)}, {powers[y - 2]}}});
    }
}

TEST(Powx, MultipliesForSmallExponents) {
    expectProducts<float>("Powx_32f_A[12]1", 4);
    expectProducts<float>("Powx_32f_A24", 2);
    expectProducts<double>("Powx_64f_A(26|50)", 4);
    expectProducts<double>("Powx_64f_A53", 2);
    expectCases("Powx_..f_",
                {{{-0.0, 2}, {0}}, {{largest, 2}, {inf}}, {{signallingNaN, 2}, {quietNaN}}, {{-0.0, 3}, {-0.0}}});
    // A multiplication would quiet the NaN, as it does for the exponent 2. Here it comes back
    // signalling, because A24 multiplies for squares alone.
    expectCases("Powx_32f_A24", {{{signallingNaN, 3}, {signallingNaN}}, {{signallingNaN, 4}, {signallingNaN}}});
}

}  // namespace
}  // namespace qvx::test
