// The fast paths that Sin, Cos, SinCos and CIS share in binary64.
//
// With k = round(x / step), a = k * step and r = x - a:  sin x = sin a cos r + cos a sin r.
// A table gives sin a and cos a. The row a quarter turn further on gives cos x in the same way.
//
// Each method returns both results. A kernel that takes only one does not pay for the other.
#pragma once

#include "core/frame.h"
#include "trig/split_table.h"

namespace qvx::trig {

// Rounded table values and short series. It computes in the caller's SSE modes.
struct ByRoundedTable {
    using Guard = FpModeGuard<X87::Bits53, Sse::Callers>;
    using Loop = WholeBlockFallback<4, OneLaneTail>;
    using Grid = PiOver32Grid;

    struct constantTable {
        static constexpr double specialThreshold = 90112.0625;
        // pi/32. The multiples of the first part are not exact, which limits the absolute error to about 1e-11.
        static constexpr auto step = sumOfParts(0x3FB921FB54442D18_f64, 0x3C51A62633145C06_f64, 0x390C1CD129024E09_f64);
        // sin r / r and cos r, in powers of r^2
        static constexpr auto sineSeries = polynomial(1.0, -1.0 / 6, 1.0 / 120);
        static constexpr auto cosineSeries = polynomial(1.0, -1.0 / 2, 1.0 / 24);
    };

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, constantTable::specialThreshold); }

    static SineAndCosine<F64x2> sineAndCosine(F64x2 x) {
        const auto k = roundByShifter(x * Grid::stepsPerUnit, integerShifter<double>);
        const F64x2 r = subtractSteps(x, k.value, constantTable::step);
        const F64x2 sineOfR = horner(square(r), constantTable::sineSeries) * r;
        const F64x2 cosineOfR = horner(square(r), constantTable::cosineSeries);
        const auto sineInRow = [&](U64x2 j) {
            const auto a = gather(roundedPiOver32Table, j & Grid::rowMask);
            return a.sine * cosineOfR + a.cosine * sineOfR;
        };
        return {sineInRow(k.bits), sineInRow(k.bits + Grid::quarterTurn)};
    }
};

// Split table values, and the rounding errors of the main terms added back.
template <class Grid, X87 x87PrecisionTarget>
struct BySplitTable {
    using Guard = FpModeGuard<x87PrecisionTarget, Sse::Nearest>;
    using Loop = WholeBlockFallback<4, OneLaneTail>;

    static constexpr double specialThreshold = 90112;

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, specialThreshold); }

    static SineAndCosine<F64x2> sineAndCosine(F64x2 x) {
        const auto k = roundByShifter(x * Grid::stepsPerUnit, integerShifter<double>);
        const auto [h, c] = subtractStepsKeepingError(x, k.value, Grid::step);
        const auto rest = expandRest<Grid>(h, c);
        const auto sineInRow = [&](U64x2 j) {
            const auto t = sineTerms(gather(Grid::rows, j & Grid::rowMask), rest);
            return ((((t.anchorError + t.correction) + t.remainderError) + t.sineTerm) + t.cosineTerm) + t.leading;
        };
        return {sineInRow(k.bits), sineInRow(k.bits + Grid::quarterTurn)};
    }
};

}  // namespace qvx::trig
