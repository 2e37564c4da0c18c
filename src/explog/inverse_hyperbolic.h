// What Asinh, Acosh and Atanh share on vectors, above all the logarithms that they come down to. Each of those is for a
// normal y >= 1; a lane that holds anything else gets a meaningless result, but reads no table out of bounds.
#pragma once

#include "core/frame.h"
#include "core/staged_loop.h"
#include "explog/tables/inverse_hyperbolic.h"

namespace qvx::explog::inverse {

// Some kernels put an argument that lies exactly on a bound to one side of it in a full block, and to the other side
// after the last one.
enum class Place { Block, Tail };

// The k of y * 2^doublings = 2^k m, with m in [1, 2).
inline F32x4 realBinadeOf(F32x4 y, int doublings = 0) {
    return toReal(asSigned(bitsOf(y) >> fractionBits<float>) - (exponentBias<float> - doublings));
}
inline F64x2 realBinadeOf(F64x2 y, int doublings = 0) {
    constexpr double shifter = powerOfTwo<double>(fractionBits<double>);
    return (fromBits(bitsOf(y) >> fractionBits<double>) | shifter) - (shifter + (exponentBias<double> - doublings));
}

// The j with m in [1 + j/256, 1 + (j + 1)/256).
inline U64x2 sliceOf(F64x2 y) { return (bitsOf(y) >> (fractionBits<double> - 8)) & 255; }

// ---- Classes A11 and A21

// ln(y * 2^doublings) = k ln 2 + f p(f), with f = m - 1: one polynomial for the whole octave.
F32x4 octaveLog(F32x4 y, const auto& p, float ln2, int doublings = 0) {
    const F32x4 f = significandOf(y) - 1.0f;
    return horner(f, p) * f + realBinadeOf(y, doublings) * ln2;
}

// ln(1 + f) / f on [0, 1)
inline constexpr auto octaveSeriesA21 = polynomial(0x3F7FFFFD_f32, 0xBEFFFC6F_f32, 0x3EAA5BDF_f32, 0xBE7AAE38_f32,
                                                   0x3E353C09_f32, 0xBDDB04BE_f32, 0x3D323945_f32, 0xBC09035D_f32);

// ---- Class A24

// ln y = k ln 2 + 2 atanh u, with u = f / (2 + f). As 2 u = f - u f, the error of u reaches only the small terms.
inline F32x4 atanhSeriesLog32(F32x4 y) {
    constexpr float halfRootOfTwo = 0x3F3504F0_f32;
    constexpr HeadTail<float> ln2{0x3F310000_f32, 0x3AE42FF0_f32};
    constexpr auto p = polynomial(0x3F2AAABD_f32, 0x3ECCAF68_f32, 0x3E98F06F_f32);  // (2 atanh u - 2 u) / u^3, in u^2

    const auto [k, f] = centredOctaveOf(y, halfRootOfTwo);
    const F32x4 divisor = 2.0f + f;
    const F32x4 estimate = reciprocalEstimate(divisor);
    const F32x4 u = (estimate * f) * (2.0f - divisor * estimate);
    const F32x4 u2 = square(u);
    const F32x4 u4 = square(u2);
    const F32x4 higherTerms = u2 * (p[2] * u4 + p[0]) + p[1] * u4;
    return ((u * (higherTerms - f) + k * ln2.tail) + f) + k * ln2.head;
}

// ln(a + sqrt(a^2 + Offset)): asinh a for the offset 1, and acosh a for -1.
template <int Offset, Place Where>
struct LogOfRootSum {
    static constexpr float narrowFrom = 4.0f;             // from here on, binary32 arithmetic is accurate enough
    static constexpr float lastSquared = 0x5F0AC723_f32;  // 1e19: beyond it, the sum is 2 a

    static Mask32x4 suitsNarrowPath(F32x4 a) {
        return wordInRange(bitsOf(a), bitsOf(narrowFrom), bitsOf(infinity<float>));
    }

    static F32x4 narrowPath(F32x4 a) {
        const Mask32x4 squarable = magnitudeAtMost(a, lastSquared);
        const F32x4 y = squareRoot(square(a) + float{Offset}) + a;
        return atanhSeriesLog32(select(squarable, y, a)) + unless(squarable, F32x4(std::numbers::ln2_v<float>));
    }

    static F64x2 widePath(F64x2 a) {
        const F64x2 y = squareRoot(square(a) + double{Offset}) + a;
        return realBinadeOf(y) * std::numbers::ln2 + horner(significandOf(y), gather(cubicLogTable, sliceOf(y)));
    }

    // Beside arguments that do not suit the narrow path. In a full block, narrowFrom itself then goes the wide way too.
    static F32x4 eitherPath(F32x4 a) {
        const Mask32x4 wide = Where == Place::Block ? magnitudeAtMost(a, narrowFrom) : magnitudeBelow(a, narrowFrom);
        if (!any(wide)) return narrowPath(a);
        if (all(wide)) return inDouble(widePath, a);
        return select(wide, inDouble(widePath, a), narrowPath(a));
    }
};

}  // namespace qvx::explog::inverse
