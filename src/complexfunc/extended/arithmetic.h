// What the extended-precision functions share: bit patterns, splits, and the results that exist to raise a flag.
#pragma once

#include "core/circle.h"
#include "core/target.h"
#include "core/x87.h"

namespace qvx::complexfunc {

using ExtendedPair = HeadTail<Extended80>;

inline constexpr ExtendedConstant piExt = extendedFromBits(0x4000, 0xC90FDAA22168C235);
inline constexpr ExtendedConstant halfPiExt = piExt.value() / 2;
inline constexpr ExtendedConstant quarterPiExt = piExt.value() / 4;

// A function with two results orders its sums differently, and may differ from the single ones in the last bit.
using SineAndCosine = qvx::SineAndCosine<Extended80>;

inline Extended80 absExt(Extended80 x) { return magnitude(x); }
inline Extended80 absDoubleExt(double x) { return magnitude(toExtended(x)); }

// ---- Bit patterns

inline constexpr uint64_t integerBit = uint64_t{1} << 63;

// The e with 2^e <= |x| < 2^(e + 1), or one of the two values below. The functions choose their formulas by it.
inline int binadeOf(ExtendedBits bits) { return exponentField(bits) - extendedBias; }
inline int binadeOf(Extended80 x) { return binadeOf(bitsOf(x)); }
inline constexpr int zeroOrSubnormalBinade = -extendedBias;
inline constexpr int nonFiniteBinade = extendedBias + 1;

// The sign, the exponent and the first 16 bits of the significand: 0x3FFF8000 for 1.
inline uint32_t keyOf(ExtendedBits bits) {
    return uint32_t{bits.signAndExponent} << 16 | static_cast<uint32_t>(bits.significand >> 48);
}
inline uint32_t keyOf(Extended80 x) { return keyOf(bitsOf(x)); }

inline bool isZeroExt(Extended80 x) { return bitsOf(x).significand == 0; }
inline bool isSubnormalExt(Extended80 x) { return binadeOf(x) == zeroOrSubnormalBinade && !isZeroExt(x); }
inline bool isNaNExt(Extended80 x) { return binadeOf(x) == nonFiniteBinade && bitsOf(x).significand != integerBit; }

// The positive normal number with this significand in this binade.
inline Extended80 inBinade(uint64_t significand, int binade) {
    struct {
        uint64_t significand;
        uint32_t exponentField;
    } const bits{significand, static_cast<uint32_t>(binade + extendedBias)};
    Extended80 x;
    __builtin_memcpy(&x, &bits, sizeof x);
    return x;
}
inline Extended80 powerOfTwoExt(int n) { return inBinade(integerBit, n); }

// The positive normal x moved into binade 0 or 1, where its significand makes a number from 1 to 4. The 64-bit build
// writes the bits in two stores and loads them as one; the 32-bit build would need three, and the processor forwards
// those far more slowly, so there the unit takes the significand from x itself.
inline Extended80 inBinadeOf([[maybe_unused]] Extended80 x, [[maybe_unused]] uint64_t significand, int binade) {
    if constexpr (is32Bit) {
        static constexpr float twoToThe[] = {1, 2};
        return x87Significand(x) * twoToThe[binade];
    }
    return inBinade(significand, binade);
}

// Signs are applied by a factor from a table: a branch on a sign would be mispredicted half the time.
inline Extended80 minusOneIf(bool negative) {
    static constexpr float factors[] = {1, -1};
    return factors[negative ? 1 : 0];
}
inline Extended80 signFactor(Extended80 x) { return minusOneIf(signBit(x)); }

// ---- Splits into a head, short enough for its products to be exact, and the exact rest

// The head is v rounded to about Length significant bits.
template <int Length>
ExtendedPair splitLeading(Extended80 v) {
    constexpr double relativeSplitter = 1.5 * powerOfTwo<double>(64 - Length);
    const Extended80 scaled = relativeSplitter * v;
    const Extended80 head = (v + scaled) - scaled;
    return {head, v - head};
}

// The head is v rounded to a multiple of 2^Place.
template <int Place>
ExtendedPair splitAtPlace(Extended80 v) {
    constexpr double absoluteSplitter = 1.5 * powerOfTwo<double>(63 + Place);
    return splitByShifter(v, absoluteSplitter);
}

inline Extended80 nearestInteger(Extended80 v) { return splitAtPlace<0>(v).head; }

// The same sum with a head of about Length bits.
template <int Length>
ExtendedPair shortenHead(ExtendedPair v) {
    const auto [head, rest] = splitLeading<Length>(v.head);
    return {head, rest + v.tail};
}

// The same sum with its head rounded to a multiple of 2^Place.
template <int Place>
ExtendedPair roundHeadAtPlace(ExtendedPair v) {
    const auto [head, rest] = splitAtPlace<Place>(v.head);
    return {head, rest + v.tail};
}

inline Extended80 sumOf(ExtendedPair v) { return v.head + v.tail; }

// A number beside its parts.
struct SplitValue {
    Extended80 value;
    Extended80 head;
    Extended80 tail;

