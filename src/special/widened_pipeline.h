// Stages written for binary64, as the pipeline of a kernel in either precision.
#pragma once

#include "core/staged_loop.h"

namespace qvx::special {

// A stage applied to both halves of a binary32 group.
template <auto Stage>
struct OnHalves {
    auto operator()(F32x4 x) const { return std::array{Stage(widenLow(x)), Stage(widenHigh(x))}; }
    auto operator()(const auto& soFar, F32x4 x) const {
        return std::array{Stage(soFar[0], widenLow(x)), Stage(soFar[1], widenHigh(x))};
    }
};

inline F32x4 roundHalves(const std::array<F64x2, 2>& halves, F32x4 /*x*/) { return narrow(halves[0], halves[1]); }

// Binary32 is computed in binary64, and rounded once.
template <Real T, auto... Stage>
using WidenedPipeline =
    std::conditional_t<std::same_as<T, float>, Pipeline<OnHalves<Stage>{}..., roundHalves>, Pipeline<Stage...>>;

}  // namespace qvx::special
