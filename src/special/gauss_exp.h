// A Gaussian factor times a piecewise polynomial, sigma * exp(-q) * P(|x|): the core of Erfc and of CdfNorm.
// sigma is the sign of x, and q is x^2 or x^2 / 2.
//
// exp(-q) = 2^m * 2^(j/128) * e^r, with k = 128 m + j = round(-128 q / ln 2) and r = -q - k ln 2 / 128.
// A table gives 2^(j/128), and the Taylor series gives p = e^r - 1.
#pragma once

#include "core/pinned.h"
#include "special/piecewise.h"
#include "special/tables/gauss_exp.h"
#include "special/widened_pipeline.h"

namespace qvx::special {

struct GaussExp {
    F64x2 p;
    U64x2 j;
    F64x2 scale;  // sigma * 2^m

    struct constantTable {
        static constexpr double stepsPerUnit = 128 * std::numbers::log2e;
        static constexpr double step = std::numbers::ln2 / 128;
        static constexpr HeadTail<double> splitStep{0x3F762E4300000000_f64, 0xBDB05C610CA86C39_f64};
        // (e^r - 1) / r
        static constexpr auto series =
            polynomial(1.0, 0.5, 0x3FC5555555555555_f64, 0x3FA5555555555555_f64, 0x3F81111111111111_f64);
        static constexpr int headroom = 154;  // 2^(m + headroom) is normal even where 2^m is not
    };
};

// To about 2^-43, where the result is a normal number.
inline GaussExp gaussExp(F64x2 x, F64x2 minusQ) {
    using constants = GaussExp::constantTable;
    const auto k = roundByShifter(minusQ * constants::stepsPerUnit, integerShifter<double>);
    const F64x2 r = minusQ - k.value * constants::step;
    return {.p = r * horner(r, termsOf<0, 4>(constants::series)),
            .j = k.bits & 127,
            .scale = powerOfTwo(k.bits >> 7) | signOf(x)};
}

// To full precision, subnormal results included.
inline GaussExp gaussExp(F64x2 x, HeadTail<F64x2> minusQ) {
    using constants = GaussExp::constantTable;
    const auto k = roundByShifter(minusQ.head * constants::stepsPerUnit, integerShifter<double>);
    const F64x2 r = subtractMultiple(minusQ.head, k.value, constants::splitStep) + minusQ.tail;
    const F64x2 raisedScale = powerOfTwo((k.bits >> 7) + constants::headroom) | signOf(x);
    return {.p = r * horner(r, constants::series),
            .j = k.bits & 127,
            .scale = raisedScale * powerOfTwo<double>(-constants::headroom)};
}

// -x^2 in two parts. It reaches -1481, so a single rounding of it would cost the exponential ten bits.
inline HeadTail<F64x2> minusSquare(F64x2 x) {
    const auto [yHead, yTail] = splitInHalf(magnitude(x));
    const auto [head, rest] = splitInHalf(-yHead * yHead);
    return {head, rest + ((-yHead * yTail) * 2.0 - square(yTail))};
}

// ---- The stages. A kernel supplies GaussianOf(x), and Combine(factors, x) for its result.

template <class Value>
struct Factors {
    Value smooth;  // P(|x|)
    GaussExp gaussian;
};

template <auto GaussianOf>
Factors<F64x2> withGaussian(F64x2 smooth, F64x2 x) {
    return {smooth, GaussianOf(x)};
}

template <Real T, const auto& Pieces, auto GaussianOf, auto Combine>
using GaussianPipeline =
    WidenedPipeline<T, indexOrFirst<Pieces>, valueOfPiece<Pieces>, withGaussian<GaussianOf>, Combine>;

// Class A50. The scale is applied last, so that a subnormal result is rounded once. Of two NaNs, the smooth factor's
// is the one that comes through.
inline F64x2 productOf(const Factors<F64x2>& factors) {
    const auto& [smooth, gaussian] = factors;
    const F64x2 power = gather(expTable128, gaussian.j);
    return multiplyInOrder(smooth, power + power * gaussian.p) * gaussian.scale;
}

// ---- Class A53: everything in two parts, with heads of 26 bits

using SplitFactors = Factors<HeadTail<F64x2>>;

template <const auto& Pieces>
Bend bendOf(RowIndex index, F64x2 x) {
    const auto row = Pieces[index];
    const F64x2 t = magnitude(x) - row.origin;
    return {index, t * horner(t, row.higher)};
}

// ProductTail(a, b) is a * b - a.head * b.head. Erfc and CdfNorm add up its three terms in different orders.
template <const auto& Pieces, auto ProductTail>
HeadTail<F64x2> splitValueOfPiece(const Bend& bend, F64x2 x) {
    const auto row = Pieces[bend.index];
    const F64x2 sum = row.linear.head + bend.value;
    const F64x2 sumError = (bend.value - (sum - row.linear.head)) + (row.linear.head - (sum - bend.value));
    const auto [slopeHead, slopeRest] = splitInHalf(sum);
    const HeadTail<F64x2> slope{slopeHead, (sumError + row.linear.tail) + slopeRest};

    const HeadTail<F64x2> t = splitInHalf(magnitude(x) - row.origin);
    const auto [value, valueError] = twoSum(row.constant.head, slope.head * t.head);
    const auto [head, rest] = splitInHalf(value);
    return {head, ((valueError + ProductTail(slope, t)) + row.constant.tail) + rest};
}

template <const auto& Pieces, auto ProductTail, auto GaussianOf>
SplitFactors splitFactorsOf(const Bend& bend, F64x2 x) {
    return {splitValueOfPiece<Pieces, ProductTail>(bend, x), GaussianOf(x)};
}

template <const auto& Pieces, auto ProductTail, auto GaussianOf, auto Combine>
using SplitGaussianPipeline =
    Pipeline<indexOrFirst<Pieces>, bendOf<Pieces>, splitFactorsOf<Pieces, ProductTail, GaussianOf>, Combine>;

// The scale is left for the caller to apply.
inline HeadTail<F64x2> unscaledProductOf(const SplitFactors& factors) {
    const auto& [smooth, gaussian] = factors;
    const auto [powerHead, powerTail] = gather(splitExpTable128, gaussian.j);
    const F64x2 expTail = powerTail + (powerHead + powerTail) * gaussian.p;
    return {smooth.head * powerHead, (smooth.tail * expTail + smooth.head * expTail) + smooth.tail * powerHead};
}

}  // namespace qvx::special
