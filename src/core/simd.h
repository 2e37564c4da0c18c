// Vectors of one SSE register, and the operations on them.
// Every arithmetic operator is one instruction with one rounding; a scalar operand stands for itself in every lane.
#pragma once

#include <pmmintrin.h>

#include <array>
#include <utility>

#include "core/bits.h"
#include "core/target.h"

namespace qvx {

// Calls step(0), ..., step(Count - 1) as straight-line code.
template <int Count>
constexpr void unrolled(auto step) {
    const auto each = [&]<int... I>(std::integer_sequence<int, I...>) { (step(I), ...); };
    each(std::make_integer_sequence<int, Count>{});
}

// The array {make(0), ..., make(Count - 1)}.
template <int Count>
constexpr auto tabulate(auto make) {
    using Array = std::array<decltype(make(0)), Count>;
    const auto each = [&]<int... I>(std::integer_sequence<int, I...>) { return Array{make(I)...}; };
    return each(std::make_integer_sequence<int, Count>{});
}

// ---- Masks

// A truth value for each of N lanes, as all ones or all zeros.
template <int N>
struct Mask {
    __m128 raw;

    // Bit j is the truth value of lane j.
    [[nodiscard]] int laneBits() const { return N == 4 ? _mm_movemask_ps(raw) : _mm_movemask_pd(_mm_castps_pd(raw)); }
    bool operator[](int lane) const { return (laneBits() >> lane & 1) != 0; }

    friend Mask operator&(Mask a, Mask b) { return {_mm_and_ps(a.raw, b.raw)}; }
    friend Mask operator|(Mask a, Mask b) { return {_mm_or_ps(a.raw, b.raw)}; }
    friend Mask operator^(Mask a, Mask b) { return {_mm_xor_ps(a.raw, b.raw)}; }
    friend Mask operator~(Mask a) { return {__m128(~__m128i(a.raw))}; }
    friend bool all(Mask a) { return a.laneBits() == (1 << N) - 1; }
    friend bool any(Mask a) { return a.laneBits() != 0; }
};

using Mask32x4 = Mask<4>;
using Mask64x2 = Mask<2>;

// ---- Vectors

template <class T>
struct RegisterOf {
    typedef T Type __attribute__((vector_size(16)));  // NOLINT(modernize-use-using): an alias would lose the attribute
};
template <class T>
using Register = typename RegisterOf<T>::Type;

// N lanes of T. Where N lanes do not fill the register (U32x2, I32x2: one word for each binary64 lane), each is held
// twice, so that a 32-bit comparison gives a whole 64-bit mask.
template <class T, int N = 16 / sizeof(T)>
struct Vec {
    using Element = T;
    static constexpr int lanes = N;

    Register<T> raw;

    Vec() = default;
    explicit Vec(Register<T> contents) : raw(contents) {}

    // Given a constant vector, GCC 12 keeps one lane of it and shuffles the rest together again inside the loop; and it
    // turns `x < constant` into two comparisons. This and-not with zero hides the constant until it is too late for
    // either, and is itself folded away after that.
    Vec(T x) : Vec(of([x](int) { return x; })) {  // NOLINT(google-explicit-constructor): scalars broadcast
        if (__builtin_constant_p(x)) raw = Register<T>(_mm_andnot_si128(__m128i{}, __m128i(raw)));
    }

    // The vector whose lane j is make(j).
    static Vec of(auto make) {
        if constexpr (sizeof(T) == 8) {
            return Vec(Register<T>{make(0), make(1)});
        } else {
            return Vec(Register<T>{make(0), make(1 / copies), make(2 / copies), make(3 / copies)});
        }
    }

    T operator[](int lane) const { return raw[lane * copies]; }

    // Integers wrap round.
    friend Vec operator+(Vec a, Vec b) { return Vec(Register<T>(a.wrapping() + b.wrapping())); }
    friend Vec operator-(Vec a, Vec b) { return Vec(Register<T>(a.wrapping() - b.wrapping())); }
    friend Vec operator*(Vec a, Vec b) { return Vec(Register<T>(a.wrapping() * b.wrapping())); }
    friend Vec operator/(Vec a, Vec b) requires Real<T> { return Vec(a.raw / b.raw); }
    friend Vec operator-(Vec a) {
        if constexpr (Real<T>) {
            return a ^ Vec(fromBits(signMask<T>));
        } else {
            return Vec(0) - a;
        }
    }

