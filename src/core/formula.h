// The building blocks of formulas. Each has one order of operations, and takes vectors, scalars and Extended80 alike.
#pragma once

#include "core/simd.h"

namespace qvx {

template <class V>
V square(V x) {
    return x * x;
}

// ---- Polynomials

// Coefficients that are read from where they are kept, each when it is used, and not copied.
template <class T>
concept ReadInPlace = requires {
    requires T::readInPlace;
};

template <class T, int Degree>
struct Polynomial {
    static constexpr int degree = Degree;
    T coefficients[Degree + 1];  // the constant term first

    constexpr const T& operator[](int power) const { return coefficients[power]; }
};

// c_0 + c_1 x + ...  Not a deduction guide: GCC 12 puts a static member whose type is deduced that way in writable
// data.
template <class T, std::same_as<T>... Higher>
constexpr Polynomial<T, sizeof...(Higher)> polynomial(T constantTerm, Higher... higher) {
    return {{constantTerm, higher...}};
}

// (... (c_n * x + c_(n-1)) * x + ...) * x + c_0
template <class V, class T, int Degree>
requires(!ReadInPlace<T>) [[gnu::always_inline]] inline V horner(V x, const Polynomial<T, Degree>& p) {
    V sum = p[Degree];
    unrolled<Degree>([&](int step) { sum = sum * x + p[Degree - 1 - step]; });
    return sum;
}

// Some of the coefficients of a polynomial, read where it keeps them.
template <class T, int Degree, int Stride>
struct PolynomialTerms {
    static constexpr int degree = Degree;
    const T* constantTerm;

