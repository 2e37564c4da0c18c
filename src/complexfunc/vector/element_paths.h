// What the element paths of the vector kernels have in common.
#pragma once

#include "complexfunc/kernels/kernels.h"
#include "complexfunc/kernels/narrowing.h"
#include "core/frame.h"

namespace qvx::complexfunc {

// The scalar kernels need all 64 bits of the x87 unit. The lanes follow the caller's SSE modes.
using ExtendedPrecisionGuard = FpModeGuard<X87::Bits64, Sse::Callers>;

// A scalar kernel applied to a binary32 element.
inline Complex32fc byScalarKernel(ScalarComplexKernel* kernel, Complex32fc z) {
    const auto [x, y] = widenComplex32fc(z);
    return narrowComplex32fc(kernel(x, y));
}

// The same element, except that a signalling NaN is made quiet and raises the x87 invalid flag.
inline Complex64fc copyThroughX87(Complex64fc z) { return {throughX87<double>(z.re), throughX87<double>(z.im)}; }

}  // namespace qvx::complexfunc
