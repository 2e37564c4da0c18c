// Both methods count octants: with n the integer part of x * 4/pi, and k the even one of n and n + 1, the rest is
// x - k pi/4. Every Extended80 here has 53 significant bits.
#include "trig/large_reduction.h"

#include "core/circle.h"
#include "core/x87.h"
#include "trig/tables/four_over_pi.h"

namespace qvx::trig {
namespace {

struct constantTable {
    static constexpr double fourOverPi = 2 * twoOverPi64f;

    // pi/4 for k below 2^24, and for k below 2^31.
    static constexpr auto octantInFour =
        sumOfParts(0x3FE921FB54000000_f64, 0x3E010B4612000000_f64, 0xBC2676733C000000_f64, 0x3A61701B839A2520_f64);
    static constexpr auto octantInFive =
        sumOfParts(0x3FE921FA00000000_f64, 0x3EA5444300000000_f64, 0xBD373DCA00000000_f64, 0xBBF3B39A00000000_f64,
                   0x3A845C06E0E68948_f64);
    static constexpr double fivePartsFrom = 0x1p23;
    static constexpr double payneHanekFrom = 0x1p30;

    static constexpr int windowBits = 25;
    static constexpr double windowScale = 0x1p200;  // of fourOverPiBits, whose last entries it keeps normal
    static constexpr double splitFactor = 0x1.8p26;
    static constexpr HeadTail<double> octant{0x3FE921FB40000000_f64, 0x3E64442D18469899_f64};  // a head of 23 bits
};

struct Octants {
    int64_t k;  // right modulo 8
    HeadTail<Extended80> rest;
};

int64_t roundUpToEven(int64_t n) { return n + (n & 1); }

// ---- Cody and Waite: k pi/4 is taken off in parts whose multiples are exact.

HeadTail<Extended80> subtractFourParts(Extended80 x, Extended80 k) {
    constexpr auto& part = constantTable::octantInFour;
    const auto second = fastTwoDifference(x - k * part[0], k * part[1]);
    const auto third = fastTwoDifference(second.head, k * part[2]);
    return {third.head, (third.tail + second.tail) - k * part[3]};
}

HeadTail<Extended80> subtractFiveParts(Extended80 x, Extended80 k) {
    constexpr auto& part = constantTable::octantInFive;
    const auto second = fastTwoDifference(x - k * part[0], k * part[1]);
    const auto third = fastTwoDifference(second.head, k * part[2]);
    const auto corrected = fastTwoSum(third.head, second.tail + third.tail);
    const auto fourth = fastTwoDifference(corrected.head, k * part[3]);
    return {fourth.head, (fourth.tail + corrected.tail) - k * part[4]};
}

Octants reduceByCodyWaite(double x) {
    const Extended80 wide = toExtended(x);
    const int64_t k = roundUpToEven(static_cast<int64_t>(wide * constantTable::fourOverPi));
    const auto steps = static_cast<Extended80>(k);
    return {k, x < constantTable::fivePartsFrom ? subtractFourParts(wide, steps) : subtractFiveParts(wide, steps)};
}

// ---- Payne and Hanek: x times just those bits of 4/pi that matter modulo 8.

// The tail collects the rounding errors of the head.
HeadTail<Extended80> accumulate(const HeadTail<Extended80>& sum, Extended80 term) {
    const auto [head, error] = fastTwoSum(sum.head, term);
    return {head, sum.tail + error};
}

// (fraction + lastTerm) * pi/4. The product of the two short heads is exact.
HeadTail<Extended80> toRadians(const HeadTail<Extended80>& fraction, Extended80 lastTerm) {
    constexpr auto& octant = constantTable::octant;
    const Extended80 rounded = fraction.head + lastTerm;
    const Extended80 high = splitByShifter(rounded, rounded * constantTable::splitFactor).head;
    const Extended80 low = ((fraction.head - high) + lastTerm) + fraction.tail;
    return fastTwoSum(high * octant.head, low * octant.head + (high + low) * octant.tail);
}

// With x = high + low, every product of a half of x and a window of 4/pi is exact. They are added from the largest
// down; those that are multiples of 8 are never formed.
Octants reduceByPayneHanek(double x) {
    const int binade = exponentField(x) - exponentField(constantTable::payneHanekFrom);
    const double* const window = fourOverPiBits + binade / constantTable::windowBits;
    const double scaled = x / constantTable::windowScale;
    const Extended80 high = toExtended(headOf(scaled, halfWidthMask<double>));
    const Extended80 low = toExtended(scaled) - high;

    // The leading bits of the first sum are a multiple of 8 as well. Without them there is room for a fraction.
    auto sum = fastTwoSum(low * window[0], high * window[1]);
    const uint64_t wholeTurnBits = ~uint64_t{0} << (37 - binade % constantTable::windowBits);
    sum.head -= headOf(roundTo<double>(sum.head + sum.tail), wholeTurnBits);
    sum = accumulate(sum, low * window[1]);
    sum = accumulate(sum, high * window[2]);

    const auto n = static_cast<int64_t>(((sum.head + sum.tail) + low * window[2]) + high * window[3]);
    const int64_t k = roundUpToEven(n);
    auto fraction = fastTwoSum(sum.head - static_cast<Extended80>(n), sum.tail);
    fraction.head += static_cast<Extended80>(n - k);

    for (int i = 2; i < 5; ++i) {
        fraction = accumulate(fraction, low * window[i]);
        fraction = accumulate(fraction, high * window[i + 1]);
    }
    const auto bothProducts = [&](int i) { return low * window[i] + high * window[i + 1]; };
    fraction = accumulate(fraction, bothProducts(5));
    fraction = accumulate(fraction, bothProducts(6));
    return {k, toRadians(fraction, bothProducts(7))};
}

}  // namespace

ReducedArgument reduceLargeArgument(double x) {
    const double size = magnitude(x);
    Octants octants;
    if (size < constantTable::payneHanekFrom) {
        octants = reduceByCodyWaite(size);
        octants.rest = fastTwoSum(octants.rest.head, octants.rest.tail);
    } else {
        octants = reduceByPayneHanek(size);
    }
    const auto quadrants = static_cast<uint32_t>(octants.k >> 1);
    return {(signBit(x) ? -quadrants : quadrants) & 3,
            {flipSign(roundTo<double>(octants.rest.head), x), flipSign(roundTo<double>(octants.rest.tail), x)}};
}

}  // namespace qvx::trig
