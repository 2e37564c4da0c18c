// The ways in which the extended-precision functions sum their polynomials.
#pragma once

#include "complexfunc/extended/arithmetic.h"

namespace qvx::complexfunc {

template <int Degree>
using ExtendedPolynomial = Polynomial<ExtendedConstant, Degree>;

// z p(z) by Horner's rule.
inline Extended80 inOneChain(Extended80 z, const auto& p) { return horner(z, p) * z; }

// seriesInHalves, where z^2 is known better than as the rounded square.
inline Extended80 inTwoChains(Extended80 z, Extended80 zSquared, const auto& p) {
    return horner(zSquared, evenTerms(p)) * z + horner(zSquared, oddTerms(p)) * zSquared;
}

// A function near zero, as x (1 + s(x^2)) or as 1 + s(x^2). Each band of |x| has its own fit of s(z) / z.
struct ShortSeries {
    ExtendedConstant oneTerm;
    ExtendedPolynomial<1> twoTerms;
    ExtendedPolynomial<3> fourTerms;
    int twoTermsFromBinade;
    int fourTermsFromBinade;

    [[nodiscard]] Extended80 s(Extended80 x) const {
        if (binadeOf(x) >= fourTermsFromBinade) return seriesInHalves(square(x), fourTerms);
        if (binadeOf(x) >= twoTermsFromBinade) return inOneChain(square(x), twoTerms);
        return (oneTerm * x) * x;
    }

    [[nodiscard]] Extended80 oddFunction(Extended80 x) const {
        return binadeOf(x) < seriesFromBinade ? firstTermOnly(x) : x + s(x) * x;
    }
};

// s(z) = c_1 z + c_2 z^2 + ... to more than 64 bits. c_1 and c_2 each have a short head, whose product with the head of
// z or z^2 is exact.
template <int Degree>
struct LongSeries {
    Extended80 firstHead;
    Extended80 secondHead;
    ExtendedPolynomial<Degree> rest;  // the tails of c_1 and c_2, then c_3, ...

    [[nodiscard]] ExtendedPair byTwoChains(const SplitValue& z) const {
        return withHeads(z, inTwoChains(z.value, z.squared().value, rest));
    }
    [[nodiscard]] ExtendedPair byOneChain(const SplitValue& z) const { return withHeads(z, inOneChain(z.value, rest)); }

private:
    [[nodiscard]] ExtendedPair withHeads(const SplitValue& z, Extended80 sum) const {
        SplitValue zSquared = z.squared();
        return {secondHead * zSquared.head + firstHead * z.head,
                firstHead * z.tail + (secondHead * zSquared.tail + sum)};
    }
};

// r (1 + s), for heads whose product is exact.
inline ExtendedPair timesOnePlus(const SplitValue& r, ExtendedPair s) {
    return {r.head + s.head * r.head, r.tail + (s.head * r.tail + s.tail * r.value)};
}

// The same as one number, with the rounding error of that head put back.
inline Extended80 roundedTimesOnePlus(const SplitValue& r, ExtendedPair s) {
    const auto [sum, error] = fastTwoSum(r.head, s.head * r.head);
    return sum + (error + timesOnePlus(r, s).tail);
}

}  // namespace qvx::complexfunc
