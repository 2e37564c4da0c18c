// The entry points of complex Log10, Pow and Powx.
#include "complexfunc/entries/shared_entry.h"

using namespace qvx;
using namespace qvx::complexfunc;

// One source and one destination, so the aliases count 12 bytes like those of the other
// one-operand functions.
Status QVX_CALL qvxsLog10_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexLog10>>(source, destination, count);
}
QVX_ALIAS(qvxsLog10_32fc_A11, qvxsLog10_32fc_A24, 12);
QVX_ALIAS(qvxsLog10_32fc_A21, qvxsLog10_32fc_A24, 12);

Status QVX_CALL qvxsLog10_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexLog10>>(source, destination, count);
}
QVX_ALIAS(qvxsLog10_64fc_A26, qvxsLog10_64fc_A53, 12);
QVX_ALIAS(qvxsLog10_64fc_A50, qvxsLog10_64fc_A53, 12);

// Base and exponent are read as pairs, element by element, and both are widened before the kernel
// sees them.
Status QVX_CALL qvxsPow_32fc_A24(const Complex32fc* base, const Complex32fc* exponent, Complex32fc* destination,
                                 int count) {
    return runKernel<PowerEntry<Complex32fc>>(base, exponent, destination, count);
}
// Three 4-byte pointers and a 4-byte int make 16.
QVX_ALIAS(qvxsPow_32fc_A11, qvxsPow_32fc_A24, 16);
QVX_ALIAS(qvxsPow_32fc_A21, qvxsPow_32fc_A24, 16);

Status QVX_CALL qvxsPow_64fc_A53(const Complex64fc* base, const Complex64fc* exponent, Complex64fc* destination,
                                 int count) {
    return runKernel<PowerEntry<Complex64fc>>(base, exponent, destination, count);
}
QVX_ALIAS(qvxsPow_64fc_A26, qvxsPow_64fc_A53, 16);
QVX_ALIAS(qvxsPow_64fc_A50, qvxsPow_64fc_A53, 16);

// The exponent is one value for the whole array, not a pointer. It goes through the same
// PowerEntry as Pow, so a Pow call with that exponent repeated uses the same arithmetic.
Status QVX_CALL qvxsPowx_32fc_A24(const Complex32fc* source, Complex32fc exponent, Complex32fc* destination,
                                  int count) {
    return runKernel<PowerEntry<Complex32fc>>(source, exponent, destination, count);
}
// The exponent is passed by value and counts in full: 4 + 8 + 4 + 4 = 20.
QVX_ALIAS(qvxsPowx_32fc_A11, qvxsPowx_32fc_A24, 20);
QVX_ALIAS(qvxsPowx_32fc_A21, qvxsPowx_32fc_A24, 20);

Status QVX_CALL qvxsPowx_64fc_A53(const Complex64fc* source, Complex64fc exponent, Complex64fc* destination,
                                  int count) {
    return runKernel<PowerEntry<Complex64fc>>(source, exponent, destination, count);
}
// Here the exponent takes 16 bytes, so the sum is 4 + 16 + 4 + 4 = 28.
QVX_ALIAS(qvxsPowx_64fc_A26, qvxsPowx_64fc_A53, 28);
QVX_ALIAS(qvxsPowx_64fc_A50, qvxsPowx_64fc_A53, 28);
