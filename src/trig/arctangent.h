// What Atan and Atan2 share: the ways to bring a tangent t >= 0 near zero.
//
// The lower classes use atan t = pi/2 + atan(-1/t) from 1 on. The higher ones take a centre near t, as in
// core/arctangent_centres.h.
#pragma once

#include "core/arctangent_centres.h"
#include "trig/inverse.h"

namespace qvx::trig {

// atan v = v p(v^2), for |v| <= 1.
template <int Degree>
F32x4 arctangentUpToOne(F32x4 v, const Polynomial<float, Degree>& p) {
    return hornerInHalves(square(v), p) * v;
}

// The binary64 kernels of both functions have the same centres.
struct Arctangent64f {
    static constexpr double boundaries[] = {7.0 / 16, 11.0 / 16, 19.0 / 16, 39.0 / 16};
    static constexpr ArctangentCentre<double> centres[] = {
        {0.0, 0.0, 0.0},
        {0.5, 0x3FDDAC670561BB4F_f64, 0x3C7A2B7F222F65E2_f64},
        {1.0, halfPiInParts64f.head / 2, halfPiInParts64f.tail / 2},
        {1.5, 0x3FEF730BD281F69B_f64, 0x3C7007887AF0CBBD_f64},
        {1.0, halfPiInParts64f.head, halfPiInParts64f.tail},
    };

    // (atan v - v) / v^3 in class A26, as a polynomial in v^2.
    static constexpr auto shortSeries =
        polynomial(0xBFD555540DA51CB9_f64, 0x3FC998D8BCC8FE69_f64, 0xBFC23687C538BDA2_f64, 0x3FBAD831BD486D98_f64,
                   0xBFADBCA6813CEB52_f64);

    struct Choice {
        ArctangentCentre<F64x2> centre;
        Mask64x2 infinite;
    };

    // The centre for t = y / x, where timesX multiplies a boundary by x. High words are enough to place it.
    static Choice choose(F64x2 y, auto timesX) {
        const auto passed = tabulate<4>(
            [&](int i) { return asSigned(highWord(y)) > asSigned(highWord(F64x2(timesX(boundaries[i])))); });
        U32x2 index = 0;
        unrolled<4>([&](int i) { index = index + (U32x2(1) & passed[i]); });
        return {gather(centres, index), passed.back()};
    }
};

}  // namespace qvx::trig
