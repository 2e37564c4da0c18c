// The frame around every vector function: argument checks, the mode guard, the loop and the status.
//
// A kernel is a struct with two types, Guard (an FpModeGuard) and Loop (a shape from loops.h, or its own struct with
// the same `run`), its constantTable, and the static functions that its loop calls.
#pragma once

#include "core/loops.h"
#include "core/mode_guard.h"
#include "core/pinned.h"
#include "core/x87.h"

namespace qvx {

namespace detail {

// noipa keeps the arithmetic inside the guard; flatten makes the kernel's functions straight-line code in its loop.
template <class Kernel, class Arrays>
[[gnu::noipa, gnu::flatten]] Status runLoop(const Arrays& operands) {
    Status runningStatus = StatusOk;
    Kernel::Loop::template run<Kernel>(operands, runningStatus);
    return runningStatus;
}

template <class Kernel>
Status checkAndRun(const auto& operands, const auto*... arrays) {
    if (operands.count < 1) return StatusBadCount;
    if (((arrays == nullptr) || ...)) return StatusNullArray;
    const typename Kernel::Guard guard;
    return runLoop<Kernel>(operands);
}

}  // namespace detail

// One source.
template <class Kernel, class S, class D>
Status runKernel(const S* source, D* destination, int count) {
    const Operands<Destination<D>, Source<S>> operands{{Source<S>{source}}, {destination}, count};
    return detail::checkAndRun<Kernel>(operands, source, destination);
}

// Two sources.
template <class Kernel, class E>
Status runKernel(const E* first, const E* second, E* destination, int count) {
    const Operands<Destination<E>, Source<E>, Source<E>> operands{{{first}, {second}}, {destination}, count};
    return detail::checkAndRun<Kernel>(operands, first, second, destination);
}

// Two destinations.
template <class Kernel, class E>
Status runKernel(const E* source, E* first, E* second, int count) {
    const Operands<DestinationPair<E>, Source<E>> operands{{Source<E>{source}}, {{first}, {second}}, count};
    return detail::checkAndRun<Kernel>(operands, source, first, second);
}

// A source and a value.
template <class Kernel, class E>
Status runKernel(const E* source, E value, E* destination, int count) {
    const Operands<Destination<E>, Source<E>, ValueOperand<E>> operands{{{source}, {value}}, {destination}, count};
    return detail::checkAndRun<Kernel>(operands, source, destination);
}

}  // namespace qvx
