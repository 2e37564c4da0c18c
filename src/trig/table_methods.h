// The fast paths that Sin, Cos, SinCos and CIS share in binary64.
//
// With k = round(x / step), a = k * step and r = x - a:  sin x = sin a cos r + cos a sin r.
// A table gives sin a and cos a. The row a quarter turn further on gives cos x in the same way.
//
// Each method returns both results. A kernel that takes only one does not pay for the other.
#pragma once

#include "core/frame.h"
#include "core/staged_loop.h"
#include "trig/split_table.h"

namespace qvx::trig {

// Rounded table values and short series. It computes in the caller's SSE modes.
struct ByRoundedTable {
    using Guard = FpModeGuard<X87::Bits53, Sse::Callers>;
    using Loop = StagedLoop<4, RedoWholeBlock, OneLaneTail>;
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

    struct Reduction {
        U64x2 k;
        F64x2 r;
    };

    static Reduction reduce(F64x2 x) {
        const auto k = roundByShifter(x * Grid::stepsPerUnit, integerShifter<double>);
        return {k.bits, subtractSteps(x, k.value, constantTable::step)};
    }

    static SineAndCosine<F64x2> sineAndCosine(const Reduction& reduction, F64x2 /*x*/) {
        const F64x2 r = reduction.r;
        const F64x2 sineOfR = horner(square(r), constantTable::sineSeries) * r;
        const F64x2 cosineOfR = horner(square(r), constantTable::cosineSeries);
        const auto sineAfter = [&](int turn) {
            const auto a = gather(roundedPiOver32Table, rowsAfter(reduction.k, turn, Grid::rowMask));
            return a.sine * cosineOfR + a.cosine * sineOfR;
        };
        return {sineAfter(0), sineAfter(Grid::quarterTurn)};
    }
};

// Split table values, and the rounding errors of the main terms added back.
template <class Grid, X87 x87PrecisionTarget>
struct BySplitTable {
    using Guard = FpModeGuard<x87PrecisionTarget, Sse::Nearest>;
    using Loop = StagedLoop<4, RedoWholeBlock, OneLaneTail>;

    static constexpr double specialThreshold = 90112;

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, specialThreshold); }

    struct Reduction {
        U64x2 k;
        ExpandedRest<F64x2> rest;
    };

    static Reduction reduce(F64x2 x) {
        const auto k = roundByShifter(x * Grid::stepsPerUnit, integerShifter<double>);
        const auto [h, c] = subtractStepsKeepingError(x, k.value, Grid::step);
        return {k.bits, expandRest<Grid>(h, c)};
    }

    static SineAndCosine<F64x2> sineAndCosine(const Reduction& reduction, F64x2 /*x*/) {
        const auto sineAfter = [&](int turn) {
            const auto t = sineTerms(gather(Grid::rows, rowsAfter(reduction.k, turn, Grid::rowMask)), reduction.rest);
            return ((((t.anchorError + t.correction) + t.remainderError) + t.sineTerm) + t.cosineTerm) + t.leading;
        };
        return {sineAfter(0), sineAfter(Grid::quarterTurn)};
    }
};

}  // namespace qvx::trig
