// The two ways in which binary64 kernels take x = m ln 2 / N + r apart, each with the series that suits its r.
#pragma once

#include "core/formula.h"

namespace qvx::explog {

struct ExpSteps128 {
    static constexpr int indexBits = 7;
    static constexpr double stepsPerUnit = 128 * std::numbers::log2e;
    static constexpr HeadTail<double> step{0x3F762E42FEE00000_f64, 0x3D7A39EF35793C76_f64};  // ln 2 / 128
    // (e^r - 1 - r) / r^2
    static constexpr auto series = polynomial(0x3FDFFFFFFFFFFEB0_f64, 0x3FC55555B7BAE976_f64, 0x3FA55555C2A9C0FA_f64);
};

struct ExpSteps64 {
    static constexpr int indexBits = 6;
    static constexpr double stepsPerUnit = 64 * std::numbers::log2e;
    static constexpr HeadTail<double> step{0x3F862E42FEF00000_f64, 0x3D7473DE6AF278ED_f64};  // ln 2 / 64
    // (e^r - 1 - r) / r^2
    static constexpr auto series =
        polynomial(0x3FDFFFFFFFFFD97C_f64, 0x3FC55555555542A1_f64, 0x3FA555574BC3A1BE_f64, 0x3F81111276409C2C_f64);
};

}  // namespace qvx::explog