    // A right shift is arithmetic on signed lanes and logical on unsigned ones.
    friend Vec operator<<(Vec a, int count) { return Vec(Register<T>(a.wrapping() << count)); }
    friend Vec operator>>(Vec a, int count) { return Vec(a.raw >> count); }

    friend Vec operator&(Vec a, Vec b) { return Vec(Register<T>(__m128i(a.raw) & __m128i(b.raw))); }
    friend Vec operator|(Vec a, Vec b) { return Vec(Register<T>(__m128i(a.raw) | __m128i(b.raw))); }
    friend Vec operator^(Vec a, Vec b) { return Vec(Register<T>(__m128i(a.raw) ^ __m128i(b.raw))); }
    // An integer would be converted to a real, not taken as a pattern: use bitsOf or headOf.
    friend Vec operator&(Vec, std::integral auto) requires(Real<T>) = delete;
    friend Vec operator|(Vec, std::integral auto) requires(Real<T>) = delete;
    friend Vec operator^(Vec, std::integral auto) requires(Real<T>) = delete;

    // Zero in the lanes where the mask is false.
    friend Vec operator&(Vec a, Mask<N> mask) { return a & Vec(Register<T>(mask.raw)); }

    // Comparisons of reals are ordered, so false for a NaN, except != which is true. SSE3 compares no 64-bit integers.
    friend Mask<N> operator==(Vec a, Vec b) {
        if constexpr (std::same_as<T, double>) {
            return {__m128(_mm_cmpeq_pd(a.raw, b.raw))};
        } else {
            return maskOf(a.raw == b.raw);
        }
    }
    friend Mask<N> operator<(Vec a, Vec b) {
        if constexpr (std::same_as<T, double>) {
            return {__m128(_mm_cmplt_pd(a.raw, b.raw))};
        } else if constexpr (std::same_as<T, uint32_t>) {
            return maskOf(Register<int32_t>(a.raw ^ 0x80000000) < Register<int32_t>(b.raw ^ 0x80000000));
        } else {
            return maskOf(a.raw < b.raw);
        }
    }
    friend Mask<N> operator<=(Vec a, Vec b) {
        if constexpr (std::same_as<T, double>) {
            return {__m128(_mm_cmple_pd(a.raw, b.raw))};
        } else if constexpr (std::same_as<T, float>) {
            return maskOf(a.raw <= b.raw);
        } else {
            return ~(b < a);
        }
    }
    friend Mask<N> operator!=(Vec a, Vec b) { return ~(a == b); }
    friend Mask<N> operator>(Vec a, Vec b) { return b < a; }
    friend Mask<N> operator>=(Vec a, Vec b) { return b <= a; }

private:
    static constexpr int copies = 16 / sizeof(T) / N;

