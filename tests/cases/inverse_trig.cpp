#include <numbers>

#include "harness/cases.h"

namespace qvx::test {
namespace {

constexpr double pi = std::numbers::pi;

TEST(AsinAndAcos, SpecialValues) {
    expectCases("Asin_..f_", {{{0}, {0}}, {{-0.0}, {-0.0}}, {{1}, {pi / 2}}, {{-1}, {-pi / 2}}});
    expectCases("Acos_..f_", {{{0}, {pi / 2}}, {{-0.0}, {pi / 2}}, {{1}, {0}}, {{-1}, {pi}}});

    const Value afterOne = bits(0x3F800001, 0x3FF0000000000001);
    for (const Value& x : {afterOne, -afterOne, largest, Value(inf), Value(-inf)}) {
        expectCases("A(sin|cos)_..f_", {{{x}, {defaultNaN}, StatusOutOfDomain}});
    }

    expectCases("A(sin|cos)_(32f_|64f_A26|64f_A50)",
                {{{signallingNaN}, {signallingNaN}}, {{negativeQuietNaN}, {negativeQuietNaN}}});
    expectCases("Asin_64f_A53", {{{signallingNaN}, {quietNaN}}, {{negativeQuietNaN}, {negativeQuietNaN}}});
    expectCases("Acos_64f_A53", {{{quietNaN}, {negativeQuietNaN}}, {{negativeSignallingNaN}, {quietNaN}}});
}

TEST(AsinAndAcos, ASpecialElementLeavesItsNeighboursAlone) {
    for (const Export* function : exportsMatching("A(sin|cos)_..f_")) {
        std::vector<std::vector<Value>> x{{0.1}, {-0.3}, {0.5}, {-0.5}, {0.7}, {-0.9}, {0.999}, {0}};
        auto expected = evaluateValues(*function, x).results;
        x[7] = {2};
        const Evaluation got = evaluateValues(*function, x);
        expected[7] = got.results[7];
        EXPECT_EQ(got.results, expected) << function->name;
        EXPECT_EQ(got.state.x87Flags, invalidFlag) << function->name;
    }
}

TEST(Atan, SpecialValues) {
    expectCases("Atan_..f_", {{{0}, {0}},
                              {{-0.0}, {-0.0}},
                              {{largest}, {pi / 2}},
                              {{inf}, {pi / 2}},
                              {{-inf}, {-pi / 2}},
                              {{signallingNaN}, {quietNaN}},
                              {{negativeQuietNaN}, {negativeQuietNaN}}});
    expectCases("Atan_64f_", {{{1}, {pi / 4}}, {{0.5}, {bits(0x3FDDAC670561BB4F)}}});
}

TEST(Atan2, SpecialValues) {
    expectCases("Atan2_", {{{1, -1}, {about(3 * pi / 4)}},
                           {{-1, -1}, {about(-3 * pi / 4)}},
                           {{0, 0}, {0}},
                           {{-0.0, 1}, {-0.0}},
                           {{0, -0.0}, {pi}},
                           {{-0.0, -1}, {-pi}},
                           {{-1, 0}, {-pi / 2}},
                           {{inf, 1}, {pi / 2}},
                           {{-1, inf}, {-0.0}},
                           {{1, -inf}, {pi}},
                           {{inf, inf}, {pi / 4}},
                           {{-inf, -inf}, {-3 * pi / 4}},
                           {{leastSubnormal, leastSubnormal}, {pi / 4}},
                           {{largest, largest}, {pi / 4}},
                           {{signallingNaN, 1}, {quietNaN}},
                           {{1, negativeQuietNaN}, {negativeQuietNaN}}});
}

// For each element after the first, 'x' if the x87 unit computes it and '.' if not. All but the first have the angle
// pi/4, and only on that unit does the result follow the x87 rounding mode.
std::string routesOf(const char* name, const std::vector<Value>& first, size_t count) {
    std::vector<std::vector<Value>> elements(count, std::vector<Value>(first.size(), 1));
    elements[0] = first;
    const Export& function = exportNamed(name);
    const auto truncated = evaluateValues(function, elements, {.x87Control = 0x0E7F}).results;
    const auto rounded = evaluateValues(function, elements).results;
    std::string routes;
    for (size_t i = 1; i < count; ++i) routes += truncated[i] == rounded[i] ? '.' : 'x';
    return routes;
}

TEST(AtanAndAtan2, AFailingBlockGoesToTheX87UnitWhole) {
    const std::string firstBlock = "xxxxxxx..";
    const std::string none = ".........";
    EXPECT_EQ(routesOf("Atan_32f_A21", {-inf}, 10), firstBlock);
    EXPECT_EQ(routesOf("Atan_32f_A21", {quietNaN}, 10), none);
    for (const char* name : {"Atan2_32f_A11", "Atan2_32f_A24"}) {
        EXPECT_EQ(routesOf(name, {0x1p-125, 1}, 10), firstBlock) << name;
        EXPECT_EQ(routesOf(name, {1, 0x1p123}, 10), firstBlock) << name;
        EXPECT_EQ(routesOf(name, {bits(0x01000001), bits(0x7CFFFFFF)}, 10), none) << name;
        EXPECT_EQ(routesOf(name, {0, 1}, 7), "......") << name;
    }
    EXPECT_EQ(routesOf("Atan2_32f_A21", {1e-25, 1e-25}, 10), firstBlock);
    EXPECT_EQ(routesOf("Atan2_32f_A21", {0x1p-140, 1}, 10), none);
}

// The x87 unit shows by its inexact flag, which these kernels raise nowhere else.
TEST(Atan2, EndsOfTheWindow) {
    const auto usesX87 = [](const char* name, const std::vector<Value>& point, size_t count) {
        const Evaluation got = evaluateValues(exportNamed(name), std::vector(count, point));
        return (got.state.x87Flags & inexactFlag) != 0;
    };
    EXPECT_TRUE(usesX87("Atan2_32f_A11", {1, 0x1p-125}, 1));
    EXPECT_FALSE(usesX87("Atan2_32f_A24", {1, 0x1p-125}, 1));
    for (const size_t count : {1, 16}) {
        EXPECT_FALSE(usesX87("Atan2_64f_A53", {0x1p-1020, 0x1.FFFFFFFFFFFFFp992}, count));
        EXPECT_TRUE(usesX87("Atan2_64f_A53", {0x1.FFFFFFFFFFFFFp-1021, 1}, count));
        EXPECT_TRUE(usesX87("Atan2_64f_A53", {1, 0x1p993}, count));
    }
}

// The windows compare bit patterns, which raises no flag, and a block that fails one goes to the x87 unit before any
// arithmetic in SSE registers: a maximum of the coordinates would raise invalid for the NaN and denormal for the
// subnormal. The usual elements of the other block raise inexact.
TEST(Atan2, ABlockOutsideTheWindowRaisesNoSseFlagOfItsOwn) {
    const unsigned flags = invalidFlag | denormalFlag;
    expectCases("Atan2_32f_A(11|24)|Atan2_64f_",
                {{.arguments = {quietNaN, 1}, .results = {quietNaN}, .sseAbsent = flags},
                 {.arguments = {1, quietNaN}, .results = {quietNaN}, .sseAbsent = flags},
                 {.arguments = {leastSubnormal, -1}, .results = {pi}, .sseAbsent = flags},
                 {.arguments = {1, leastSubnormal}, .results = {pi / 2}, .sseAbsent = flags}});
}

// Class A26 is far less accurate than the x87 unit, so the route shows in the result.
TEST(Atan2, Binary64BlocksEndAtAMultipleOf16) {
    const Export& atan2 = exportNamed("Atan2_64f_A26");
    std::vector<std::vector<Value>> points(31, {0.4, 1});
    auto expected = evaluateValues(atan2, points).results;
    points[12] = points[16] = {0, 1};
    expected[12] = expected[16] = {};
    expected[13] = expected[14] = expected[15] = {encode(Precision::Double, 0.3805063771123649)};
    EXPECT_NE(expected[0], expected[13]);
    EXPECT_EQ(evaluateValues(atan2, points).results, expected);
}

// The large neighbours keep the product of the block's coordinates in range.
TEST(Atan2, TwoSubnormalsHaveAnAngleUnderDenormalsAreZero) {
    std::vector<std::vector<Value>> points(8, {1, 1});
    for (int i = 1; i < 4; ++i) points[i] = {0x1p42, 0x1p42};
    points[0] = {0x1p-130, 0x1p-130};
    const auto angles =
        evaluateValues(exportNamed("Atan2_32f_A21"), points, {.sse = 0u | sseNearest | denormalsAreZero}).results;
    EXPECT_EQ(angles[0][0], 0x3F490FDB);  // pi/4
}

// Each x is so close to the reciprocal of a short number that, where that number is the estimate, little is left.
TEST(Atan2, HugeCoordinatesKeepTheirDigitsUnderDenormalsAreZero) {
    std::vector<std::vector<Value>> points;
    for (int k = 2049; k < 4096; k += 7) {
        const double x = 0x1p1004 / k * (1 + 0x1p-35);
        points.push_back({x / 8, x});
    }
    const auto angles =
        evaluateValues(exportNamed("Atan2_64f_A53"), points, {.sse = 0u | sseNearest | denormalsAreZero}).results;
    for (const ResultBits& angle : angles) ASSERT_NEAR(decode(Precision::Double, angle[0]), std::atan(0.125), 0x1p-55);
}

}  // namespace
}  // namespace qvx::test
