// The reduction behind e^x, sinh x and cosh x.
//
// e^w = 2^m * 2^(j/256) * e^r, with n = 256 m + j = round(256 w / ln 2), j from -128 to 127, and r = w - n ln 2 / 256.
#pragma once

#include "complexfunc/extended/series.h"
#include "complexfunc/tables/extended_exp.h"

namespace qvx::complexfunc {

class ExpTableStep {
public:
    struct constantTable {
        static constexpr double stepsPerUnit = 0x40771547652B82FE_f64;                           // 256 / ln 2
        static constexpr HeadTail<double> step{0x3F662E42FF000000_f64, 0xBD4718432A1B0E26_f64};  // ln 2 / 256
        // (e^r - 1 - r) / r^2
        static constexpr auto series = extendedPolynomial(
            extendedFromBits(0x3FFE, 0x8000000000000000), extendedFromBits(0x3FFC, 0xAAAAAAAAAAA0293E),
            extendedFromBits(0x3FFA, 0xAAAAAAAAAAA0E910), extendedFromBits(0x3FF8, 0x88888B443E6BDC82),
            extendedFromBits(0x3FF5, 0xB60B6439B9331BC1));
    };

    explicit ExpTableStep(Extended80 w) {
        const Extended80 steps = nearestInteger(w * constantTable::stepsPerUnit);
        exactPart = w - steps * constantTable::step.head;
        correction = steps * constantTable::step.tail;
        count = static_cast<int>(steps);
    }

    [[nodiscard]] int n() const { return count; }
    [[nodiscard]] int m() const { return (count + 128) >> 8; }
    [[nodiscard]] HeadTail<double> power() const { return expTable256[128 + j()]; }
    [[nodiscard]] HeadTail<double> inversePower() const { return expTable256[128 - j()]; }

    [[nodiscard]] Extended80 rounded() const { return exactPart - correction; }
    // r, as the given approximation and the rest.
    [[nodiscard]] SplitValue withHead(Extended80 head) const {
        return SplitValue({head, (exactPart - head) - correction});
    }

    // 2^(j/256) * (1 + rHead + p)
    [[nodiscard]] ExtendedPair combine(Extended80 rHead, Extended80 p) const {
        const auto [head, tail] = power();
        const auto [sum, error] = fastTwoSum<Extended80>(head, head * rHead);
        return {sum, (tail + error) + (head * p + (p + rHead) * tail)};
    }

private:
    [[nodiscard]] int j() const { return count - 256 * m(); }

    Extended80 exactPart;
    Extended80 correction;
    int count;
};

}  // namespace qvx::complexfunc
