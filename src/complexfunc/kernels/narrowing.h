// Binary32 elements on their way to a scalar complex kernel and back. Whatever can raise a flag or be rounded happens
// on the x87 unit, out of reach of the caller's SSE modes.
#pragma once

#include "core/x87.h"
#include "qvxen.h"

namespace qvx::complexfunc {

// Raises underflow and inexact, which a subnormal result part is to have even where it was rounded exactly.
template <Real T>
void subnormalUnderflowSignal() {
    roundTo<T>(toExtended(smallestNormal<T>) * smallestNormal<T>);
}

// z, after that signal if either part is subnormal.
template <class Complex>
Complex signalIfSubnormal(Complex z) {
    if (isSubnormal(z.re) || isSubnormal(z.im)) [[unlikely]] {
        subnormalUnderflowSignal<decltype(z.re)>();
    }
    return z;
}

// Exact. A signalling NaN is made quiet, and it and a subnormal part raise their flags on the unit. A normal, zero or
// infinite part raises none there, and no SSE mode touches it: it is widened in place, without a trip through memory
// ahead of the kernel.
inline double widened(float x) { return isNaN(x) || isSubnormal(x) ? throughX87<double>(x) : static_cast<double>(x); }
inline Complex64fc widenComplex32fc(Complex32fc z) { return {widened(z.re), widened(z.im)}; }

inline Complex32fc narrowComplex32fc(Complex64fc z) {
    return signalIfSubnormal(Complex32fc{throughX87<float>(z.re), throughX87<float>(z.im)});
}

}  // namespace qvx::complexfunc
