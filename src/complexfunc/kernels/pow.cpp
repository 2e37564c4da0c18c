// z^w = e^(w ln z), with no special cases of its own. ln z and each step of the product are rounded to binary64, so the
// error grows with |w ln z|.
#include "complexfunc/entries/shared_entry.h"
#include "complexfunc/kernels/exp.h"
#include "complexfunc/kernels/log.h"

namespace qvx::complexfunc {
namespace {

Extended80 roundedProduct(double first, double second) {
    return toExtended(rounded(toExtended(first) * toExtended(second)));
}

}  // namespace

[[gnu::flatten]] Complex64fc complexPow(double a, double b, double c, double d) {
    const auto [logModulus, angle] = complex_log::kernel(a, b);
    return complex_exp::kernel(rounded(roundedProduct(c, logModulus) - roundedProduct(d, angle)),
                               rounded(roundedProduct(c, angle) + roundedProduct(d, logModulus)));
}

}  // namespace qvx::complexfunc

// The entry points, beside the kernels so that the 32-bit build can inline them in its loops.
using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsPow_32fc_A24(const Complex32fc* base, const Complex32fc* exponent, Complex32fc* destination,
                                 int count) {
    return runKernel<PowerEntry<Complex32fc>>(base, exponent, destination, count);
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
    return runKernel<PowerEntry<Complex32fc>>(source, exponent, destination, count);
}
QVX_ALIAS(qvxsPowx_32fc_A11, qvxsPowx_32fc_A24, 20);
QVX_ALIAS(qvxsPowx_32fc_A21, qvxsPowx_32fc_A24, 20);

Status QVX_CALL qvxsPowx_64fc_A53(const Complex64fc* source, Complex64fc exponent, Complex64fc* destination,
                                  int count) {
    return runKernel<PowerEntry<Complex64fc>>(source, exponent, destination, count);
}
QVX_ALIAS(qvxsPowx_64fc_A26, qvxsPowx_64fc_A53, 28);
QVX_ALIAS(qvxsPowx_64fc_A50, qvxsPowx_64fc_A53, 28);
