/*
 * Checks the plain arithmetic kernels against tables of cases. A case gives arguments, expected
 * results and, where it matters, the status and the x87 flags, and expectCases runs it on the
 * exports whose names match the pattern. The groups after the first pin down which unit and which
 * operation produces a result, through rounding modes, flushing modes and the sign of NaNs.
 */
#include "harness/cases.h"

namespace qvx::test {
namespace {

TEST(Arithmetic, SpecialValuesRaiseX87FlagsAndNoWarning) {
    expectCases("Add_..f_", {{{inf, -inf}, {defaultNaN}, StatusOk, invalidFlag},
                             {{-0.0, -0.0}, {-0.0}},
                             {{1, negativeSignallingNaN}, {negativeQuietNaN}, StatusOk, invalidFlag}});
    expectCases("Sub_..fc", {{{5, 1, 3, 1}, {2, 0}}});
    expectCases("Mul_..f_", {{{largest, -2}, {-inf}, StatusOk, overflowFlag}, {{0, inf}, {defaultNaN}}});
    // The square of the least normal number is far below the least subnormal, 2^-252 in binary32,
    // so it ends as zero and leaves the underflow flag.
    expectCases("Sqr_", {{{-0.0}, {0}}, {{signallingNaN}, {quietNaN}}, {{leastNormal}, {0}, StatusOk, underflowFlag}});
}

TEST(Arithmetic, FollowsTheX87ModesAndNotTheSseModes) {
    const Case addTiny{{1, 0x1p-60}, {1}};
    // Control word 0x0E7F truncates at 53 bits, so 1 + 2^-60 stays 1 although SSE is set to round
    // up.
    expectCases("Add_..f_", {addTiny}, {.caller = {.x87Control = 0x0E7F, .sse = sseUp}});
    // 0x0A7F rounds up at 53 bits: the sum becomes 1 + 2^-52, and storing it in binary32 rounds up
    // again to 1 + 2^-23.
    expectCases("Add_..f_", {{{1, 0x1p-60}, {number(1 + 0x1p-23, 1 + 0x1p-52)}}}, {.caller = {.x87Control = 0x0A7F}});
    // 0x007F cuts precision to 24 bits, so even the binary64 sum loses 2^-30.
    expectCases("Add_64f_", {{{1, 0x1p-30}, {1}}}, {.caller = {.x87Control = 0x007F}});
    expectCases("Mul_..f_", {{{leastSubnormal, 1}, {leastSubnormal}}},
                under(0u | sseNearest | flushToZero | denormalsAreZero));
}

TEST(Abs, IsAProductAndSoKeepsTheSignOfANaN) {
    expectCases("Abs_..f_", {{{-0.0}, {0}},
                             {{-inf}, {inf}},
                             {{-leastSubnormal}, {leastSubnormal}},
                             {{negativeSignallingNaN}, {negativeQuietNaN}}});
    // Clearing the sign bit would leave a subnormal here; only an arithmetic operation is flushed
    // to zero.
    expectCases("Abs_..f_", {{{-leastSubnormal}, {0}}}, under(0u | sseNearest | flushToZero));
}

TEST(Conj, ChangesOneBit) {
    // Signalling NaNs stay signalling, so the parts must be moved as bits and not pass through
    // arithmetic.
    expectCases("Conj",
                {{{1, 0}, {1, -0.0}}, {{signallingNaN, signallingNaN}, {signallingNaN, negativeSignallingNaN}}});
}

TEST(ComplexAbs, SpecialValues) {
    // An infinite part wins over a NaN in either place. For two least subnormals the modulus is
    // 1.41 units, which rounds to one.
    expectCases("Abs_..fc", {{{3, -4}, {5}},
                             {{0, -0.0}, {0}},
                             {{-0.0, -leastSubnormal}, {leastSubnormal}},
                             {{leastSubnormal, leastSubnormal}, {leastSubnormal}},
                             {{largest, largest}, {inf}},
                             {{inf, quietNaN}, {inf}},
                             {{quietNaN, -inf}, {inf}},
                             {{signallingNaN, 1}, {quietNaN}},
                             {{1, signallingNaN}, {quietNaN}},
                             {{quietNaN, defaultNaN}, {quietNaN}}});
    expectCases("Abs_32fc", {{{negativeQuietNaN, 1}, {quietNaN}}});
    expectCases("Abs_64fc", {{{negativeQuietNaN, 1}, {negativeQuietNaN}}});
}

TEST(ComplexAbs, TwoSubnormalsAreZeroUnderDenormalsAreZero) {
    expectCases("Abs_64fc|Hypot_64f", {{{leastSubnormal, bits(0x000FFFFFFFFFFFFF)}, {0}}},
                under(0u | sseNearest | denormalsAreZero));
}

TEST(ComplexAbs, StaysFiniteJustBelowTheLargestNumber) {
    // The parts are about 1.4219 and 1.4063 times 2^1023. Their squares overflow binary64, but the
    // modulus is 1.9998 times 2^1023 and must not.
    expectCases("Abs_64fc", {{{bits(0x7FE6C00000000000), bits(0x7FE6800000000000)}, {bits(0x7FEFFF3FFDBFF280)}}});
}

}  // namespace
}  // namespace qvx::test
