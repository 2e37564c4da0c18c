// The magnitude of a complex number. The three classes of a precision are one kernel.
#include "core/frame.h"
#include "core/hypotenuse.h"

namespace qvx {
namespace {

template <class Complex, X87 x87Precision>
struct ComplexAbs {
    using T = decltype(Complex::re);
    using Guard = FpModeGuard<x87Precision, Sse::Nearest>;
    using Loop = FlushProofLoop<WholeBlockFallback<2 * Vec<T>::lanes, ElementTail>>;

    static constexpr auto flushProofRange = Hypotenuse<T>::flushProofRange;

    static auto fastPath(ComplexLanes<Vec<T>> z) { return Hypotenuse<T>::fastPath(z.re, z.im); }
    static T elementPath(Complex z) { return Hypotenuse<T>::elementPath(z.re, z.im); }
    static T flushProofPath(Complex z) { return Hypotenuse<T>::flushProofPath(z.re, z.im); }
};

using Abs32fc = ComplexAbs<Complex32fc, X87::Callers>;
using Abs64fc = ComplexAbs<Complex64fc, X87::Bits64>;

}  // namespace
}  // namespace qvx

using namespace qvx;

Status QVX_CALL qvxsAbs_32fc_A11(const Complex32fc* source, Real32f* destination, int count) {
    return runKernel<Abs32fc>(source, destination, count);
}

Status QVX_CALL qvxsAbs_32fc_A21(const Complex32fc* source, Real32f* destination, int count) {
    return runKernel<Abs32fc>(source, destination, count);
}

Status QVX_CALL qvxsAbs_32fc_A24(const Complex32fc* source, Real32f* destination, int count) {
    return runKernel<Abs32fc>(source, destination, count);
}

Status QVX_CALL qvxsAbs_64fc_A26(const Complex64fc* source, Real64f* destination, int count) {
    return runKernel<Abs64fc>(source, destination, count);
}

Status QVX_CALL qvxsAbs_64fc_A50(const Complex64fc* source, Real64f* destination, int count) {
    return runKernel<Abs64fc>(source, destination, count);
}

Status QVX_CALL qvxsAbs_64fc_A53(const Complex64fc* source, Real64f* destination, int count) {
    return runKernel<Abs64fc>(source, destination, count);
}
