/*
 * Checks complex products, products by a conjugate and quotients, with elements given as the two
 * parts of the first operand and then of the second. Besides tables of values, the tests infer the
 * route an element took through a kernel from double rounding and from the x87 denormal flag.
 * Those tests depend on where the element stands in the array, so the order and number of elements
 * around it are part of the test.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

TEST(ComplexMul, SpecialValuesFollowThePlainFormula) {
    // The square overflows either format, to 2^128 or 2^1200. The real part is still big^2 - big^2
    // = 0 and not a NaN, so the products must be held in a wider range until they are subtracted.
    const Value big = number(0x1p64, 0x1p600);
    // Infinities are not repaired: (inf, 0) times (1, 0) has the imaginary part inf * 0 + 0 * 1, a
    // NaN.
    expectCases("Mul_..fc", {{{1, 2, 3, 4}, {-5, 10}},
                             {{1, 1, 1, 1}, {0, 2}},
                             {{0, 0, -0.0, 0}, {-0.0, 0}},
                             {{big, big, big, big}, {0, inf}},
                             {{leastSubnormal, leastSubnormal, 3, 1}, {bits(2), bits(4)}},
                             {{inf, 0, 1, 0}, {inf, defaultNaN}},
                             {{inf, inf, 1, 1}, {defaultNaN, inf}}});
    expectCases("MulByConj", {{{1, 2, 3, 4}, {11, 2}}, {{0, 1, 0, 1}, {1, 0}}, {{0, -0.0, 0, 0}, {0, -0.0}}});
}

TEST(ComplexMul, ANegatedFactorShowsInTheSignOfANaN) {
    // In binary32 the real part comes from adding a product with a negated factor, which flips the
    // NaN's sign; in binary64 the product is subtracted and the sign stays.
    expectCases("Mul_32fc", {{{1, signallingNaN, 1, 1}, {negativeQuietNaN, quietNaN}}});
    expectCases("Mul_64fc", {{{1, signallingNaN, 1, 1}, {quietNaN, quietNaN}}});
    expectCases("MulByConj", {{{quietNaN, 1, 1, 1}, {quietNaN, negativeQuietNaN}}});
    expectCases("Div_64fc", {{{quietNaN, 1, 1, 1}, {quietNaN, quietNaN}}});
}

TEST(ComplexMul, ANumberTimesItsConjugateIsReal) {
    Random random;
    for (const Export* function : exportsMatching("MulByConj")) {
        // The two bounds are for binary32 and binary64. The smallest squares, 2^-120 and 2^-1000,
        // are still normal, so underflow cannot hide a difference.
        auto elements = function->draw(eitherSign(binades({0x1p-60, 0x1p-500}, {0x1p60, 0x1p500})), random, 999);
        for (ArgumentBits& z : elements) z = {z[0], z[1], z[0], z[1]};
        // The imaginary part is b * a - a * b. It cancels only if both products are rounded alike;
        // fusing just one of them with the subtraction would leave its rounding error.
        for (const ResultBits& product : evaluate(*function, elements).results) ASSERT_EQ(product[1], 0);
    }
}

// The real part is 1 + 2^-53 + 2^-80. Rounded once it goes up; rounded to 64 bits first it is a tie, and goes to even.
TEST(ComplexMul, ThePartnerOfAnElementChoosesItsRoute) {
    const std::vector<Value> element{1, 0x1p-53 + 0x1p-80, 1, -1};
    const std::vector<Value> inside{1, 1, 1, 1};
    // The zero in the second factor puts this element outside the fast window, while the element
    // under test is inside it.
    const std::vector<Value> outside{1, 1, 1, 0};
    const auto lastRealPart = [](const std::vector<std::vector<Value>>& elements) {
        return decode(Precision::Double, evaluateValues(exportNamed("Mul_64fc"), elements).results.back()[0]);
    };
    // 1 + 2^-52 means a single rounding, 1 means the route through 64 bits. With three elements,
    // the first and not the second decides for the third. After a full group of four, elements
    // outside the window no longer affect the fifth.
    EXPECT_EQ(lastRealPart({inside, element}), 1 + 0x1p-52);
    EXPECT_EQ(lastRealPart({outside, element}), 1);
    EXPECT_EQ(lastRealPart({inside, outside, element}), 1 + 0x1p-52);
    EXPECT_EQ(lastRealPart({outside, inside, element}), 1);
    EXPECT_EQ(lastRealPart({outside, outside, outside, outside, element}), 1 + 0x1p-52);
}

// After the last group of four the results reach the destination through the x87 unit, whose load of a subnormal
// raises the denormal flag. Each element here has its parts in the window, and a subnormal part in its result.
TEST(ComplexMul, ResultsAfterTheLastGroupOfFourPassThroughTheX87Unit) {
    const Value low = bits(0x21B0000000000000);  // 2^-484
    const Value above = bits(0x21B0000000000001);
    const Value twoAbove = bits(0x21B0000000000002);
    const Value product = bits(0x0380000000000002);
    // With e = 2^-52 the real part is 2^-968 ((1 + e)^2 - (1 + 2e)) = 2^-1072, which is bits(4). A
    // square rounded before the subtraction would lose e^2 and give zero. The imaginary part is
    // 2^-967 (1 + 2e), a normal number.
    expectCases("Mul_64fc", {{{above, twoAbove, above, low}, {bits(4), product}, StatusOk, denormalFlag}},
                {Route::Alone});
    expectCases("MulByConj_64fc", {{{twoAbove, above, above, low}, {product, bits(4)}, StatusOk, denormalFlag}},
                {Route::Alone});

    const std::pair<const char*, std::vector<Value>> subnormalResults[] = {
        {"Mul_64fc", {above, twoAbove, above, low}},
        {"MulByConj_64fc", {twoAbove, above, above, low}},
        {"Div_64fc", {low, above, 0x1p500, 0x1p500}}};
    // The absence of the flag means something only if this unit can raise it at all, so the
    // counting part is skipped where a probe does not see it.
    if ((x87FlagsRaisedHere() & denormalFlag) == 0) GTEST_SKIP() << "This x87 unit raises no denormal flag.";
    for (const auto& [pattern, element] : subnormalResults) {
        for (const Export* function : exportsMatching(pattern)) {
            for (int count = 1; count <= 8; ++count) {
                // The elements in front have small whole parts and give no subnormal result, so
                // the flag can come only from the last element.
                std::vector<std::vector<Value>> elements(count - 1, {1, 2, 3, 4});
                elements.push_back(element);
                const unsigned flags = evaluateValues(*function, elements).state.x87Flags;
                // For counts 4 and 8 the last element closes a full group and leaves no flag. For
                // the other counts it is in the remainder and does.
                EXPECT_EQ((flags & denormalFlag) != 0, count % 4 != 0) << function->name << ", count " << count;
            }
        }
    }
}

TEST(ComplexDiv, SpecialValuesGiveNaNsAndNoWarning) {
    const Value huge = number(1e30, 1e300);
    const Value tiny = number(1e-30, 1e-300);
    expectCases("Div_..fc", {{{2, 0, 0, 1}, {0, -2}},
                             {{huge, huge, tiny, tiny}, {inf, 0}},
                             {{1, 1, 0, 0}, {defaultNaN, defaultNaN}},
                             {{1, 1, inf, 0}, {defaultNaN, defaultNaN}},
                             {{1, 1, 1, quietNaN}, {anyNaN, anyNaN}}});
}

TEST(ComplexDiv, LargeDenominatorsSurviveTheFlushingModes) {
    for (const uint32_t flushing : {flushToZero, denormalsAreZero}) {
        // In the first case c^2 + d^2 is 7.2e307, which is finite, but its reciprocal 1.4e-308 is
        // subnormal. Flushed or read as zero, it would turn the quotient 1 into 0.
        expectCases("Div_64fc", {{{6e153, 6e153, 6e153, 6e153}, {1, 0}}, {{1e151, 2e151, 1e151, 2e151}, {1, 0}}},
                    under(sseNearest | flushing));
    }
}

}  // namespace
}  // namespace qvx::test
