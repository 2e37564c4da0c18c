// The principal square root of z = x + iy is made of two magnitudes, in neither of which anything cancels:
//     large = sqrt((|z| + |x|) / 2),    small = |y| / (2 large).
#pragma once

#include "core/operands.h"

namespace qvx::complexfunc {

// Left of the imaginary axis the large one is the imaginary part. That part has the sign of y.
template <class V>
ComplexLanes<V> principalRoot(V large, Like<V> small, Mask<V::lanes> left, Like<V> y) {
    return {select(left, small, large), select(left, large, small) | signOf(y)};
}

}  // namespace qvx::complexfunc
