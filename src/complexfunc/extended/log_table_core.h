// The table step of every logarithm here.
//
// With y = 2^k m, m in [1, 2), and a short r near 1/m from a table,  ln y = k ln 2 - ln r + ln(1 + s)  for s = m r - 1.
#pragma once

#include "complexfunc/extended/series.h"
#include "complexfunc/tables/extended_log.h"
#include "core/tables/midpoint_log.h"

namespace qvx::complexfunc {

class LogTableCore {
public:
    using Table = HeadTail<double>[256];

    // ln(2^k m). The head of m has at most 53 bits, and `significand` is that of m rounded.
    static Extended80 of(ExtendedPair m, uint64_t significand, int k, const Table& logarithms = logValueTable) {
        const auto j = static_cast<int>(significand >> 55 & 0xFF);
        const Extended80 r = midpointReciprocals[j];
        ExtendedPair s{m.head * r - 1, m.tail * r};
        const Extended80 higherTerms = square(sumOf(s)) * hornerInHalves(sumOf(s), constantTable::series);
        const Extended80 exponent = k;
        return (s.head + (exponent * constantTable::ln2.head + logarithms[j].head)) +
               ((s.tail + higherTerms) + (exponent * constantTable::ln2.tail + logarithms[j].tail));
    }

    // ln y, for a y whose head is as short.
    static Extended80 ofSum(ExtendedPair y, const Table& logarithms = logValueTable) {
        const ExtendedBits bits = bitsOf(sumOf(y));
        const int k = binadeOf(bits);
        const Extended80 scale = powerOfTwoExt(-k);
        return of({y.head * scale, y.tail * scale}, bits.significand, k, logarithms);
    }

    // ln(2^shift y), for a positive normal y whose significand is split at 2^Place.
    template <int Place>
    static Extended80 ofScaled(Extended80 y, int shift, const Table& logarithms = logValueTable) {
        return ofScaled<Place>(y, bitsOf(y), shift, logarithms);
    }
    // The same, given the bits of y.
    template <int Place>
    static Extended80 ofScaled(Extended80 y, ExtendedBits bits, int shift, const Table& logarithms = logValueTable) {
        const int k = binadeOf(bits) + shift;
        return of(splitAtPlace<Place>(inBinadeOf(y, bits.significand, 0)), bits.significand, k, logarithms);
    }

private:
    struct constantTable {
        // The head has 29 bits, so its product with any exponent is exact.
        static constexpr HeadTail<double> ln2{0x3FE62E42FF000000_f64, 0xBDC718432A1B0E26_f64};
        // (ln(1 + s) - s) / s^2
        static constexpr auto series = extendedPolynomial(
            extendedFromBits(0xBFFE, 0x8000000000000041), extendedFromBits(0x3FFD, 0xAAAAAAAAAAAAABEA),
            extendedFromBits(0xBFFC, 0xFFFFFFFFEFE6E52E), extendedFromBits(0x3FFC, 0xCCCCCCCCB4796149),
            extendedFromBits(0xBFFC, 0xAAAAFBDE6BC3DEDD), extendedFromBits(0x3FFC, 0x92497ECBBF12A224));
    };
};

}  // namespace qvx::complexfunc
