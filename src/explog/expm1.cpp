// e^x - 1.
//
// e^x = 2^k * 2^(j/128) * e^r, with n = 128 k + j = round(128 x / ln 2), j in [-64, 63] and r = x - n ln 2 / 128.
// It is formed as an exact head and a small tail, so that little is lost when the 1 cancels most of the head.
// The formulas take V = F64x2 in the fast path, and V = Extended80 in the element path.
#include "explog/tables/expm1.h"

#include "core/in_place_loop.h"
#include "explog/near_zero.h"

namespace qvx::explog {
namespace {

struct constantTable {
    static constexpr int indexBits = 7;
    static constexpr uint32_t indexMask = 127;
    static constexpr uint32_t middleRow = 64;
    static constexpr double stepsPerUnit = 128 * std::numbers::log2e;
    static constexpr HeadTail<double> step{0x3F762E4200000000_f64, 0x3E2FDF473DE6AF28_f64};  // ln 2 / 128
    static constexpr double shifter = 0x1p32;  // rounds to a multiple of 2^-20
    static constexpr double shifterPlusOne = 0x41F0000000100000_f64;
    // (e^r - 1 - r - r^2 / 2) / r^3
    static constexpr auto series =
        polynomial(0x3FC5555555555405_f64, 0x3FA555555555541D_f64, 0x3F8111116887CD7C_f64, 0x3F56C16C87372663_f64);

    // The ranges of scalarExpm1.
    static constexpr double tableFrom = 0x1p-8;
    static constexpr double oneJoinsTailFrom = 0x4042389000000000_f64;   // 36.441895, about ln 2^52.6
    static constexpr double oneJoinsTailBelow = 0x404286F400000000_f64;  // 37.054321, about ln 2^53.5
    static constexpr double oneNegligibleFrom = 0x404419ED00000000_f64;  // 40.202545, about ln 2^58
    static constexpr double expNegligibleFrom = 0xC055A92D00000000_f64;  // -86.643372, about ln 2^-125
    static constexpr double lastFinite = 0x40862E42FEFA39EF_f64;         // 709.78271, ln of the largest binary64
    static constexpr double hugeFactor = 0x1p1000;
};

// e^r - 1 - r
template <class V>
V higherTerms(V r) {
    const V z = square(r);
    return seriesInHalves(r, constantTable::series) * z + 0.5 * z;
}

// e^r, with a head of 21 bits: its product with a head from the table is exact.
template <class V>
HeadTail<V> expOfRemainder(V x, V n) {
    const V rough = x - n * constantTable::step.head;
    const V correction = n * constantTable::step.tail;
    const V r = rough - correction;
    const V rError = (rough - r) - correction;
    const V head = (constantTable::shifterPlusOne + r) - constantTable::shifter;
    const V rTail = r - (head - 1.0);
    return {head, (rError + rTail) + higherTerms<V>(r + rError)};
}

// head + tail - 1, where the rounding error of head - 1 joins the tail.
template <class V>
V minusOneFromHead(HeadTail<V> y) {
    const V difference = y.head - 1.0;
    return difference + (y.tail - ((1.0 + difference) - y.head));
}

template <class V>
V minusOneFromTail(HeadTail<V> y) {
    return (y.tail - 1.0) + y.head;
}

// ---- One element, on the x87 unit

// x is the argument on the unit. Of the binary64 argument, only the high word counts.
Extended80 expm1ByTable(double argument, Extended80 x) {
    const Extended80 shifted = x * constantTable::stepsPerUnit + integerShifter<double>;
    const uint32_t centred = lowWord(roundTo<double>(shifted)) + constantTable::middleRow;
    const int k = static_cast<int32_t>(centred) >> constantTable::indexBits;
    const HeadTail<double>& power = expm1Table[centred & constantTable::indexMask];

    const auto [v, q] = expOfRemainder<Extended80>(x, shifted - integerShifter<double>);
    const Extended80 head = power.head * v;
    const Extended80 tail = power.head * q + power.tail * (q + v);

    if (!signBit(argument) && magnitudeReaches(argument, constantTable::oneNegligibleFrom)) {
        return ((head + tail) * loadablePowerOfTwo(k - 512)) * 0x1p512;  // k may be 1024
    }
    const Extended80 scale = loadablePowerOfTwo(k);
    const HeadTail<Extended80> y{head * scale, tail * scale};
    const bool oneJoinsTail = magnitudeReaches(argument, constantTable::oneJoinsTailFrom) &&
                              !magnitudeReaches(argument, constantTable::oneJoinsTailBelow);
    return oneJoinsTail ? minusOneFromTail(y) : minusOneFromHead(y);
}

// The arguments that go to the table method with finite results. Those of a larger positive x may overflow.
bool inTableBand(double x) {
    return magnitudeReaches(x, constantTable::tableFrom) && !magnitudeReaches(x, -constantTable::expNegligibleFrom);
}

// A result beyond the binary64 range is finite here, and overflows when it is stored.
Extended80 scalarExpm1(double x) {
    if (inTableBand(x)) return expm1ByTable(x, toExtended(x));
    if (magnitudeReaches(x, -constantTable::expNegligibleFrom)) {
        if (isNaN(x)) return toExtended(x);
        if (isInfinite(x)) return toExtended(signBit(x) ? -1.0 : x);
        if (signBit(x)) return toExtended(tinyTerm) - 1.0;
        if (bitsOf(x) > bitsOf(constantTable::lastFinite)) return square(toExtended(constantTable::hugeFactor));
        return expm1ByTable(x, toExtended(x));
    }
    if (!magnitudeReaches(x, linearBelow)) return linearResult(x);
    const Extended80 r = toExtended(x);
    return r + higherTerms(r);
}

// ---- The kernels

template <Real T>
struct Expm1 : NearZeroKernel<T> {
    static ShiftedInteger<F64x2> stepsOf(F64x2 x) {
        return roundByShifter(x * constantTable::stepsPerUnit, integerShifter<double>);
    }

