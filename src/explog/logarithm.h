// The three designs of the Ln and Log10 kernels. Here "log" is the logarithm to either base: a class chooses its base
// by its constants.
//
// log x = k log 2 + log m, with x = 2^k * m. The designs differ in how they get log m.
#pragma once

#include "core/frame.h"
#include "explog/tables/logarithm.h"

namespace qvx::explog {

// What the designs have in common. The class supplies x87Log(x) if it takes any element to the x87 unit.
template <class Class, Real T>
struct Logarithm {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;

    static auto blockRangeTest(Vec<T> x) { return isPositiveNormal(x); }

    // The j of the point 1 + j / 2^indexBits that is nearest to the significand of x. A tie goes up.
    // Lane by lane, because the integer unit needs the result and has little else to do.
    static auto nearestRow(Vec<T> x, int indexBits) {
        return Vec<uint32_t, Vec<T>::lanes>::of([&](int lane) {
            const Bits<T> fraction = bitsOf(x)[lane] & fractionMask<T>;
            const auto halfSteps = static_cast<uint32_t>(fraction >> (fractionBits<T> - indexBits - 1));
            return (halfSteps + 1) / 2;
        });
    }

    // 2^fractionBits times a positive subnormal x. A product would be zero under denormals-are-zero.
    static Vec<T> normalised(T x) {
        constexpr T leadingOne = smallestNormal<T> * powerOfTwo<T>(fractionBits<T>);
        return (Vec<T>(x) | leadingOne) - leadingOne;
    }

    static Status warningOf(T x) {
        if (isZero(x)) return StatusPole;
        return signBit(x) && !isNaN(x) ? StatusOutOfDomain : StatusOk;
    }

    // The unit's own logarithm has the right answer and flag for every special argument.
    static Outcome<T> x87Element(T x) { return {roundTo<T>(Class::x87Log(toExtended(x))), warningOf(x)}; }
};

// With m in [sqrt(1/2), sqrt 2) and s = m - 1, log m = s * series(s).
template <class Class>
struct LogByPolynomial : Logarithm<Class, float> {
    using Loop = WholeBlockFallback<8, OneLaneTail>;

    static constexpr float leastSignificand = std::numbers::sqrt2_v<float> / 2;

    static F32x4 fastPath(F32x4 x) {
        using constants = typename Class::constantTable;
        const auto [k, s] = centredOctaveOf(x, leastSignificand);
        return horner(s, constants::series) * s + k * constants::logOfTwo;
    }

    static Outcome<float> elementPath(float x) { return Class::x87Element(x); }
};

// With m in [1, 2), the nearest table point c and s = (m - c) / c, log m = log c + log(1 + s), and
// log(1 + s) = linearTerm(s) + s^2 * series(s). The class supplies linearTerm.
//
// The heads of k log 2 and log c have an exact sum. Just below 1, where c = 2 and k = -1, they cancel and so do the
// tails.
template <class Class, Real T>
struct LogByTable : Logarithm<Class, T> {
    using Loop = RealignedBlockLoop<4, OneLaneTail>;
    using V = Vec<T>;

    static V fastPath(V x) {
        using constants = typename Class::constantTable;
        const V k = toReal(binadeOf(x));
        const LogarithmRow<V> row = gather(constants::rows, Class::nearestRow(x, constants::indexBits));

        const V s = (significandOf(x) - row.point) * row.reciprocal;
        V small = (horner(s, constants::series) * s) * s;
        if constexpr (constants::addsTails) small = small + (k * constants::logOfTwo.tail + row.tail);
        return (small + Class::linearTerm(s)) + (k * constants::logOfTwo.head + row.head);
    }

    static Outcome<T> elementPath(T x) {
        if (isPositiveNormal(x)) return onOneLane(fastPath, x);
        return Class::x87Element(x);
    }
};

// With m in [1, 2) and a short R near 1/m, log m = -log R + log(m R). The table holds scale * R, where the scale is a
// short form of log e, so that with r = scale * (m R - 1), log(m R) = r + higherTerms(r). The class supplies
// higherTerms.
//
// The leading bits of m give an exact part of r, which joins the heads of k log 2 and -log R without a rounding error.
// Where leastSignificand is below 1, the rows from twice that value on allow for a k that is higher by one.
template <class Class, Real T>
struct LogByShortReciprocal : Logarithm<Class, T> {
    using V = Vec<T>;
    using Loop = WholeBlockFallback<2 * V::lanes, OneLaneTail>;

    static V exponentOf(V x) { return toReal(binadeOf(x, Class::constantTable::leastSignificand)); }

    static auto isNearOne(V /*x*/, V tails) { return tails == T{0}; }

    static HeadTail<V> logInTwoParts(V x, V k) {
        using constants = typename Class::constantTable;
        const LogarithmRow<V> row = gather(constants::rows, Class::nearestRow(x, constants::indexBits));

        const auto [mHead, mTail] = splitByMask(significandOf(x), constants::headMask);
        const V rHead = mHead * row.reciprocal - constants::scale;
        const V rTail = mTail * row.reciprocal;
        const V heads = (k * constants::logOfTwo.head + row.head) + rHead;
        const V tails = k * constants::logOfTwo.tail + row.tail;

        // Near 1, rTail may be as large as the result, and would round the small terms away.
        const auto nearOne = Class::isNearOne(x, tails);
        return {.head = heads + (rTail & nearOne),
                .tail = (Class::higherTerms(rHead + rTail) + tails) + unless(nearOne, rTail)};
    }

    static V fastPath(V x) {
        const auto [head, tail] = logInTwoParts(x, exponentOf(x));
        return tail + head;
    }

    static T logOfSubnormal(T x) {
        const V normal = Class::normalised(x);
        const auto [head, tail] = logInTwoParts(normal, exponentOf(normal));
        return ((tail - Class::constantTable::logOfSubnormalScale) + head)[0];
    }

    // Zeros, negative numbers, infinities and NaNs.
    static Outcome<T> specialElement(T x) {
        const Status warning = Class::warningOf(x);
        if (warning == StatusOk) return quiet(x);
        return {warning == StatusPole ? -infinity<T> : defaultNaN<T>, warning};
    }

    static Outcome<T> elementPath(T x) {
        if (isPositiveNormal(x)) return onOneLane(fastPath, x);
        if (isSubnormal(x) && !signBit(x)) return Class::logOfSubnormal(x);
        return Class::specialElement(x);
    }
};

}  // namespace qvx::explog
