// The two IEEE 754 formats as bit patterns: constants, literals and classification.
// Nothing here does floating-point arithmetic, so nothing here raises a flag or depends on a mode.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace qvx {

using std::int32_t;
using std::int64_t;
using std::uint16_t;
using std::uint32_t;
using std::uint64_t;

template <class T>
concept Real = std::same_as<T, float> || std::same_as<T, double>;

template <Real T>
using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

template <Real T>
constexpr Bits<T> bitsOf(T x) {
    return std::bit_cast<Bits<T>>(x);
}
constexpr float fromBits(uint32_t bits) { return std::bit_cast<float>(bits); }
constexpr double fromBits(uint64_t bits) { return std::bit_cast<double>(bits); }

// A constant given by its bit pattern: 0x3F800000_f32 is 1.0f.
consteval float operator""_f32(unsigned long long bits) { return fromBits(static_cast<uint32_t>(bits)); }
consteval double operator""_f64(unsigned long long bits) { return fromBits(static_cast<uint64_t>(bits)); }

template <Real T>
inline constexpr int fractionBits = std::numeric_limits<T>::digits - 1;
// Those of them that share a 32-bit word with the sign and the exponent.
template <Real T>
inline constexpr int leadingFractionBits = fractionBits<T> % 32;
template <Real T>
inline constexpr int exponentBias = std::numeric_limits<T>::max_exponent - 1;

template <Real T>
inline constexpr Bits<T> magnitudeMask = ~Bits<T>{0} >> 1;
template <Real T>
inline constexpr Bits<T> signMask = ~magnitudeMask<T>;
template <Real T>
inline constexpr Bits<T> fractionMask = ~(~Bits<T>{0} << fractionBits<T>);
template <Real T>
inline constexpr Bits<T> exponentMask = magnitudeMask<T> ^ fractionMask<T>;

// Keeps 12 (binary64: 26) significant bits, so that the product of two such heads is exact.
template <Real T>
inline constexpr Bits<T> halfWidthMask = ~Bits<T>{0} << (fractionBits<T> + 2) / 2;
// Keeps 21 significant bits.
inline constexpr uint64_t highWordMask = 0xFFFFFFFF00000000;

template <Real T>
inline constexpr T infinity = std::numeric_limits<T>::infinity();
template <Real T>
inline constexpr T largestFinite = std::numeric_limits<T>::max();
template <Real T>
inline constexpr T smallestNormal = std::numeric_limits<T>::min();

// What both floating-point units deliver for an invalid operation.
inline constexpr float defaultNaN32f = 0xFFC00000_f32;
inline constexpr double defaultNaN64f = 0xFFF8000000000000_f64;
template <Real T>
inline constexpr T defaultNaN = defaultNaN64f;
template <>
inline constexpr float defaultNaN<float> = defaultNaN32f;

// 2^n, for n within the exponents of the normal numbers.
template <Real T>
constexpr T powerOfTwo(int n) {
    return fromBits(static_cast<Bits<T>>(n + exponentBias<T>) << fractionBits<T>);
}

// Magnitudes are ordered like their bit patterns, with the NaNs above infinity.
template <Real T>
constexpr Bits<T> magnitudeBits(T x) {
    return bitsOf(x) & magnitudeMask<T>;
}
template <Real T>
constexpr int exponentField(T x) {
    return static_cast<int>(magnitudeBits(x) >> fractionBits<T>);
}
constexpr uint32_t highWord(double x) { return static_cast<uint32_t>(bitsOf(x) >> 32); }
constexpr uint32_t lowWord(double x) { return static_cast<uint32_t>(bitsOf(x)); }
// The word that holds the sign and the exponent.
constexpr uint32_t leadingWord(float x) { return bitsOf(x); }
constexpr uint32_t leadingWord(double x) { return highWord(x); }

constexpr bool signBit(Real auto x) { return bitsOf(x) != magnitudeBits(x); }
constexpr bool isZero(Real auto x) { return magnitudeBits(x) == 0; }
constexpr bool isSubnormal(Real auto x) { return exponentField(x) == 0 && !isZero(x); }
constexpr bool isFinite(Real auto x) { return magnitudeBits(x) < exponentMask<decltype(x)>; }
constexpr bool isInfinite(Real auto x) { return magnitudeBits(x) == exponentMask<decltype(x)>; }
constexpr bool isNaN(Real auto x) { return magnitudeBits(x) > exponentMask<decltype(x)>; }
constexpr bool isNormal(Real auto x) { return exponentField(x) != 0 && isFinite(x); }
constexpr bool isPositiveNormal(Real auto x) { return !signBit(x) && isNormal(x); }

template <Real T>
constexpr T magnitude(T x) {
    return fromBits(magnitudeBits(x));
}
// The zero that has the sign of x.
template <Real T>
constexpr T signOf(T x) {
    return fromBits(bitsOf(x) & signMask<T>);
}
// x with its sign inverted if the sign bit of `sign` is set.
template <Real T>
constexpr T flipSign(T x, T sign) {
    return fromBits(bitsOf(x) ^ bitsOf(signOf(sign)));
}
template <Real T>
constexpr T copySign(T x, T sign) {
    return flipSign(magnitude(x), sign);
}
// x with only the bits of `mask` kept: its leading part, for a mask of leading ones.
template <Real T>
constexpr T headOf(T x, Bits<T> mask) {
    return fromBits(bitsOf(x) & mask);
}

}  // namespace qvx