    static HeadTail<F64x2> expInTwoParts(F64x2 x) {
        const auto n = stepsOf(x);
        const U64x2 centred = n.bits + constantTable::middleRow;
        const F64x2 scale = powerOfTwo(centred >> constantTable::indexBits);
        const auto power = gather(expm1Table, centred & constantTable::indexMask);

        const auto [v, q] = expOfRemainder(x, n.value);
        const F64x2 cross = q * power.head;
        return {(power.head * v) * scale, (cross + power.tail * (v + cross)) * scale};
    }

    static Outcome<T> elementPath(T x) {
        const T y = roundTo<T>(scalarExpm1(widenedArgument(x)));
        return {y, isInfinite(y) && isFinite(x) ? StatusResultOverflow : StatusOk};
    }
};

struct Expm1Single : Expm1<float> {
    struct constantTable {
        static constexpr float fastFrom = 0x1p-8f;
        static constexpr float fastBelow = 0x42B17218_f32;  // 88.722839, the first x that overflows
    };

    static Mask32x4 blockRangeTest(F32x4 x) {
        return wordInRange(bitsOf(magnitude(x)), bitsOf(constantTable::fastFrom), bitsOf(constantTable::fastBelow));
    }

    static F32x4 fastPath(F32x4 x) {
        return inDouble([](F64x2 wide) { return minusOneFromHead(expInTwoParts(wide)); }, x);
    }
};

struct Expm1Double : Expm1<double> {
    struct constantTable {
        static constexpr double fastFrom = 0x3FD3333300000000_f64;   // 0.29999995
        static constexpr double fastBelow = 0x40862E4200000000_f64;  // 709.78223
        // The n for which |k| <= 1023, so that 2^k has an exponent field. For k = -1023 that field makes it 0, and the
        // result -1.
        static constexpr int fastStepsFrom = -1023 * 128 - 64;
        static constexpr int fastStepsBelow = 1023 * 128 + 64;
    };

    static Mask64x2 blockRangeTest(F64x2 x) {
        return wordInRange(highWord(magnitude(x)), highWord(constantTable::fastFrom),
                           highWord(constantTable::fastBelow));
    }

    // The argument alone does not settle n, which is rounded in the caller's mode. It is formed only once the whole
    // block is in range, so that a block that goes to the x87 unit raises no SSE flag.
    static Mask64x2 furtherRangeTest(F64x2 x) {
        return wordInRange(lowWord(stepsOf(x).bits), constantTable::fastStepsFrom, constantTable::fastStepsBelow);
    }

    static F64x2 fastPath(F64x2 x) { return minusOneFromTail(expInTwoParts(x)); }
};

// The arguments of the table method go onto the unit from the source, and their results into the destination.
struct Expm1A53 : Expm1<double> {
    using Loop = InPlaceElementLoop;

    static bool inPlaceRange(double x) { return inTableBand(x); }
    static Extended80 inPlacePath(ElementInPlace x) { return expm1ByTable(forHighWordTest(x), toExtended(x)); }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsExpm1_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Expm1Single>(source, destination, count);
}

Status QVX_CALL qvxsExpm1_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Expm1Single>(source, destination, count);
}

Status QVX_CALL qvxsExpm1_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Expm1Single>(source, destination, count);
}

Status QVX_CALL qvxsExpm1_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Expm1Double>(source, destination, count);
}

Status QVX_CALL qvxsExpm1_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Expm1Double>(source, destination, count);
}

Status QVX_CALL qvxsExpm1_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Expm1A53>(source, destination, count);
}
