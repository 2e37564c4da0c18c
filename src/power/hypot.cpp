// sqrt(a^2 + b^2). The three classes of a precision are one kernel.
#include "core/frame.h"
#include "core/hypotenuse.h"

namespace qvx::power {
namespace {

// Computes sqrt(a^2 + b^2) through Hypotenuse<T>, from which the vector formula, the loop and the
// flush-proof range are taken. What is added here is the care for single elements: a zero operand
// is settled on the spot, and the rest goes on to Hypotenuse with the operands swapped.
// flushProofPath hands zeros back to elementPath, so both paths treat them alike.
template <Real T, X87 x87Precision>
struct Hypot : Hypotenuse<T>::template Formula<Vec<T>, Vec<T>> {
    using Guard = FpModeGuard<x87Precision, Sse::Nearest>;
    using Loop = typename Hypotenuse<T>::template Loop<Hypot, Vec<T>, Vec<T>>;

    static constexpr auto flushProofRange = Hypotenuse<T>::flushProofRange;

    // Unlike complex Abs, this copies the partner of a zero, and of two NaNs returns the second.
    static T elementPath(T a, T b) {
        // Copying |b| avoids squaring it: in binary64 the square of 2^-600 would underflow to
        // zero. A zero beside a NaN is left to the last line.
        if (isZero(a) && !isNaN(b)) return magnitude(b);
        // Two zeros have returned +0 above, so a is not zero here.
        if (isZero(b) && !isNaN(a)) return magnitude(a);
        // The swap puts b first, which is how the second of two NaNs becomes the result.
        return Hypotenuse<T>::elementPath(b, a);
    }

    static T flushProofPath(T a, T b) {
        return isZero(a) || isZero(b) ? elementPath(a, b) : Hypotenuse<T>::flushProofPath(b, a);
    }
};

using Hypot32 = Hypot<float, X87::Callers>;
using Hypot64 = Hypot<double, X87::Bits64>;

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsHypot_32f_A11(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Hypot32>(first, second, destination, count);
}

Status QVX_CALL qvxsHypot_32f_A21(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Hypot32>(first, second, destination, count);
}

Status QVX_CALL qvxsHypot_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Hypot32>(first, second, destination, count);
}

Status QVX_CALL qvxsHypot_64f_A26(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Hypot64>(first, second, destination, count);
}

Status QVX_CALL qvxsHypot_64f_A50(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Hypot64>(first, second, destination, count);
}

Status QVX_CALL qvxsHypot_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Hypot64>(first, second, destination, count);
}
