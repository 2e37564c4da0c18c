// The factors e^x, cos y and sin y of the complex exponential, in binary64 lanes, for |x| and |y| below 512.
// Each is left as a large and a small term, for the kernel to add up as carefully as its class needs.
#pragma once

#include "complexfunc/tables/vector_exp.h"
#include "core/circle.h"
#include "core/loops.h"

namespace qvx::complexfunc {

struct ExpReduction {
    static constexpr double fastLimit = 512;

    static constexpr double stepsPerUnit = 64 * std::numbers::log2e;
    static constexpr HeadTail<double> step{0x3F862E42FEFA0000_f64, 0x3D1CF79ABC9E3B3A_f64};  // ln 2 / 64

    static constexpr int quarterTurn = 16;  // steps of pi/32
};

// The element with +0 for each part that is out of range, so that its lanes stay finite, and whether none was.
template <Real T>
auto confineToFastRange(ComplexLanes<Vec<T>> z) {
    const auto reInRange = magnitude(z.re) < T{ExpReduction::fastLimit};
    const auto imInRange = magnitude(z.im) < T{ExpReduction::fastLimit};
    return Checked{ComplexLanes<Vec<T>>{z.re & reInRange, z.im & imInRange}, reInRange & imInRange};
}

// e^x = (head + rest) * scale
struct ScaledExp {
    F64x2 head;
    F64x2 rest;
    F64x2 scale;
};

// e^x = 2^m * 2^(i/64) * e^r, with n = 64 m + i = round(64 x / ln 2) and r = x - n ln 2 / 64.
// The series is that of (e^r - 1 - r) / r^2.
ScaledExp expByTable(F64x2 x, const auto& series) {
    const auto n = roundByShifter(x * ExpReduction::stepsPerUnit, integerShifter<double>);
    const F64x2 r = subtractMultiple(x, n.value, ExpReduction::step);
    const F64x2 expm1 = (horner(r, series) * r) * r + r;
    const auto [head, relativeTail] = gather(exp2Over64Table, n.bits & 63);
    return {.head = head, .rest = (expm1 + relativeTail) * head, .scale = powerOfTwo(n.bits >> 6)};
}

// y = k pi / 32 + h + c, where c is a small correction to h.
struct TableAngle : ExpandedRest<F64x2> {
    U64x2 k;
};

template <int Terms>
TableAngle reduceToTableAngle(F64x2 y) {
    using Grid = AngleGrid<ExpReduction::quarterTurn, Terms>;
    const auto k = roundByShifter(y * Grid::stepsPerUnit, integerShifter<double>);
    const auto [h, c] = subtractStepsKeepingError(y, k.value, Grid::step);
    return {expandRest<Grid>(h, c), k.bits};
}

// sin(a + h + c) = (sin a + h cos a) + c (cos a - h sin a) + cos a (sin h - h) + sin a (cos h - 1), to first order in
// c, for the angle a of a row. The first bracket is summed in two steps whose rounding errors join the small terms.
struct CisRowEvaluation {
    const TableAngle& angle;
    splitSinCosRow<F64x2> row;
    F64x2 cosA = row.cosRemainder + row.cosAnchor;
    HeadTail<F64x2> first = fastTwoSum(row.sinHead, row.cosAnchor* angle.h);
    HeadTail<F64x2> second = fastTwoSum(first.head, row.cosRemainder* angle.h);

    [[nodiscard]] F64x2 leading() const { return second.head; }

    [[nodiscard]] F64x2 rest() const {
        const F64x2 corrections = ((angle.c * (cosA - angle.h * row.sinHead) + row.sinTail) + first.tail) + second.tail;
        return (corrections + cosA * angle.sineExcess) + row.sinHead * angle.cosineExcess;
    }

    // Terms that cancel give +0, and -0 + 0 is +0. So sin(-0) keeps its sign only as leading() - negatedRest().
    [[nodiscard]] F64x2 negatedRest() const {
        const F64x2 corrections = ((angle.c * (angle.h * row.sinHead - cosA) - row.sinTail) - first.tail) - second.tail;
        return (corrections - cosA * angle.sineExcess) - row.sinHead * angle.cosineExcess;
    }
};

inline CisRowEvaluation sineOf(const TableAngle& angle) {
    return {.angle = angle, .row = gather(piOver32Table, rowsAfter(angle.k, 0, 63))};
}

// cos y = sin(y + pi/2)
inline CisRowEvaluation cosineOf(const TableAngle& angle) {
    return {.angle = angle, .row = gather(piOver32Table, rowsAfter(angle.k, ExpReduction::quarterTurn, 63))};
}

}  // namespace qvx::complexfunc
