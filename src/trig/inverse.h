// What all the inverse trigonometric functions share.
#pragma once

#include "core/frame.h"
#include "core/staged_loop.h"

namespace qvx::trig {

template <Real T>
struct Angles {
    static constexpr T pi = std::numbers::pi_v<T>;
    static constexpr T halfPi = pi / 2;
    static constexpr T quarterPi = pi / 4;
};

// pi/2 = head + tail. The binary32 head is rounded down.
inline constexpr HeadTail<float> halfPiInParts32f{0x3FC90FDA_f32, 0x33A22168_f32};
inline constexpr HeadTail<double> halfPiInParts64f{Angles<double>::halfPi, 0x3C91A62633145C07_f64};

}  // namespace qvx::trig
