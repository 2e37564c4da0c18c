// e^x = 2^k * 2^(j/128) * e^r in binary32, with m = 128 k + j = round(128 x / ln 2) and r = x - m ln 2 / 128: what
// real and complex Exp and Pow share.
#pragma once

#include "core/gather.h"
#include "core/tables/exp.h"

namespace qvx {

struct ExpSteps32f {
    static constexpr float stepsPerUnit = 128 * std::numbers::log2e_v<float>;
    static constexpr HeadTail<float> step{0x3BB18000_f32, 0xB5DE8083_f32};  // ln 2 / 128
    static constexpr float shifter = 0x1.6p23f;
};

// 2^(j/128) * e^r, where the power is head * (1 + tail). The tail joins the small terms of e^r - 1, and the head is
// added last.
inline F32x4 tablePowerTimesExp(U32x4 j, F32x4 r) {
    const auto [head, tail] = gather(expHeadTailTable32f, j);
    const F32x4 small = 0.5f * square(r) + (tail + r);
    return small * head + head;
}

}  // namespace qvx
