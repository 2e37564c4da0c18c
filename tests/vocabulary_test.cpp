// The places where src/core has to stop the compiler from simplifying, tried with constants that invite it to.
#include <gtest/gtest.h>

#include "core/frame.h"
#include "harness/modes.h"

namespace qvx {
namespace {

using test::FpState;

// Must stay opaque to the compiler, which could otherwise move or fold the work across the changes
// of state. The state is read before the caller's own is restored, since restoring it would wipe
// out the flags.
[[gnu::noipa]] FpState stateAfter(void (*work)(), const FpState& caller = {}) {
    const FpState own = FpState::current();
    caller.load();
    work();
    const FpState after = FpState::current();
    own.load();
    return after;
}

// The flags are the one trace of these operations. The binary32 and binary64 ones must leave
// theirs in the SSE state and the extended one in the x87 state: 2^10000 squared is 2^20000,
// beyond the format's 2^16384.
TEST(Vocabulary, ArithmeticDoneForItsFlagsIsDone) {
    EXPECT_TRUE(stateAfter([] { keepFlagsOf(overflowedProduct<float>()); }).sse & test::overflowFlag);
    EXPECT_TRUE(stateAfter([] { keepFlagsOf(underflowedProduct<double>()); }).sse & test::underflowFlag);
    EXPECT_TRUE(stateAfter([] { keepFlagsOf(square(opaque(0x1p10000L))); }).x87Flags & test::overflowFlag);
}

// Quieting sets the top fraction bit, 0x00400000, and leaves sign and payload alone. A compiler
// that dropped the multiplication would return 0xFF800001.
TEST(Vocabulary, MultiplyingByOneQuietsANaN) { EXPECT_EQ(bitsOf(quiet(0xFF800001_f32)), 0xFFC00001); }

TEST(Vocabulary, ConversionsHappenOnTheX87Unit) {
    // 1e300 fits the extended format but not binary32, so the narrowing is what overflows. The
    // unchanged SSE state shows that no SSE conversion took part.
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

// Made in SSE registers for the unit, or read into one, a binary64 keeps its pattern; a signalling NaN stays one.
TEST(Vocabulary, Binary64MadeForTheUnitHasItsBits) {
    // The volatile counter keeps the powers from being computed in advance. The range covers the
    // normal exponents: -1022 gives the field 1, 1023 gives 2046.
    for (volatile int n : {-1022, -1, 0, 1, 1023})
        EXPECT_EQ(bitsOf(loadablePowerOfTwo(n)), static_cast<uint64_t>(n + 1023) << 52) << n;
    constexpr uint64_t sign = 0x8000000000000000;
    // A signalling NaN, an ordinary negative number and the largest subnormal. Loading the first
    // into the x87 unit as a binary64 would set its quiet bit, and the comparison of bits would
    // show it.
    for (const uint64_t bits : {0x7FF0000000000001u, 0xC00921FB54442D18u, 0x000FFFFFFFFFFFFFu}) {
        std::array<char, 9> unaligned{};
        __builtin_memcpy(&unaligned[1], &bits, sizeof bits);
        const double x = inSseRegister(loadUnaligned<double>(&unaligned[1]));
        EXPECT_EQ(bitsOf(x), bits);
        EXPECT_EQ(bitsOf(loadableHeadOf(x, highWordMask)), bits & 0xFFFFFFFF00000000);
        // Clearing the low 27 bits leaves 26 significant ones in a normal number, so the product
        // of two such heads fits in 53 bits.
        EXPECT_EQ(bitsOf(loadableHeadOf(x, halfWidthMask<double>)), bits & 0xFFFFFFFFF8000000);
        EXPECT_EQ(bitsOf(loadableNegation(x)), bits ^ sign);
        // The sign sources include -0.0, whose sign a comparison with zero would miss, and x
        // itself, which must come back unchanged.
        for (const double signSource : {opaque(1.0), opaque(-0.0), fromBits(bits)})
            EXPECT_EQ(bitsOf(loadableCopySign(x, signSource)), (bits & ~sign) | (bitsOf(signSource) & sign));
    }
}

TEST(Vocabulary, ExtendedConstantsHaveTheirBits) {
    const auto [significand, signAndExponent] = bitsOf(extendedFromBits(0xBFFC, 0xAAAAAAAAAAA0293F));
    EXPECT_EQ(significand, 0xAAAAAAAAAAA0293F);
    EXPECT_EQ(signAndExponent, 0xBFFC);
}

// The pairs are formed exactly and raise no flag, under every rounding of the unit at 64-bit precision. Each comes
// from memory here, as from a table.
[[gnu::noipa]] Extended80 formed(const ExtendedConstant& constant) { return constant; }

TEST(Vocabulary, ExtendedConstantsInPartsAreExact) {
    static constexpr Extended80 values[] = {extendedFromBits(0x4000, 0xC90FDAA22168C235),  // a negative tail
                                            extendedFromBits(0xBFFC, 0xAAAAAAAAAAA0293F),  // a positive one
                                            extendedFromBits(0x3FFE, 0xFFFFFFFFFFFFFFFF),  // rounds up to 1
                                            extendedFromBits(0xBC40, 0x8000000000000001),  // a tail of -2^-1022
                                            0x1p-1022L,
                                            -0.0L,
                                            0.1f};
    // For the third value the rounding up to 1 leaves -2^-64 to the other part, so the parts can
    // differ in sign.
    static constexpr ExtendedConstant inParts[] = {values[0], values[1], values[2], values[3],
                                                   values[4], values[5], values[6]};
    static_assert(std::size(inParts) == std::size(values));
    // Static, because stateAfter takes a plain function pointer and the lambda therefore cannot
    // capture anything.
    static Extended80 loaded[std::size(values)];
    // The same 64-bit precision with the four roundings: to nearest, down, up and toward zero.
    for (const uint16_t control : {0x037F, 0x077F, 0x0B7F, 0x0F7F}) {
        const FpState after = stateAfter(
            [] {
                for (size_t i = 0; i < std::size(values); ++i) loaded[i] = formed(inParts[i]);
            },
            {.x87Control = control});
        // No flag at all, the inexact one included: that is what shows the sum of the parts to be
        // exact.
        EXPECT_EQ(after.x87Flags, 0) << std::hex << control;
        for (size_t i = 0; i < std::size(values); ++i) {
            EXPECT_EQ(bitsOf(loaded[i]).significand, bitsOf(values[i]).significand) << i << " " << std::hex << control;
            // This also checks the sign of -0.0, which adding +0 would turn into +0 in all
            // roundings but the downward one.
            EXPECT_EQ(bitsOf(loaded[i]).signAndExponent, bitsOf(values[i]).signAndExponent) << i;
        }
    }
    // Here the compiler sees the constant and its use together, unlike in formed, which gets a
    // reference to memory.
    EXPECT_EQ(bitsOf(Extended80{ExtendedConstant{values[0]}}).significand, 0xC90FDAA22168C235);
}

// The significand comes back scaled into [1, 2) with the sign kept: -0.75 gives -1.5, its exponent
// field 0x3FFF under the sign bit. No flag may be raised, even for the largest number.
TEST(Vocabulary, TheSignificandKeepsItsBitsAndSign) {
    static constexpr Extended80 values[] = {1.5L,
                                            3,
                                            -0.75L,
                                            0x1p-16000L,
                                            std::numeric_limits<Extended80>::max(),
                                            extendedFromBits(0xC000, 0xC90FDAA22168C235)};
    static Extended80 significands[std::size(values)];
    const FpState after = stateAfter([] {
        for (size_t i = 0; i < std::size(values); ++i) significands[i] = x87Significand(opaque(values[i]));
    });
    EXPECT_EQ(after.x87Flags, 0);
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(bitsOf(significands[i]).significand, bitsOf(values[i]).significand) << i;
        EXPECT_EQ(bitsOf(significands[i]).signAndExponent, (bitsOf(values[i]).signAndExponent & 0x8000) | 0x3FFF) << i;
    }
}

// Each coefficient tells its own place, 23 being column 3 of row 2, so a wrong row, column or lane
// shows in the value. The index must stay below the 4 rows of the table.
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

// The descending indexes, 3, 2, 1, 0 and 3, 2, differ from the lane numbers, so mixed-up lanes
// cannot pass; the last case takes 64-bit indexes, 0 and 2.
TEST(Vocabulary, GatherPutsEachRowInItsLane) {
    expectRowsInLanes<float>(U32x4::of([](int lane) { return 3u - lane; }));
    expectRowsInLanes<double>(U32x2::of([](int lane) { return 3u - lane; }));
    expectRowsInLanes<double>(U64x2::of([](int lane) { return uint64_t{2} * lane; }));
}

}  // namespace
}  // namespace qvx
