// The x87 unit. Operators on Extended80 are x87 instructions, rounded by the control word in force.
//
// The way in and out is toExtended and roundTo. With plain casts the compiler may do the whole computation in SSE or
// drop it, and with it go the x87 flags, rounding mode and quieting. A plain cast is right for constants and tables.
#pragma once

#include <emmintrin.h>
#include <type_traits>

#include "core/bits.h"
#include "core/formula.h"
#include "core/target.h"

namespace qvx {

using Extended80 = long double;
static_assert(std::numeric_limits<Extended80>::digits == 64);

// x, as a value that the optimiser knows nothing about.
inline Extended80 opaque(Extended80 x) {
    asm volatile("" : "+t"(x));
    return x;
}

// Exact. A signalling NaN is made quiet and raises the invalid flag.
Extended80 toExtended(Real auto x) { return opaque(Extended80{x}); }

template <Real T>
T roundTo(Extended80 x) {
    T result;
    asm volatile("fstp%Z0 %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

// x loaded anew from where it lies. Kept on the unit from an earlier use, an 80-bit value may be stored and loaded
// whole.
template <Real T>
Extended80 reloaded(const T& x) {
    Extended80 loaded;
    asm volatile("fld%Z1 %1" : "=t"(loaded) : "m"(x));
    return loaded;
}

// x rounded to T and loaded back, by the unit from where it stored it. Held as a T, the value would be copied through
// an SSE register on its way.
template <Real T>
Extended80 roundedInPlace(Extended80 x) {
    T stored;
    asm volatile("fstp%Z1 %1\n\tfld%Z1 %1" : "+t"(x), "=m"(stored));
    return x;
}

// x as a T, by way of the unit: under its rounding mode and with its flags, whatever the SSE modes. Between equal
// types it changes nothing but a signalling NaN.
template <Real T>
T throughX87(Real auto x) {
    return roundTo<T>(toExtended(x));
}

// Binary64 values for the unit to load, made in SSE registers as bitsInSseRegister says: x with only the bits of mask
// kept; -x; and |x| with the sign of `sign`.
inline double loadableHeadOf(double x, uint64_t mask) {
    return bitsInSseRegister([mask](auto v) { return headOf(v, mask); }, x);
}
inline double loadableNegation(double x) {
    return bitsInSseRegister([](auto v) { return flipSign(v, decltype(v)(-0.0)); }, x);
}
inline double loadableCopySign(double x, double sign) {
    return bitsInSseRegister([](auto v, auto s) { return copySign(v, s); }, x, sign);
}

// 2^n for the unit to load, for n within the exponents of the normal numbers. Its bits come from an integer, not from
// a binary64 that bitsInSseRegister could take, so the 32-bit build shifts n into place in an SSE register itself.
inline double loadablePowerOfTwo(int n) {
    if constexpr (is32Bit) {
        const __m128i bits = _mm_slli_epi64(_mm_cvtsi32_si128(n + exponentBias<double>), fractionBits<double>);
        return _mm_cvtsd_f64(_mm_castsi128_pd(bits));
    }
    return powerOfTwo<double>(n);
}

// Has x computed although only its flags are wanted.
inline void keepFlagsOf(Extended80 x) { asm volatile("" : : "t"(x)); }

// x * 1, really multiplied: a NaN comes back quiet.
inline Extended80 quiet(Extended80 x) { return x * opaque(1.0L); }

// A choice without a branch, for a condition that cannot be predicted.
inline Extended80 select(bool condition, Extended80 ifTrue, Extended80 ifFalse) {
    asm("test %2, %2; fcmovne %1, %0" : "+t"(ifFalse) : "u"(ifTrue), "q"(condition) : "cc");
    return ifFalse;
}

// ---- Bit patterns

inline constexpr int extendedBias = 16383;

// The finite constant with the given sign-and-exponent word and significand.
consteval Extended80 extendedFromBits(uint16_t signAndExponent, uint64_t significand) {
    const int field = signAndExponent & 0x7FFF;
    Extended80 value = significand * 0x1p-63L;
    for (int exponent = extendedBias; exponent < field; ++exponent) value *= 2;
    for (int exponent = extendedBias; exponent > field && exponent > 1; --exponent) value /= 2;
    return field == signAndExponent ? value : -value;
}

// ---- Constants
// An 80-bit load from memory takes as long as several dependent operations, a binary64 load a fraction of one. So an
// 80-bit constant is kept as binary64: as one where its value is a binary64, and otherwise as a head, the value rounded
// to 53 bits, and a tail, the exact rest, which has at most 11 significant bits. One addition on the unit forms the
// value again. That is exact under the 64-bit precision in which the extended paths run, and only there: under 53-bit
// precision the sum would round back to the head.
struct ExtendedConstant {
    // Copied, the volatile tails would have to be copied in memory: a polynomial's terms are read where they are kept.
    static constexpr bool readInPlace = true;

    // Not constexpr: a constant expression that reaches it fails, and names it.
    static void notAnExactSumOfTwoBinary64() {}

    double head;
    double tail;  // a zero of the head's sign where the value is a binary64

    // The split of a constant written in code. A value that two binary64 numbers cannot form exactly, with a tail that
    // loads without the denormal flag, does not compile.
    consteval ExtendedConstant(Extended80 value)  // NOLINT(google-explicit-constructor): a constant, in parts
        : head(static_cast<double>(value)), tail(static_cast<double>(value - head)) {
        if (tail == 0) tail = head * 0;
        const bool normalTail = tail == 0 || (tail < 0 ? -tail : tail) >= std::numeric_limits<double>::min();
        if (Extended80{head} + tail != value || value - head != tail || !normalTail) {
            notAnExactSumOfTwoBinary64();
        }
    }

    // For constant expressions. At run time the value comes from the unit, as below.
    [[nodiscard]] constexpr Extended80 value() const { return Extended80{head} + tail; }

    // The value, loaded as binary64 and completed by one addition. The tail is read as volatile, so the compiler can
    // neither fold the sum back into an 80-bit constant nor move the read across a change of the control word, which
    // is volatile too; and it reads the tail anew for each use, as it would reload a constant, instead of keeping the
    // sum on the stack. Volatile assembly for the addition would also hold every load where it is written, ahead of
    // arithmetic that could come first, and spill more. Where the tail is known to be zero, the head is an ordinary
    // constant, loaded as binary64 or narrower.
    //
    // A polynomial of these is larger to the inliner than one of Extended80 values: see that its evaluation is inlined,
    // as horner below is.
    [[gnu::always_inline]] constexpr operator Extended80() const {  // NOLINT(google-explicit-constructor): a value
        if (std::is_constant_evaluated()) return value();
        if (__builtin_constant_p(tail) && tail == 0) return head;
        return Extended80{head} + *static_cast<const volatile double*>(&tail);
    }
};

// A polynomial of such constants.
template <std::same_as<Extended80>... Higher>
consteval Polynomial<ExtendedConstant, sizeof...(Higher)> extendedPolynomial(Extended80 constantTerm,
                                                                             Higher... higher) {
    return {{constantTerm, higher...}};
}

// Horner's rule, in the same order as for any other polynomial. A step of it costs the inliner more than one with an
// 80-bit load, and steps left to a function of their own would pass the sum through memory: they are written out in
// place.
template <class P>
requires std::same_as<std::remove_cvref_t<decltype(std::declval<P>()[0])>, ExtendedConstant>
[[gnu::always_inline]] inline Extended80 horner(Extended80 x, const P& p) {
    static_assert(P::degree <= 32, "unrolled below only to that degree");
    Extended80 sum = p[P::degree];
#pragma GCC unroll 32
    for (int power = P::degree - 1; power >= 0; --power) sum = sum * x + p[power];
    return sum;
}

struct ExtendedBits {
    uint64_t significand;  // with its integer bit
    uint16_t signAndExponent;
};

// Left to itself the compiler reads the two bytes of the exponent with a wider load. That cannot be served from the
// store, and waits until all the arithmetic before it is over.
inline ExtendedBits bitsOf(Extended80 x) {
    ExtendedBits bits;
    asm("fstpt %0" : "=m"(bits) : "t"(x) : "st");
    return {bits.significand, bits.signAndExponent};
}
// Where the bits are at hand already, from them: each bitsOf stores the value again.
inline int exponentField(ExtendedBits bits) { return bits.signAndExponent & 0x7FFF; }
inline bool signBit(ExtendedBits bits) { return bits.signAndExponent > 0x7FFF; }
inline int exponentField(Extended80 x) { return exponentField(bitsOf(x)); }
inline bool signBit(Extended80 x) { return signBit(bitsOf(x)); }
inline Extended80 magnitude(Extended80 x) { return __builtin_fabsl(x); }

// ---- Operations whose second operand stays in memory
// Of two NaNs the unit keeps the one with the larger significand, but a quiet one before a signalling one. Loading the
// second operand first would make it quiet, and so change the answer.

inline Extended80 multiplyFromMemory(Extended80 a, Real auto b) {
    asm volatile("fmul%Z1 %1" : "+t"(a) : "m"(b));
    return a;
}
inline Extended80 divideFromMemory(Extended80 a, Real auto b) {
    asm volatile("fdiv%Z1 %1" : "+t"(a) : "m"(b));
    return a;
}

// An element of an array, at any address, that the unit reads and writes where it lies. Passed by value it would travel
// through an SSE register and the stack.
template <Real T>
struct [[gnu::packed, gnu::may_alias]] InMemory {
    T value;

    [[nodiscard]] Extended80 load() const { return toExtended(value); }
    void store(Extended80 x) { asm volatile("fstp%Z0 %0" : "=m"(value) : "t"(x) : "st"); }

    friend Extended80 operator+(Extended80 a, const InMemory& b) {
        asm volatile("fadd%Z1 %1" : "+t"(a) : "m"(b.value));
        return a;
    }
    friend Extended80 operator-(Extended80 a, const InMemory& b) {
        asm volatile("fsub%Z1 %1" : "+t"(a) : "m"(b.value));
        return a;
    }
    friend Extended80 operator*(Extended80 a, const InMemory& b) {
        asm volatile("fmul%Z1 %1" : "+t"(a) : "m"(b.value));
        return a;
    }
};

// ---- The unit's own functions

inline Extended80 squareRoot(Extended80 x) {
    asm volatile("fsqrt" : "+t"(x));
    return x;
}

// log2(x) times the unit's constant ln 2, or its constant log10 2.
inline Extended80 x87Ln(Extended80 x) {
    asm volatile("fldln2; fxch; fyl2x" : "+t"(x) : : "st(7)");
    return x;
}
inline Extended80 x87Log10(Extended80 x) {
    asm volatile("fldlg2; fxch; fyl2x" : "+t"(x) : : "st(7)");
    return x;
}

// log2(x) times any factor.
inline Extended80 x87ScaledLog2(Extended80 factor, Extended80 x) {
    Extended80 product;
    asm volatile("fyl2x" : "=t"(product) : "0"(x), "u"(factor) : "st(1)");
    return product;
}

// The angle of the point (x, y).
inline Extended80 x87Atan2(Extended80 y, Extended80 x) {
    Extended80 angle;
    asm volatile("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
}

// The significand of a finite, normal x, as a number from 1 to 2 with the sign of x: exact, and raising nothing.
// Built from its bits instead, it would be loaded from smaller stores, which the processor cannot forward.
inline Extended80 x87Significand(Extended80 x) {
    Extended80 significand;
    Extended80 exponent;
    asm("fxtract" : "=t"(significand), "=u"(exponent) : "0"(x));
    return significand;
}

// An unmasked x87 exception is delivered only by the next x87 instruction that waits. This is one.
inline void deliverPendingException() { asm volatile("fwait" : : : "memory"); }

}  // namespace qvx
