// The factors e^x, cos y and sin y of the complex exponential, in binary64 lanes, for |x| and |y| below 512.
// Each is left as a large and a small term, for the kernel to add up as carefully as its class needs.
#pragma once

#include "complexfunc/tables/vector_exp.h"
#include "core/loops.h"

namespace qvx::complexfunc {

struct ExpReduction {
    static constexpr double fastLimit = 512;

    static constexpr double stepsPerUnit = 0x40571547652B82FE_f64;                           // 64 / ln 2
    static constexpr HeadTail<double> step{0x3F862E42FEFA0000_f64, 0x3D1CF79ABC9E3B3A_f64};  // ln 2 / 64

    static constexpr double stepsPerRadian = 0x40245F306DC9C883_f64;  // 32 / pi
    // pi / 32. Below the limit, the multiples of the first two pieces are exact.
    static constexpr double angleStep[3] = {0x3FB921FB54400000_f64, 0x3D90B4611A600000_f64, 0x3B63198A2E037073_f64};
    static constexpr uint64_t quarterTurn = 16;

    // (sin t - t) / t^3 and (cos t - 1) / t^2, in t^2
    static constexpr auto sineSeries =
        polynomial(0xBFC5555555555555_f64, 0x3F81111111111111_f64, 0xBF2A01A01A01A01A_f64, 0x3EC71DE3A556C734_f64);
    static constexpr auto cosineSeries =
        polynomial(-0.5, 0x3FA5555555555555_f64, 0xBF56C16C16C16C17_f64, 0x3EFA01A01A01A01A_f64);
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

// y = k pi / 32 + t + c, where c is a small correction to t.
struct TableAngle {
    U64x2 k;
    F64x2 t;
    F64x2 c;
    F64x2 sineRest;    // sin t - t
    F64x2 cosineRest;  // cos t - 1
};

template <int Terms>
TableAngle reduceToTableAngle(F64x2 y) {
    constexpr auto& step = ExpReduction::angleStep;
    const auto k = roundByShifter(y * ExpReduction::stepsPerRadian, integerShifter<double>);
    const F64x2 rough = y - k.value * step[0];
    const F64x2 t = rough - k.value * step[1];
    const F64x2 t2 = square(t);
    return {.k = k.bits,
            .t = t,
            .c = ((rough - t) - k.value * step[1]) - k.value * step[2],
            .sineRest = (horner(t2, termsOf<0, Terms>(ExpReduction::sineSeries)) * t2) * t,
            .cosineRest = horner(t2, termsOf<0, Terms>(ExpReduction::cosineSeries)) * t2};
}

// sin(a + t + c) = (sin a + t cos a) + c (cos a - t sin a) + cos a (sin t - t) + sin a (cos t - 1), to first order in
// c, for the angle a of a row. The first bracket is summed in two steps whose rounding errors join the small terms.
struct CisRowEvaluation {
    TableAngle angle;
    SineRow<F64x2> row;
    F64x2 cosA = row.cosDelta + row.cosPowerOfTwo;
    HeadTail<F64x2> first = fastTwoSum(row.sinHead, row.cosPowerOfTwo* angle.t);
    HeadTail<F64x2> second = fastTwoSum(first.head, row.cosDelta* angle.t);

    [[nodiscard]] F64x2 leading() const { return second.head; }

    [[nodiscard]] F64x2 rest() const {
        const F64x2 corrections = ((angle.c * (cosA - angle.t * row.sinHead) + row.sinTail) + first.tail) + second.tail;
        return (corrections + cosA * angle.sineRest) + row.sinHead * angle.cosineRest;
    }

    // Terms that cancel give +0, and -0 + 0 is +0. So sin(-0) keeps its sign only as leading() - negatedRest().
    [[nodiscard]] F64x2 negatedRest() const {
        const F64x2 corrections = ((angle.c * (angle.t * row.sinHead - cosA) - row.sinTail) - first.tail) - second.tail;
        return (corrections - cosA * angle.sineRest) - row.sinHead * angle.cosineRest;
    }
};

inline CisRowEvaluation sineOf(const TableAngle& angle) {
    return {.angle = angle, .row = gather(piOver32Table, angle.k & 63)};
}

// cos y = sin(y + pi/2)
inline CisRowEvaluation cosineOf(const TableAngle& angle) {
    return {.angle = angle, .row = gather(piOver32Table, (angle.k + ExpReduction::quarterTurn) & 63)};
}

}  // namespace qvx::complexfunc
