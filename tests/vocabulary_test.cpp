// The places where src/core has to stop the compiler from simplifying, tried with constants that invite it to.
#include <gtest/gtest.h>

#include "core/frame.h"
#include "harness/modes.h"

namespace qvx {
namespace {

using test::FpState;

[[gnu::noipa]] FpState stateAfter(void (*work)(), const FpState& caller = {}) {
    const FpState own = FpState::current();
    caller.load();
    work();
    const FpState after = FpState::current();
    own.load();
    return after;
}

TEST(Vocabulary, ArithmeticDoneForItsFlagsIsDone) {
    EXPECT_TRUE(stateAfter([] { keepFlagsOf(overflowedProduct<float>()); }).sse & test::overflowFlag);
    EXPECT_TRUE(stateAfter([] { keepFlagsOf(underflowedProduct<double>()); }).sse & test::underflowFlag);
    EXPECT_TRUE(stateAfter([] { keepFlagsOf(square(opaque(0x1p10000L))); }).x87Flags & test::overflowFlag);
}

TEST(Vocabulary, MultiplyingByOneQuietsANaN) { EXPECT_EQ(bitsOf(quiet(0xFF800001_f32)), 0xFFC00001); }

TEST(Vocabulary, ConversionsHappenOnTheX87Unit) {
    const FpState after = stateAfter([] { roundTo<float>(toExtended(1e300)); });
    EXPECT_TRUE(after.x87Flags & test::overflowFlag);
    EXPECT_EQ(after.sse, FpState().sse);
    EXPECT_EQ(bitsOf(roundTo<float>(toExtended(0x7F800001_f32))), 0x7FC00001);
}

// The first NaN is the larger, because the emulator picks that one whatever its place.
TEST(Vocabulary, TheFirstOfTwoNaNsWins) {
    const F32x4 first = 0x7FC00002_f32;
    EXPECT_EQ(bitsOf(addInOrder(first, 0x7FC00001_f32))[0], 0x7FC00002);
    EXPECT_EQ(bitsOf(multiplyInOrder(first, 0x7FC00001_f32))[0], 0x7FC00002);
}

TEST(Vocabulary, ExtendedConstantsHaveTheirBits) {
    const auto [significand, signAndExponent] = bitsOf(extendedFromBits(0xBFFC, 0xAAAAAAAAAAA0293F));
    EXPECT_EQ(significand, 0xAAAAAAAAAAA0293F);
    EXPECT_EQ(signAndExponent, 0xBFFC);
}

template <Real T>
void expectRowsInLanes(auto index) {
    Polynomial<T, 6> table[4];  // 4 + 2 + 1 columns: every width of load
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) table[row].coefficients[column] = static_cast<T>(10 * row + column);
    }
    const auto rows = gather(table, index);
    for (int lane = 0; lane < Vec<T>::lanes; ++lane) {
        for (int column = 0; column < 7; ++column) EXPECT_EQ(rows[column][lane], 10 * index[lane] + column);
    }
}

TEST(Vocabulary, GatherPutsEachRowInItsLane) {
    expectRowsInLanes<float>(U32x4::of([](int lane) { return 3u - lane; }));
    expectRowsInLanes<double>(U32x2::of([](int lane) { return 3u - lane; }));
    expectRowsInLanes<double>(U64x2::of([](int lane) { return uint64_t{2} * lane; }));
}

}  // namespace
}  // namespace qvx
