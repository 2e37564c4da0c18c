// The reduction of a large angle: a * 4/pi modulo 8, from those pieces of 4/pi whose products with a are neither
// multiples of 8 nor too small to count. a has two halves of 32 bits and a piece has 31, so each product is exact.
#include "complexfunc/extended/reduction.h"

#include "complexfunc/tables/extended_four_over_pi.h"

namespace qvx::complexfunc {
namespace {

struct constantTable {
    static constexpr int tableExponent = 217;  // of the factor in fourOverPiExtTable
    static constexpr int pieceBits = 31;
    // From this binade on, the upper half of a times piece 1 is a multiple of 8.
    static constexpr int firstSkippingBinade = 34;
    // This many binades further into a piece, the leading products are too long for the sum.
    static constexpr int longProductsFrom = 17;
    static constexpr HeadTail<double> quarterPi{0x3FE921FB54400000_f64, 0x3DC0B4611A626331_f64};
};

// A positive v with the last bits of its significand cleared.
Extended80 withoutLastBits(Extended80 v, int count) {
    return inBinade(bitsOf(v).significand >> count << count, binadeOf(v));
}

// Adds a term to the head, and the rounding error of that to the tail.
void accumulate(ExtendedPair& sum, Extended80 term) {
    const auto [head, error] = fastTwoSum(sum.head, term);
    sum = {head, sum.tail + error};
}

// fraction * pi/4
HeadTail<double> toRadians(ExtendedPair fraction) {
    const Extended80 exact = constantTable::quarterPi.head * fraction.head;
    const Extended80 rest =
        constantTable::quarterPi.head * fraction.tail + sumOf(fraction) * constantTable::quarterPi.tail;
    const Extended80 head = splitLeading<52>(rest + exact).head;
    return {roundTo<double>(head), roundTo<double>((exact - head) + rest)};
}

}  // namespace

[[gnu::flatten]] LargeAngle reduceExtArgument(Extended80 a) {
    const Extended80 scaled = a * powerOfTwo<double>(-constantTable::tableExponent);
    const Extended80 high = withoutLastBits(scaled, 32);
    const Extended80 low = scaled - high;

    const int excess = binadeOf(a) - constantTable::firstSkippingBinade;
    const Extended80* piece = fourOverPiExtTable + excess / constantTable::pieceBits;
    ExtendedPair leading{0, 0};
    if (excess % constantTable::pieceBits >= constantTable::longProductsFrom) {
        leading = fastTwoSum(piece[0] * low, piece[1] * high);
        leading.head -= withoutLastBits(sumOf(leading), 24);  // a multiple of 8
        ++piece;
    }
    accumulate(leading, piece[0] * low);
    accumulate(leading, piece[1] * high);

    const auto octant = static_cast<int64_t>((sumOf(leading) + piece[1] * low) + piece[2] * high);
    ExtendedPair fraction = fastTwoSum(leading.head - octant, leading.tail);
    fraction.head -= static_cast<int>(octant & 1);
    unrolled<3>([&](int i) {
        accumulate(fraction, piece[i + 1] * low);
        accumulate(fraction, piece[i + 2] * high);
    });
    accumulate(fraction, piece[4] * low + piece[5] * high);
    accumulate(fraction, piece[5] * low + piece[6] * high);

    const Extended80 last = piece[6] * low + piece[7] * high;
    const Extended80 head = splitLeading<32>(fraction.head + last).head;
    return {static_cast<uint32_t>(octant), toRadians({head, fraction.tail + (last + (fraction.head - head))})};
}

}  // namespace qvx::complexfunc
