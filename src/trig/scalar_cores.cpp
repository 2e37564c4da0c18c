// x = k pi/32 + h + c, with h within about pi/64 of zero and c a correction to it; k selects a row of a table.
// Every Extended80 here has 53 significant bits.
#include "trig/scalar_cores.h"

#include "trig/large_reduction.h"
#include "trig/split_table.h"
#include "trig/tables/tan.h"

namespace qvx::trig {
namespace {

using Grid = PiOver32Grid;

struct constantTable {
    static constexpr double tinyBelow = 0x1p-252;
    static constexpr double sineLargeFrom = 0x1p17;
    static constexpr double tangentLargeFrom = 12800;

    // pi/32 for the distance to the angle of a row, and for the distance to a pole, whose k is a multiple of 16.
    static constexpr auto rowStep = sumOfParts(0x3FB921FB54440000_f64, 0x3D468C234C4C0000_f64, 0x3AE98A2E03707345_f64);
    static constexpr auto poleStep = sumOfParts(0x3FB921FB54444000_f64, 0xBD32E7B967674000_f64, 0x3AA8A2E03707344A_f64);
    static constexpr auto roughPoleStep = sumOfParts(poleStep[0], 0xBD32E7B9676733AF_f64);
    static constexpr double quadrantShifter = Grid::quarterTurn * integerShifter<double>;
    static constexpr uint64_t leading35Bits = ~uint64_t{0} << 18;
};

// ---- Arguments that need no table

bool isTiny(double x) { return magnitudeBits(x) < bitsOf(constantTable::tinyBelow); }
bool needsTable(double x) { return isFinite(x) && !isTiny(x); }

Extended80 nanResult(double x) {
    const Extended80 wide = toExtended(x);
    return wide * (isInfinite(x) ? opaque(0.0L) : wide);
}

// The sine and the tangent of a tiny x are x, which is inexact unless it is zero.
Extended80 oddWithoutTable(double x) {
    if (!isFinite(x)) return nanResult(x);
    const Extended80 wide = toExtended(x);
    return isZero(x) ? wide : (wide * 0x1p55 - wide) * 0x1p-55;
}

Extended80 cosineWithoutTable(double x) { return isFinite(x) ? 1 - toExtended(magnitude(x)) : nanResult(x); }

// ---- Reduction

// x less some whole quadrants, and the multiple of pi/32 that is nearest to what is left.
struct NearestStep {
    HeadTail<Extended80> x;
    Extended80 k;
    uint32_t row;  // k and the steps of those quadrants, not yet reduced to the size of a table

    // x - steps * pi/32
    [[nodiscard]] HeadTail<Extended80> distanceFrom(Extended80 steps, const SumOfParts<double, 3>& step) const {
        const auto [head, correction] = subtractStepsKeepingError(x.head, steps, step);
        return {head, correction + x.tail};
    }
};

NearestStep nearestStep(double x, double largeFrom) {
    const auto [quadrant, rest] =
        magnitudeBits(x) < bitsOf(largeFrom) ? ReducedArgument{0, {x, 0}} : reduceLargeArgument(x);
    const Extended80 head = toExtended(rest.head);
    const Extended80 shifted = head * Grid::stepsPerUnit + integerShifter<double>;
    return {.x = {head, toExtended(rest.tail)},
            .k = shifted - integerShifter<double>,
            .row = Grid::quarterTurn * quadrant + lowWord(roundTo<double>(shifted))};
}

// ---- Sine and cosine

class TableAngle {
public:
    explicit TableAngle(double x) {
        const NearestStep nearest = nearestStep(x, constantTable::sineLargeFrom);
        const auto [h, c] = nearest.distanceFrom(nearest.k, Grid::step);
        row = nearest.row;
        rest = expandRest<Grid>(h, c);
    }

    [[nodiscard]] Extended80 sine() const { return sineInRow(row); }
    [[nodiscard]] Extended80 cosine() const { return sineInRow(row + Grid::quarterTurn); }

private:
    uint32_t row;
    ExpandedRest<Extended80> rest;

