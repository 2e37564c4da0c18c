// Angles modulo pi/2, for the sine, the cosine and the tangent.
#pragma once

#include "complexfunc/extended/arithmetic.h"

namespace qvx::complexfunc {

// An angle a lies in octant N = floor(4 a / pi), of which only the last three bits are kept. Its remainder is
// a - k pi/4, with k the even one of N and N + 1.
struct LargeAngle {
    uint32_t octant;
    HeadTail<double> remainder;
};

// For any finite a from 2^30 up.
LargeAngle reduceExtArgument(Extended80 a);

// a = quadrant * pi/2 + r, with |r| at most about pi/4. Only the last two bits of the quadrant count.
struct ReducedAngle {
    uint32_t quadrant;
    SplitValue r;
};

// The reduction of any finite a >= 0, with a head of about Length bits.
template <int Length>
class AngleReduction {
public:
    static ReducedAngle of(Extended80 a) {
        if (a >= 0x1p30) [[unlikely]] {
            const auto [octant, remainder] = reduceExtArgument(a);
            return {(octant + 1) / 2, SplitValue(shortenHead<Length>({remainder.head, remainder.tail}))};
        }
        const Extended80 octants = a * constantTable::fourOverPi;
        if (octants < 1) return {0, {a, splitLeading<Length>(a)}};

        const int k = (static_cast<int>(octants) + 1) & ~1;
        ExtendedPair r = a < 0x1p17 ? subtractPieces(a, k, constantTable::quarterPiInThree)
                                    : subtractPieces(a, k, constantTable::quarterPiInFive);
        return {static_cast<uint32_t>(k) / 2, SplitValue(shortenHead<Length>(r))};
    }

private:
    struct constantTable {
        static constexpr double fourOverPi = 0x3FF45F306DC9C883_f64;
        // The larger k is, the shorter the pieces must be for its products with them to be exact.
        static constexpr double quarterPiInThree[] = {0x3FE921FB54442D00_f64, 0x3CE8469898CC5180_f64,
                                                      0xB9DFC8F8CBB5BF6C_f64};
        static constexpr double quarterPiInFive[] = {0x3FE921FB54400000_f64, 0x3DC0B4611A600000_f64,
                                                     0x3B93198A2E000000_f64, 0x396B839A25200000_f64,
                                                     0x37027044533E63A0_f64};
    };

    // a - k pi/4. The tail collects the rounding error of every subtraction.
    template <int Count>
    static ExtendedPair subtractPieces(Extended80 a, Extended80 k, const double (&pieces)[Count]) {
        ExtendedPair r = splitLeading<32>(a - k * pieces[0]);
        unrolled<Count - 1>([&](int i) {
            const Extended80 product = k * pieces[i + 1];
            const Extended80 difference = r.head - product;
            r = {difference, r.tail + ((r.head - difference) - product)};
        });
        return r;
    }
};

}  // namespace qvx::complexfunc
