// z^w = e^(w ln z), with no special cases of its own. ln z and each step of the product are rounded to binary64, so the
// error grows with |w ln z|.
#include "complexfunc/entries/shared_entry.h"
#include "complexfunc/kernels/exp.h"
#include "complexfunc/kernels/log.h"
#include "core/target.h"

namespace qvx::complexfunc {
namespace {

// The product rounded to binary64, as a double would hold it, and loaded back from memory.
Extended80 roundedProduct(double first, double second) {
    return roundedInPlace<double>(toExtended(first) * toExtended(second));
}

}  // namespace

[[gnu::flatten]] Complex64fc complexPow(double a, double b, double c, double d) {
    const auto [logModulus, angle] = complex_log::kernel(a, b);
    return complex_exp::kernel(rounded(roundedProduct(c, logModulus) - roundedProduct(d, angle)),
                               rounded(roundedProduct(c, angle) + roundedProduct(d, logModulus)));
}

// On i686 a binary32 element is widened on the unit, into memory, where the inlined kernel reads the bits and the
// values of its parts as it reads a binary64 element from the caller's array. Widened in SSE registers, the parts would
// be copied to memory all the same, and at more cost. The bits and the flags are those of `widenComplex32fc`.
template <class Element>
struct PowerEntryWidenedOnUnit : PowerEntry<Element> {
    static Complex64fc widened(Element z) {
        if constexpr (std::same_as<Element, Complex32fc> && is32Bit) {
            return {throughX87<double>(z.re), throughX87<double>(z.im)};
        } else {
            return PowerEntry<Element>::widened(z);
        }
    }

    static Element elementPath(Element base, Element exponent) {
        const auto [a, b] = widened(base);
        const auto [c, d] = widened(exponent);
        return PowerEntryWidenedOnUnit::narrowed(complexPow(a, b, c, d));
    }
};

}  // namespace qvx::complexfunc

// The entry points, beside the kernels so that the 32-bit build can inline them in its loops.
using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsPow_32fc_A24(const Complex32fc* base, const Complex32fc* exponent, Complex32fc* destination,
                                 int count) {
    return runKernel<PowerEntryWidenedOnUnit<Complex32fc>>(base, exponent, destination, count);
}
QVX_ALIAS(qvxsPow_32fc_A11, qvxsPow_32fc_A24, 16);
QVX_ALIAS(qvxsPow_32fc_A21, qvxsPow_32fc_A24, 16);

Status QVX_CALL qvxsPow_64fc_A53(const Complex64fc* base, const Complex64fc* exponent, Complex64fc* destination,
                                 int count) {
    return runKernel<PowerEntry<Complex64fc>>(base, exponent, destination, count);
}
QVX_ALIAS(qvxsPow_64fc_A26, qvxsPow_64fc_A53, 16);
QVX_ALIAS(qvxsPow_64fc_A50, qvxsPow_64fc_A53, 16);

Status QVX_CALL qvxsPowx_32fc_A24(const Complex32fc* source, Complex32fc exponent, Complex32fc* destination,
                                  int count) {
    return runKernel<PowerEntryWidenedOnUnit<Complex32fc>>(source, exponent, destination, count);
}
QVX_ALIAS(qvxsPowx_32fc_A11, qvxsPowx_32fc_A24, 20);
QVX_ALIAS(qvxsPowx_32fc_A21, qvxsPowx_32fc_A24, 20);

Status QVX_CALL qvxsPowx_64fc_A53(const Complex64fc* source, Complex64fc exponent, Complex64fc* destination,
                                  int count) {
    return runKernel<PowerEntry<Complex64fc>>(source, exponent, destination, count);
}
QVX_ALIAS(qvxsPowx_64fc_A26, qvxsPowx_64fc_A53, 28);
QVX_ALIAS(qvxsPowx_64fc_A50, qvxsPowx_64fc_A53, 28);
