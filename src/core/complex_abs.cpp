// The magnitude of a complex number. The three classes of a precision are one kernel.
#include "core/frame.h"
#include "core/hypotenuse.h"

namespace qvx {
namespace {

// Joins the hypotenuse of two reals to complex elements: the base supplies the formula for whole
// vectors, and the loop receives this struct as its kernel. SSE rounding is set to nearest, while
// the x87 precision is chosen by each alias.
template <Real T, X87 x87Precision>
struct ComplexAbs : Hypotenuse<T>::template Formula<ComplexLanes<Vec<T>>> {
    using Complex = ComplexOf<T>;
    using Guard = FpModeGuard<x87Precision, Sse::Nearest>;
    using Loop = typename Hypotenuse<T>::template Loop<ComplexAbs, ComplexLanes<Vec<T>>>;

    // Repeated here because FlushProofLoop looks for the range in the kernel itself. One part
    // outside it is enough to send a whole stretch through flushProofPath.
    static constexpr auto flushProofRange = Hypotenuse<T>::flushProofRange;

    static T elementPath(Complex z) { return Hypotenuse<T>::elementPath(z.re, z.im); }
    static T flushProofPath(Complex z) { return Hypotenuse<T>::flushProofPath(z.re, z.im); }
};

using Abs32fc = ComplexAbs<float, X87::Callers>;
using Abs64fc = ComplexAbs<double, X87::Bits64>;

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

// Unlike the binary32 kernel, which keeps the caller's x87 precision, this one asks its guard for
// X87::Bits64.
Status QVX_CALL qvxsAbs_64fc_A26(const Complex64fc* source, Real64f* destination, int count) {
    return runKernel<Abs64fc>(source, destination, count);
}

Status QVX_CALL qvxsAbs_64fc_A50(const Complex64fc* source, Real64f* destination, int count) {
    return runKernel<Abs64fc>(source, destination, count);
}

Status QVX_CALL qvxsAbs_64fc_A53(const Complex64fc* source, Real64f* destination, int count) {
    return runKernel<Abs64fc>(source, destination, count);
}