    SplitValue(Extended80 whole, ExtendedPair parts) : value(whole), head(parts.head), tail(parts.tail) {}
    explicit SplitValue(ExtendedPair parts) : SplitValue(sumOf(parts), parts) {}

    // value^2, with an exact head.
    [[nodiscard]] SplitValue squared() const { return SplitValue({square(head), (value + head) * tail}); }
};

// The sum of v with a head of about Length bits, taken from the rounded sum.
template <int Length>
ExtendedPair resplit(ExtendedPair v) {
    const Extended80 head = splitLeading<Length>(sumOf(v)).head;
    return {head, (v.head - head) + v.tail};
}

// 1/d to more than 64 bits, from its rounded value in two parts. The product of the two heads is exact.
inline SplitValue refineReciprocal(ExtendedPair d, const SplitValue& r) {
    const Extended80 residual = (d.tail * r.value + d.head * r.tail) + (d.head * r.head - 1);
    return {r.value, {r.head, r.tail - residual * r.value}};
}

// The same with a head of about Length bits.
template <int Length>
SplitValue reciprocalOf(ExtendedPair d) {
    const Extended80 r = 1 / sumOf(d);
    return refineReciprocal(d, {r, splitLeading<Length>(r)});
}

// The root of w to more than 64 bits, from its rounded value in two parts. The square of that head is exact.
inline SplitValue refineRoot(ExtendedPair w, ExtendedPair root) {
    const Extended80 residual = w.tail + ((w.head - square(root.head)) - root.head * root.tail);
    return SplitValue({root.head, (root.tail + residual / sumOf(root)) * 0.5});
}

// ---- Results that come with a flag

inline constexpr Extended80 hugeExt = 0x1p10000L;
inline constexpr Extended80 tinyExt = 0x1p-10000L;

inline Extended80 overflowExt() { return opaque(hugeExt) * hugeExt; }
inline Extended80 underflowExt() { return opaque(tinyExt) * tinyExt; }
inline Extended80 invalidExt() { return opaque(Extended80{infinity<double>}) * 0; }
inline Extended80 poleExt(Extended80 sign) { return sign / opaque(0.0L); }

// A constant that stands for a value close to it.
inline Extended80 inexactExt(Extended80 constant) { return opaque(constant) - tinyExt; }

// For an x outside the domain, or a NaN.
inline Extended80 notANumber(Extended80 x) { return isNaNExt(x) ? quiet(x) : invalidExt(); }

inline void signalDenormalOperand() { keepFlagsOf(quiet(std::numeric_limits<Extended80>::denorm_min())); }

// Below this binade only the first term of a power series counts.
inline constexpr int seriesFromBinade = -75;

// f(x) = x + ... for such an argument: x itself, but inexact unless it is zero.
inline Extended80 firstTermOnly(Extended80 x) {
    if (isSubnormalExt(x)) keepFlagsOf(underflowExt());
    return (x * 0x1p75 + x) * 0x1p-75;
}

}  // namespace qvx::complexfunc