    [[nodiscard]] auto wrapping() const {
        if constexpr (std::signed_integral<T>) {
            return Register<std::make_unsigned_t<T>>(raw);
        } else {
            return raw;
        }
    }
    static Mask<N> maskOf(Register<int32_t> comparison) { return {__m128(comparison)}; }
};

using F32x4 = Vec<float>;
using F64x2 = Vec<double>;
using U32x4 = Vec<uint32_t>;
using I32x4 = Vec<int32_t>;
using U64x2 = Vec<uint64_t>;
using U32x2 = Vec<uint32_t, 2>;
using I32x2 = Vec<int32_t, 2>;

// A parameter that takes its type from another one, and so accepts a scalar beside a vector.
template <class V>
using Like = std::type_identity_t<V>;

// ---- The same bits as another type

template <Real T>
Vec<Bits<T>> bitsOf(Vec<T> x) {
    return Vec<Bits<T>>(Register<Bits<T>>(x.raw));
}
inline F32x4 fromBits(U32x4 bits) { return F32x4(Register<float>(bits.raw)); }
inline F64x2 fromBits(U64x2 bits) { return F64x2(Register<double>(bits.raw)); }

template <int N>
Vec<int32_t, N> asSigned(Vec<uint32_t, N> words) {
    return Vec<int32_t, N>(Register<int32_t>(words.raw));
}
template <int N>
Vec<uint32_t, N> asUnsigned(Vec<int32_t, N> words) {
    return Vec<uint32_t, N>(Register<uint32_t>(words.raw));
}

// ---- Lanes moved about

// Lanes I and J of a, then lanes K and L of b.
template <int I, int J, int K, int L, class T>
Vec<T, 4> shuffle(Vec<T, 4> a, Vec<T, 4> b) {
    return Vec<T, 4>(__builtin_shufflevector(a.raw, b.raw, I, J, K + 4, L + 4));
}
// Lane I of a, then lane J of b.
template <int I, int J>
F64x2 shuffle(F64x2 a, F64x2 b) {
    return F64x2(__builtin_shufflevector(a.raw, b.raw, I, J + 2));
}

// Lanes of a and b in turn, from their first halves and from their second halves.
inline F32x4 interleaveLow(F32x4 a, F32x4 b) { return F32x4(_mm_unpacklo_ps(a.raw, b.raw)); }
inline F32x4 interleaveHigh(F32x4 a, F32x4 b) { return F32x4(_mm_unpackhi_ps(a.raw, b.raw)); }
inline F64x2 interleaveLow(F64x2 a, F64x2 b) { return shuffle<0, 0>(a, b); }
inline F64x2 interleaveHigh(F64x2 a, F64x2 b) { return shuffle<1, 1>(a, b); }

// The reverse: every second lane of a, then of b.
inline F32x4 evenLanes(F32x4 a, F32x4 b) { return shuffle<0, 2, 0, 2>(a, b); }
inline F32x4 oddLanes(F32x4 a, F32x4 b) { return shuffle<1, 3, 1, 3>(a, b); }
inline F64x2 evenLanes(F64x2 a, F64x2 b) { return shuffle<0, 0>(a, b); }
inline F64x2 oddLanes(F64x2 a, F64x2 b) { return shuffle<1, 1>(a, b); }

// The 32-bit halves of 64-bit lanes.
inline U32x2 highWord(U64x2 x) { return U32x2(Register<uint32_t>(_mm_shuffle_epi32(__m128i(x.raw), 0xF5))); }
inline U32x2 lowWord(U64x2 x) { return U32x2(Register<uint32_t>(_mm_shuffle_epi32(__m128i(x.raw), 0xA0))); }
inline U32x2 highWord(F64x2 x) { return highWord(bitsOf(x)); }
inline U32x2 lowWord(F64x2 x) { return lowWord(bitsOf(x)); }
// The 64-bit lanes that have the given word as one half and zero as the other.
inline F64x2 fromHighWord(U32x2 words) { return fromBits(U64x2(Register<uint64_t>(words.raw)) << 32); }
inline U64x2 fromLowWord(U32x2 words) { return U64x2(Register<uint64_t>(words.raw)) >> 32; }

// The word that holds the sign and the exponent.
inline U32x4 leadingWord(F32x4 x) { return bitsOf(x); }
inline U32x2 leadingWord(F64x2 x) { return highWord(x); }

// Four words or truth values as those of two binary64 pairs, and back.
inline U32x2 lowHalf(U32x4 words) { return U32x2(shuffle<0, 0, 1, 1>(words, words).raw); }
inline U32x2 highHalf(U32x4 words) { return U32x2(shuffle<2, 2, 3, 3>(words, words).raw); }
inline U32x4 join(U32x2 low, U32x2 high) { return shuffle<0, 2, 0, 2>(U32x4(low.raw), U32x4(high.raw)); }
inline Mask64x2 lowHalf(Mask32x4 mask) { return {_mm_unpacklo_ps(mask.raw, mask.raw)}; }
inline Mask64x2 highHalf(Mask32x4 mask) { return {_mm_unpackhi_ps(mask.raw, mask.raw)}; }
inline Mask32x4 join(Mask64x2 low, Mask64x2 high) { return {evenLanes(F32x4(low.raw), F32x4(high.raw)).raw}; }

// ---- Short integers

// Every 16-bit piece of x, times factor / 2^16, rounded down: a division of short integers by a constant.
template <std::unsigned_integral T>
Vec<T> multiplyHigh16(Vec<T> x, uint16_t factor) {
    const U32x4 factors = factor * 0x00010001u;
    return Vec<T>(Register<T>(_mm_mulhi_epu16(__m128i(x.raw), __m128i(factors.raw))));
}

// ---- Conversions, rounding in the SSE mode in force

inline F64x2 widenLow(F32x4 x) { return F64x2(_mm_cvtps_pd(x.raw)); }
inline F64x2 widenHigh(F32x4 x) { return widenLow(shuffle<2, 3, 2, 3>(x, x)); }
inline F32x4 narrow(F64x2 low, F64x2 high) {
    return F32x4(_mm_movelh_ps(_mm_cvtpd_ps(low.raw), _mm_cvtpd_ps(high.raw)));
}

// What binary64 work makes of the first two and of the last two binary32 lanes.
template <class T>
struct Halves {
    T low;
    T high;
};

auto onHalves(auto formula, std::same_as<F32x4> auto... x) {
    return Halves<decltype(formula(widenLow(x)...))>{formula(widenLow(x)...), formula(widenHigh(x)...)};
}

// A binary64 formula applied to binary32 lanes, its result rounded once.
F32x4 inDouble(auto formula, std::same_as<F32x4> auto... x) {
    return narrow(formula(widenLow(x)...), formula(widenHigh(x)...));
}

inline F32x4 toReal(I32x4 n) { return F32x4(_mm_cvtepi32_ps(__m128i(n.raw))); }
inline F64x2 toReal(I32x2 n) { return F64x2(_mm_cvtepi32_pd(_mm_shuffle_epi32(__m128i(n.raw), 0x08))); }

// ---- Selection and signs

// Zero in the lanes where the mask is true.
template <class T, int N>
Vec<T, N> unless(Mask<N> mask, Vec<T, N> x) {
    return Vec<T, N>(Register<T>(_mm_andnot_ps(mask.raw, __m128(x.raw))));
}
// Either alternative may be a scalar.
template <int N, class A, class B>
auto select(Mask<N> mask, A ifTrue, B ifFalse) {
    using V = std::conditional_t<std::is_arithmetic_v<A> && std::is_arithmetic_v<B>, Vec<A, N>,
                                 std::conditional_t<std::is_arithmetic_v<A>, B, A>>;
    return (V(ifTrue) & mask) | unless(mask, V(ifFalse));
}

// (a, b), or (b, a) in the lanes where the mask is true.
template <class T, int N>
std::pair<Vec<T, N>, Vec<T, N>> swapWhere(Mask<N> mask, Vec<T, N> a, Vec<T, N> b) {
    const Vec<T, N> difference = (a ^ b) & mask;
    return {a ^ difference, b ^ difference};
}

template <Real T>
Vec<T> headOf(Vec<T> x, Bits<T> mask) {
    return fromBits(bitsOf(x) & mask);
}
template <Real T>
Vec<T> magnitude(Vec<T> x) {
    return headOf(x, magnitudeMask<T>);
}
template <Real T>
Vec<T> signOf(Vec<T> x) {
    return headOf(x, signMask<T>);
}
template <Real T>
Vec<T> flipSign(Like<Vec<T>> x, Vec<T> sign) {
    return x ^ signOf(sign);
}
template <Real T>
Vec<T> copySign(Like<Vec<T>> x, Vec<T> sign) {
    return magnitude(x) | signOf(sign);
}

// Both give b when either operand is a NaN, and when both are zeros.
inline F32x4 max(F32x4 a, F32x4 b) { return F32x4(_mm_max_ps(a.raw, b.raw)); }
inline F32x4 min(F32x4 a, F32x4 b) { return F32x4(_mm_min_ps(a.raw, b.raw)); }
inline F64x2 max(F64x2 a, F64x2 b) { return F64x2(_mm_max_pd(a.raw, b.raw)); }
inline F64x2 min(F64x2 a, F64x2 b) { return F64x2(_mm_min_pd(a.raw, b.raw)); }

// ---- Range tests on bit patterns: they raise no flag, and denormals-are-zero does not change them

// first <= word < end, in unsigned order.
template <int N>
Mask<N> wordInRange(Vec<uint32_t, N> word, uint32_t first, uint32_t end) {
    // The offset takes `first` to the least signed integer, so that one signed comparison tests both ends.
    const uint32_t offset = 0x80000000 - first;
    return asSigned(word + offset) < static_cast<int32_t>(end + offset);
}

// |x| < bound, false for a NaN. In binary64 only the high words are compared, so the low word of the bound counts as 0.
template <Real T>
auto magnitudeBelow(Vec<T> x, Like<T> bound) {
    return asSigned(leadingWord(x) & 0x7FFFFFFF) < asSigned(leadingWord(Vec<T>(bound)));
}
inline Mask32x4 magnitudeAtMost(F32x4 x, float bound) { return magnitudeBelow(x, fromBits(bitsOf(bound) + 1)); }

template <Real T>
auto signBit(Vec<T> x) {
    return asSigned(leadingWord(x)) < 0;
}
template <Real T>
auto isFinite(Vec<T> x) {
    return magnitudeBelow(x, infinity<T>);
}
inline Mask32x4 isZero(F32x4 x) { return bitsOf(magnitude(x)) == 0; }
inline Mask64x2 isZero(F64x2 x) { return (highWord(magnitude(x)) | lowWord(x)) == 0; }
inline Mask32x4 isNaN(F32x4 x) { return asSigned(bitsOf(magnitude(x))) > 0x7F800000; }
inline Mask32x4 isPositiveNormal(F32x4 x) { return wordInRange(bitsOf(x), 0x00800000, 0x7F800000); }
inline Mask64x2 isPositiveNormal(F64x2 x) { return wordInRange(highWord(x), 0x00100000, 0x7FF00000); }

// ---- Roots and estimates

inline F32x4 squareRoot(F32x4 x) { return F32x4(_mm_sqrt_ps(x.raw)); }
inline F64x2 squareRoot(F64x2 x) { return F64x2(_mm_sqrt_pd(x.raw)); }

// Relative error at most 1.5 * 2^-12; the exact bits differ between processors. Subnormals count as zeros.
inline F32x4 reciprocalEstimate(F32x4 x) { return F32x4(_mm_rcp_ps(x.raw)); }
inline F32x4 rsqrtEstimate(F32x4 x) { return F32x4(_mm_rsqrt_ps(x.raw)); }

// 1/x, by one Newton step from the estimate.
inline F32x4 refinedReciprocal(F32x4 x) {
    const F32x4 r = reciprocalEstimate(x);
    return r * (2.0f - x * r);
}

// 1/sqrt(x) to about 12 bits, for a positive normal x. Its low word is zero, so its square is exact.
// With x = 4^k * f and f in [1, 4), it is 2^-k times the binary32 estimate of 1/sqrt(f).
inline F64x2 rsqrtSeed64(F64x2 x) {
    // The work is done in the high words, where they lie. The low words hold infinity, whose estimate is zero.
    constexpr uint64_t oneAndInfinity = 0x3F8000007F800000;
    const U64x2 lowered = bitsOf(x) - 0x0010000000000000;  // the last bit of its exponent tells whether f >= 2
    const U64x2 f = ((lowered << 3) & 0x00FFFFFF00000000) + oneAndInfinity;
    const U32x4 estimate = bitsOf(rsqrtEstimate(F32x4(Register<float>(f.raw))));
    const U64x2 halvedExponent = (lowered >> 1) & 0x7FF0000000000000;
    return fromBits(U64x2(Register<uint64_t>((estimate >> 3).raw)) + 0x57F0000000000000 - halvedExponent);
}

// The lanes of x in memory, put there by one 16-byte store, for reading one at a time. A vector taken apart lane by
// lane otherwise tends to go through general registers, and to be rebuilt from 8-byte stores to the stack, and a
// 16-byte load of such stores waits until they retire. A Lane is T or a wrapper of it, such as InMemory<T>.
template <class Lane, class T>
std::array<Lane, Vec<T>::lanes> lanesInMemory(Vec<T> x) {
    static_assert(sizeof(Lane) == sizeof(T));
    std::array<Lane, Vec<T>::lanes> lanes;
    asm("movups %1, %0" : "=m"(lanes) : "x"(x.raw));
    return lanes;
}

// A formula on vectors applied to one element. Every lane holds that element, so no idle lane can raise a flag.
template <Real... T>
auto onOneLane(auto formula, T... x) {
    return formula(Vec<T>(x)...)[0];
}

// ---- A binary64 in an SSE register, on i686
// The i686 compiler keeps a binary64 whose bits it works on in two general registers. Where the value is then wanted
// whole, by the x87 unit or by a vector, the two words are stored apart and loaded as one, and such a load cannot be
// served from two stores: it waits until they have reached the cache. Held in an SSE register, the value is stored
// whole, and its words are read by loads within that one store. On x86-64 a general register holds the value whole,
// and is the faster: there these change nothing.

// x, read into an SSE register. Give it an element as it comes from its array, where its bits are tested and its value
// goes into a vector. Other types pass unchanged.
template <class T>
T inSseRegister(T x) {
    if constexpr (std::same_as<T, double> && is32Bit) asm("" : "+x"(x));
    return x;
}

// formula(x...), for a formula on the bits of binary64 values that the unit is to load, worked in SSE registers.
auto bitsInSseRegister(auto formula, std::same_as<double> auto... x) {
    if constexpr (is32Bit) return onOneLane(formula, x...);
    return formula(x...);
}

}  // namespace qvx
