// The entry points of complex Sin, Cos, Tan and their inverses.
#include "complexfunc/entries/shared_entry.h"

using namespace qvx;
using namespace qvx::complexfunc;

// The element is widened exactly, goes through the binary64 kernel and is rounded to binary32 at
// the end. A result can therefore be finite in the kernel and overflow on narrowing: sin(100i) is
// about 1.34e43 i, above the binary32 limit of 3.4e38.
Status QVX_CALL qvxsSin_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexSin>>(source, destination, count);
}
// An alias needs its target defined in the same translation unit, so these lines must stay in the
// file of the entry. The 12 is two 4-byte pointers and a 4-byte int.
QVX_ALIAS(qvxsSin_32fc_A11, qvxsSin_32fc_A24, 12);
QVX_ALIAS(qvxsSin_32fc_A21, qvxsSin_32fc_A24, 12);

// For binary64 elements the widening and narrowing steps return their argument unchanged, so the
// kernel's result is the final one.
Status QVX_CALL qvxsSin_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexSin>>(source, destination, count);
}
QVX_ALIAS(qvxsSin_64fc_A26, qvxsSin_64fc_A53, 12);
QVX_ALIAS(qvxsSin_64fc_A50, qvxsSin_64fc_A53, 12);

// Large imaginary parts overflow on narrowing as they do for the sine, but into the other part:
// cos(100i) is real, about 1.34e43.
Status QVX_CALL qvxsCos_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexCos>>(source, destination, count);
}
QVX_ALIAS(qvxsCos_32fc_A11, qvxsCos_32fc_A24, 12);
QVX_ALIAS(qvxsCos_32fc_A21, qvxsCos_32fc_A24, 12);

Status QVX_CALL qvxsCos_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexCos>>(source, destination, count);
}
QVX_ALIAS(qvxsCos_64fc_A26, qvxsCos_64fc_A53, 12);
QVX_ALIAS(qvxsCos_64fc_A50, qvxsCos_64fc_A53, 12);

// No binary32 value equals pi/2, so the pole is never hit exactly. The nearest one has a tangent
// of about -2.3e7, and exact widening keeps the tiny distance to the pole on which that depends.
Status QVX_CALL qvxsTan_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexTan>>(source, destination, count);
}
QVX_ALIAS(qvxsTan_32fc_A11, qvxsTan_32fc_A24, 12);
QVX_ALIAS(qvxsTan_32fc_A21, qvxsTan_32fc_A24, 12);

Status QVX_CALL qvxsTan_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexTan>>(source, destination, count);
}
QVX_ALIAS(qvxsTan_64fc_A26, qvxsTan_64fc_A53, 12);
QVX_ALIAS(qvxsTan_64fc_A50, qvxsTan_64fc_A53, 12);

// A real argument beyond 1 has a complex result: the arcsine of 2 has real part pi/2 and an
// imaginary part of magnitude about 1.317.
Status QVX_CALL qvxsAsin_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAsin>>(source, destination, count);
}
QVX_ALIAS(qvxsAsin_32fc_A11, qvxsAsin_32fc_A24, 12);
QVX_ALIAS(qvxsAsin_32fc_A21, qvxsAsin_32fc_A24, 12);

Status QVX_CALL qvxsAsin_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAsin>>(source, destination, count);
}
QVX_ALIAS(qvxsAsin_64fc_A26, qvxsAsin_64fc_A53, 12);
QVX_ALIAS(qvxsAsin_64fc_A50, qvxsAsin_64fc_A53, 12);

// The arccosine has a kernel of its own. Taking pi/2 - asin z from a rounded arcsine would cancel
// near z = 1, where the result goes to zero.
Status QVX_CALL qvxsAcos_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAcos>>(source, destination, count);
}
QVX_ALIAS(qvxsAcos_32fc_A11, qvxsAcos_32fc_A24, 12);
QVX_ALIAS(qvxsAcos_32fc_A21, qvxsAcos_32fc_A24, 12);

Status QVX_CALL qvxsAcos_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAcos>>(source, destination, count);
}
QVX_ALIAS(qvxsAcos_64fc_A26, qvxsAcos_64fc_A53, 12);
QVX_ALIAS(qvxsAcos_64fc_A50, qvxsAcos_64fc_A53, 12);

// For large real arguments the result tends to pi/2. The binary32 number nearest to that, about
// 1.57079637, lies slightly above it, so a narrowed result can exceed pi/2.
Status QVX_CALL qvxsAtan_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAtan>>(source, destination, count);
}
QVX_ALIAS(qvxsAtan_32fc_A11, qvxsAtan_32fc_A24, 12);
QVX_ALIAS(qvxsAtan_32fc_A21, qvxsAtan_32fc_A24, 12);

Status QVX_CALL qvxsAtan_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAtan>>(source, destination, count);
}
QVX_ALIAS(qvxsAtan_64fc_A26, qvxsAtan_64fc_A53, 12);
QVX_ALIAS(qvxsAtan_64fc_A50, qvxsAtan_64fc_A53, 12);