    constexpr const T& operator[](int power) const { return constantTerm[power * Stride]; }
};

// The polynomial made of Count coefficients of p: those of the powers First, First + Stride, ...
template <int First, int Count, int Stride = 1, class T, int Degree>
constexpr Polynomial<T, Count - 1> termsOf(const Polynomial<T, Degree>& p) {
    static_assert(First + (Count - 1) * Stride <= Degree);
    Polynomial<T, Count - 1> terms{};
    unrolled<Count>([&](int i) { terms.coefficients[i] = p[First + i * Stride]; });
    return terms;
}
template <int First, int Count, int Stride = 1, class T, int Degree>
requires ReadInPlace<T>
constexpr PolynomialTerms<T, Count - 1, Stride> termsOf(const Polynomial<T, Degree>& p) {
    static_assert(First + (Count - 1) * Stride <= Degree);
    return {&p.coefficients[First]};
}

// p(x) = evenTerms(p)(x^2) + x * oddTerms(p)(x^2)
template <class T, int Degree>
constexpr auto evenTerms(const Polynomial<T, Degree>& p) {
    return termsOf<0, Degree / 2 + 1, 2>(p);
}
template <class T, int Degree>
constexpr auto oddTerms(const Polynomial<T, Degree>& p) {
    return termsOf<1, (Degree + 1) / 2, 2>(p);
}

// p(x), by two independent chains in x^2, each half as long as that of horner.
template <class V>
V hornerInHalves(V x, const auto& p) {
    const V x2 = square(x);
    return horner(x2, evenTerms(p)) + horner(x2, oddTerms(p)) * x;
}

// x p(x) in the same manner. Each chain takes its own factor, so this does not round like hornerInHalves(x, p) * x.
template <class V>
V seriesInHalves(V x, const auto& p) {
    const V x2 = square(x);
    return horner(x2, evenTerms(p)) * x + horner(x2, oddTerms(p)) * x2;
}

// x + x^3 p(x^2)
template <class V>
V oddSeries(V x, const auto& p) {
    const V x2 = square(x);
    return (horner(x2, p) * x2) * x + x;
}

// ---- Values in two parts

template <class V>
struct HeadTail {
    V head;
    V tail;
};

// a + b and its rounding error.
template <class V>
HeadTail<V> twoSum(V a, Like<V> b) {
    const V sum = a + b;
    const V bRounded = sum - a;
    return {sum, (a - (sum - bRounded)) + (b - bRounded)};
}

// The same in three operations, for |large| >= |small|.
template <class V>
HeadTail<V> fastTwoSum(V large, Like<V> small) {
    const V sum = large + small;
    return {sum, (large - sum) + small};
}

// large - small and its rounding error.
template <class V>
HeadTail<V> fastTwoDifference(V large, Like<V> small) {
    const V difference = large - small;
    return {difference, (large - difference) - small};
}

// The bits of x that the mask keeps, and the exact rest.
template <class V>
HeadTail<V> splitByMask(V x, std::unsigned_integral auto mask) {
    const V head = headOf(x, mask);
    return {head, x - head};
}

template <Real T>
HeadTail<Vec<T>> splitInHalf(Vec<T> x) {
    return splitByMask(x, halfWidthMask<T>);
}

// x rounded to a multiple of the last place of the shifter, and the exact rest.
template <class V>
HeadTail<V> splitByShifter(V x, Like<V> shifter) {
    const V head = (x + shifter) - shifter;
    return {head, x - head};
}

// With the factor 2^s + 1: x rounded to s fewer significant bits, and the exact rest.
template <class V>
HeadTail<V> veltkampSplit(V x, Like<V> factor) {
    const V scaled = factor * x;
    const V head = scaled - (scaled - x);
    return {head, x - head};
}

// The head has 42 bits, so its product with any binary64 exponent is exact.
inline constexpr HeadTail<double> ln2InParts64f{0x3FE62E42FEFA3800_f64, 0x3D2EF35793C76730_f64};

// x - n * step, the head taken off first. The head is short enough for n * head to be exact.
template <class V, class T>
V subtractMultiple(V x, V n, const HeadTail<T>& step) {
    return (x - n * step.head) - n * step.tail;
}

// ---- Integers and exponents without a conversion

// Adding this leaves no room for a fraction, whatever the sign of the other term.
template <Real T>
inline constexpr T integerShifter = T{1.5} * powerOfTwo<T>(fractionBits<T>);

template <class V>
struct ShiftedInteger {
    V value;
    decltype(bitsOf(V())) bits;  // those of value + shifter: they end in the integer, in two's complement
};

// x rounded to an integer in the rounding mode in force, for |x| well below the shifter.
template <class V>
ShiftedInteger<V> roundByShifter(V x, Like<V> shifter) {
    const V shifted = x + shifter;
    return {shifted - shifter, bitsOf(shifted)};
}

// 2^n in each lane, for n within the exponents of the normal numbers. Only the low 9 (binary64: 12) bits of n count.
inline F32x4 powerOfTwo(U32x4 n) { return fromBits((n + exponentBias<float>) << fractionBits<float>); }
inline F64x2 powerOfTwo(U64x2 n) { return fromBits((n + exponentBias<double>) << fractionBits<double>); }

// The significand of a normal x, in [1, 2).
template <Real T>
Vec<T> significandOf(Vec<T> x) {
    return headOf(x, fractionMask<T>) | T{1};
}

// The k for which x / 2^k lies in [least, 2 least), for a positive normal x. Only the leading word of `least` counts.
template <Real T>
auto binadeOf(Vec<T> x, Like<T> least = 1) {
    return asSigned(leadingWord(x) - leadingWord(least)) >> leadingFractionBits<T>;
}

struct CentredOctave {
    F32x4 k;
    F32x4 f;
};

// x = 2^k (1 + f), with 1 + f in [least, 2 least).
inline CentredOctave centredOctaveOf(F32x4 x, float least) {
    const I32x4 k = binadeOf(x, least);
    return {toReal(k), fromBits(bitsOf(x) - asUnsigned(k << fractionBits<float>)) - 1.0f};
}

}  // namespace qvx
