// The class A53 of Asinh, Acosh and Atanh: a logarithm whose argument and value are both formed on the x87 unit with
// 64-bit precision, so that the result is rounded to binary64 only once.
#pragma once

#include "core/in_place_loop.h"
#include "explog/inverse_hyperbolic.h"

namespace qvx::explog::inverse {

inline constexpr ExtendedConstant extendedLn2 = extendedFromBits(0x3FFE, 0xB17217F7D1CF79AC);

// ln y = k ln 2 + ln(1 + j/256) + ln(1 + u), with y = 2^k (1 + j/256 + f) and u = f / (1 + j/256), for a finite y >= 1.
inline Extended80 extendedLogCore(ExtendedBits y, Extended80 ln2 = extendedLn2) {
    constexpr auto series = polynomial(1.0, 0xBFDFFFFFFFFFFFAF_f64, 0x3FD5555555519F2A_f64, 0xBFCFFFFFE04ECEF7_f64,
                                       0x3FC9995C6A12E46A_f64, 0xBFC51ED447A1B8C5_f64);  // ln(1 + u) / u
    constexpr int restBits = 55;  // those below the integer bit and the eight of j

    const int k = y.signAndExponent - extendedBias;
    const auto& slice = logTable256[(y.significand >> restBits) & 255];
    const Extended80 f = static_cast<int64_t>(y.significand & ((uint64_t{1} << restBits) - 1)) * 0x1p-63L;
    const Extended80 u = f * slice.recip;
    return ((k * ln2 + slice.lnHead) + slice.lnTail) + u * horner(u, series);
}

// y, which the unit has stored, with its sign flipped where x is negative.
inline double flipSignOfRounded(double y, double x) {
    return bitsInSseRegister([](auto v, auto sign) { return flipSign(v, sign); }, y, x);
}

using ArgumentPair = std::array<Extended80, 2>;

// The arguments of a pair, each formed by itself, if both elements are in the kernel's fast range.
template <class Kernel>
std::optional<ArgumentPair> eachInFastRange(auto x0, auto x1) {
    if (!Kernel::inFastRange(forHighWordTest(x0)) || !Kernel::inFastRange(forHighWordTest(x1))) return std::nullopt;
    return ArgumentPair{Kernel::argumentOf(toExtended(x0)), Kernel::argumentOf(toExtended(x1))};
}

// The logarithm of each argument, in a second pass over its chunk.
struct ByExtendedLog {
    using Guard = FpModeGuard<X87::Bits64, Sse::Nearest>;
    using Loop = TwoPassPairLoop<1>;

    // A loop over many elements forms ln 2 once.
    static Extended80 chunkConstant() { return extendedLn2; }
    static Extended80 lastStage(ExtendedBits y, Extended80 ln2) { return extendedLogCore(y, ln2); }

    static constexpr double invalidResult = 0x7FFFFFFFFFFFFFFF_f64;

    // first <= x < end, for positive bounds whose low words are zero.
    static bool within(double x, double first, double end) {
        return highWord(x) - highWord(first) < highWord(end) - highWord(first);
    }
};

}  // namespace qvx::explog::inverse
