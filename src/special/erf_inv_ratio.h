// What the three inverse functions share. Each is a product w * G(K), where
//
//     G(K) = erfinv(1 - K) / (1 - K)
//
// varies slowly, K is the distance to the nearer pole, and w is the signed distance from the centre of the domain.
// Each binade of K from 2^-24 (binary64: 2^-53) to 1 is cut into equal intervals, with a polynomial for each.
#pragma once

#include <optional>

#include "core/frame.h"
#include "special/tables/erf_inv_ratio.h"

namespace qvx::special {

template <Real T>
inline constexpr int ratioBinades = std::numeric_limits<T>::digits;
template <Real T>
inline constexpr T leastTabulated = powerOfTwo<T>(-ratioBinades<T>);

// first <= x < end, for powers of two. It is false for a NaN.
template <Real T>
auto inBinades(Vec<T> x, Like<T> first, Like<T> end) {
    return wordInRange(leadingWord(x), leadingWord(first), leadingWord(end));
}

template <Real T>
struct Reduction {
    Vec<T> k;
    Vec<T> w;
    // For classes A24 and A53 only:
    HeadTail<Vec<T>> splitW;           // the exact w, with a head of half the width
    std::optional<Vec<T>> kTail = {};  // what rounding took from K, in units of the start of its binade
};

template <Real T, int Degree>
Vec<T> timesRatio(const Reduction<T>& reduction, Vec<T> t, const Polynomial<Vec<T>, Degree>& row) {
    return horner(t, row) * reduction.w;
}

// G in two parts, again with a head of half the width, so that the leading products are exact.
template <Real T, int Degree>
Vec<T> timesRatio(const Reduction<T>& reduction, Vec<T> t, const SplitPolynomial<Vec<T>, Degree>& row) {
    const auto withKTail = [&](Vec<T> part) { return reduction.kTail ? part + *reduction.kTail : part; };
    const Vec<T> tHead = headOf(t, halfWidthMask<T>);
    const Vec<T> linear = row.linearHead * tHead;
    const Vec<T> rest = horner(withKTail(t), row.rest);

    HeadTail<Vec<T>> g;
    if constexpr (std::same_as<T, float>) {
        const Vec<T> small = rest + row.linearHead * withKTail(t - tHead);
        g.head = headOf((small + linear) + row.constantHead, halfWidthMask<T>);
        g.tail = ((row.constantHead - g.head) + linear) + small;
    } else {
        g.head = headOf(row.constantHead + linear, halfWidthMask<T>);
        g.tail = (((row.constantHead - g.head) + linear) + row.linearHead * (withKTail(t) - tHead)) + rest;
    }
    return g.head * reduction.splitW.head + (g.head * reduction.splitW.tail + g.tail * reduction.w);
}

// w times the tabulated multiple of G(K), and +0 where K is outside the table. That covers K = 1, the centre.
template <Real T, const auto& Table>
Vec<T> erfInvRatio(const Reduction<T>& reduction) {
    constexpr unsigned perBinade = std::size(Table) / ratioBinades<T>;
    constexpr int indexBits = std::countr_zero(perBinade);
    constexpr int shift = leadingFractionBits<T> - indexBits;
    constexpr T centre = 1 + T{0.5} / perBinade;

    const Vec<T> k = reduction.k;
    const auto tabulated = inBinades(k, leastTabulated<T>, 1);
    const auto index = (((leadingWord(T{1}) >> shift) - 1) - (leadingWord(k) >> shift)) & tabulated;
    // The offset of K from the centre of its interval, in units of the start of its binade.
    const Vec<T> t = ((headOf(k, fractionMask<T> >> indexBits) | T{1}) - centre) & tabulated;
    return timesRatio(reduction, t, gather(std::data(Table), index)) & tabulated;
}

// ---- Special results, by operations that raise the matching SSE flag

template <Real T>
Outcome<T> pole(T signedOne) {
    return {signedOne / opaque(T{0}), StatusPole};
}

template <Real T>
Outcome<T> nanOrOutOfDomain(T x) {
    if (isNaN(x)) return quiet(x);
    return {infinity<T> * opaque(T{0}), StatusOutOfDomain};
}

}  // namespace qvx::special