    [[nodiscard]] Extended80 sineInRow(uint32_t j) const {
        const splitSinCosRow<double>& a = Grid::rows[j & Grid::rowMask];
        const auto t = sineTerms<Extended80>({a.cosRemainder, a.sinHead, a.sinTail, a.cosAnchor}, rest);
        return t.leading + (t.remainderError + (t.anchorError + (t.correction + (t.sineTerm + t.cosineTerm))));
    }
};

// ---- Tangent

// The terms of the row's series from h^2 on.
Extended80 higherTerms(const TanSeriesRow& row, Extended80 h) {
    const Extended80 h2 = square(h);
    const Extended80 h4 = square(h2);
    const Extended80 h5 = h * h4;
    const Extended80 lower =
        ((row.coef3 * h + row.coef2) * h2 + row.coef4 * h4) + ((row.coef6 * h + row.coef5) + row.coef7 * h2) * h5;
    const Extended80 upper = (((row.coef9 * h + row.coef8) + (row.coef11 * h + row.coef10) * h2) + row.coef12 * h4) +
                             (row.coef15 * h2 + (row.coef14 * h + row.coef13)) * h5;
    return lower + square(h4) * upper;
}

// 1/d for the distance d from the nearest multiple of pi/2, or zero in a regular row.
// With w close to d: 1/d = head + ((1 - w head) - (d - w) / w) / w, where w and head are so short that w head is exact.
HeadTail<Extended80> poleTerm(const TanSeriesRow& row, const NearestStep& nearest) {
    const Extended80 x = nearest.x.head;
    const Extended80 k = splitByShifter(x * Grid::stepsPerUnit, constantTable::quadrantShifter).head;
    const auto d = nearest.distanceFrom(k, constantTable::poleStep);
    const Extended80 rough = subtractSteps(x, k, constantTable::roughPoleStep);
    const Extended80 w = toExtended(headOf(roundTo<double>(rough), constantTable::leading35Bits));
    const Extended80 reciprocal = 1 / w;
    const Extended80 head = toExtended(headOf(roundTo<double>(reciprocal), row.reciprocalMask));
    const Extended80 excess = ((d.head - w) + d.tail) * reciprocal;
    return {head, (row.poleWeight * reciprocal) * ((1 - w * head) - excess)};
}

}  // namespace

[[gnu::flatten]] Extended80 scalarSin(double x) { return needsTable(x) ? TableAngle(x).sine() : oddWithoutTable(x); }

[[gnu::flatten]] Extended80 scalarCos(double x) {
    return needsTable(x) ? TableAngle(x).cosine() : cosineWithoutTable(x);
}

[[gnu::flatten]] void scalarSinCos(double x, double* sineOut, double* cosineOut) {
    if (needsTable(x)) {
        const TableAngle angle(x);
        *sineOut = roundTo<double>(angle.sine());
        *cosineOut = roundTo<double>(angle.cosine());
    } else {
        *sineOut = roundTo<double>(oddWithoutTable(x));
        *cosineOut = roundTo<double>(cosineWithoutTable(x));
    }
}

// tan x = F(h + c) - pole, with F the series of the row. The heads of the constant, the linear and the pole term are
// added first, and everything else joins their rounding errors.
[[gnu::flatten]] Extended80 scalarTan(double x) {
    if (!needsTable(x)) return oddWithoutTable(x);
    const NearestStep nearest = nearestStep(x, constantTable::tangentLargeFrom);
    const TanSeriesRow& row = tanSeriesTable[nearest.row % std::size(tanSeriesTable)];
    const auto [h, c] = nearest.distanceFrom(nearest.k, constantTable::rowStep);
    const auto pole = poleTerm(row, nearest);

    const auto linear = fastTwoSum(row.linAnchor * h, row.linRemainder * h);
    const Extended80 small = (linear.tail + row.constTail) + (toExtended(row.linAnchor) + row.linRemainder) * c;
    const Extended80 offset = pole.head - row.constHead;
    const Extended80 leading = linear.head - offset;
    const Extended80 leadingError = linear.head - (offset + leading);
    return leading + (((higherTerms(row, h) + small) + leadingError) - pole.tail);
}

}  // namespace qvx::trig
