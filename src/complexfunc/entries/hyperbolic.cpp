// The entry points of complex Sinh, Cosh, Tanh and their inverses.
#include "complexfunc/entries/shared_entry.h"

using namespace qvx;
using namespace qvx::complexfunc;

// With a zero imaginary part, the result passes the binary32 limit at a real part of about 89.4,
// where e^x / 2 reaches 3.4e38. The binary64 kernel still has a finite value there, and the
// overflow comes from narrowing.
Status QVX_CALL qvxsSinh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexSinh>>(source, destination, count);
}
// The alias takes its type from the entry, but the byte count is written by hand. If the
// parameters change, it must change too, or on Windows the alias would name a symbol that doesn't
// exist.
QVX_ALIAS(qvxsSinh_32fc_A11, qvxsSinh_32fc_A24, 12);
QVX_ALIAS(qvxsSinh_32fc_A21, qvxsSinh_32fc_A24, 12);

Status QVX_CALL qvxsSinh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexSinh>>(source, destination, count);
}
QVX_ALIAS(qvxsSinh_64fc_A26, qvxsSinh_64fc_A53, 12);
QVX_ALIAS(qvxsSinh_64fc_A50, qvxsSinh_64fc_A53, 12);

// Small arguments disappear in the narrowing: for 1e-5 the result exceeds 1 by 5e-11, which
// binary64 holds but binary32 does not.
Status QVX_CALL qvxsCosh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexCosh>>(source, destination, count);
}
QVX_ALIAS(qvxsCosh_32fc_A11, qvxsCosh_32fc_A24, 12);
QVX_ALIAS(qvxsCosh_32fc_A21, qvxsCosh_32fc_A24, 12);

Status QVX_CALL qvxsCosh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexCosh>>(source, destination, count);
}
QVX_ALIAS(qvxsCosh_64fc_A26, qvxsCosh_64fc_A53, 12);
QVX_ALIAS(qvxsCosh_64fc_A50, qvxsCosh_64fc_A53, 12);

// Dividing the results of the Sinh and Cosh entries is no substitute for this kernel: at a real
// argument of 1000 both overflow even binary64, while the hyperbolic tangent rounds to 1.
Status QVX_CALL qvxsTanh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexTanh>>(source, destination, count);
}
QVX_ALIAS(qvxsTanh_32fc_A11, qvxsTanh_32fc_A24, 12);
QVX_ALIAS(qvxsTanh_32fc_A21, qvxsTanh_32fc_A24, 12);

Status QVX_CALL qvxsTanh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexTanh>>(source, destination, count);
}
QVX_ALIAS(qvxsTanh_64fc_A26, qvxsTanh_64fc_A53, 12);
QVX_ALIAS(qvxsTanh_64fc_A50, qvxsTanh_64fc_A53, 12);

// The textbook log(z + sqrt(z^2 + 1)) can't stand in for the kernel. At -1e10, binary64 rounds
// 1e20 + 1 to 1e20, the sum cancels to zero and the logarithm is infinite.
Status QVX_CALL qvxsAsinh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAsinh>>(source, destination, count);
}
QVX_ALIAS(qvxsAsinh_32fc_A11, qvxsAsinh_32fc_A24, 12);
QVX_ALIAS(qvxsAsinh_32fc_A21, qvxsAsinh_32fc_A24, 12);

Status QVX_CALL qvxsAsinh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAsinh>>(source, destination, count);
}
QVX_ALIAS(qvxsAsinh_64fc_A26, qvxsAsinh_64fc_A53, 12);
QVX_ALIAS(qvxsAsinh_64fc_A50, qvxsAsinh_64fc_A53, 12);

// Real arguments below 1 have results off the real axis: at 0 the value is i pi/2.
Status QVX_CALL qvxsAcosh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAcosh>>(source, destination, count);
}
QVX_ALIAS(qvxsAcosh_32fc_A11, qvxsAcosh_32fc_A24, 12);
QVX_ALIAS(qvxsAcosh_32fc_A21, qvxsAcosh_32fc_A24, 12);

Status QVX_CALL qvxsAcosh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAcosh>>(source, destination, count);
}
QVX_ALIAS(qvxsAcosh_64fc_A26, qvxsAcosh_64fc_A53, 12);
QVX_ALIAS(qvxsAcosh_64fc_A50, qvxsAcosh_64fc_A53, 12);

// Near the poles at 1 and -1 the result depends on the distance to them, which exact widening
// preserves. The binary32 value just below 1 is 1 - 2^-24, and its result is about 8.66.
Status QVX_CALL qvxsAtanh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<FunctionEntry<Complex32fc, complexAtanh>>(source, destination, count);
}
QVX_ALIAS(qvxsAtanh_32fc_A11, qvxsAtanh_32fc_A24, 12);
QVX_ALIAS(qvxsAtanh_32fc_A21, qvxsAtanh_32fc_A24, 12);

Status QVX_CALL qvxsAtanh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<FunctionEntry<Complex64fc, complexAtanh>>(source, destination, count);
}
QVX_ALIAS(qvxsAtanh_64fc_A26, qvxsAtanh_64fc_A53, 12);
QVX_ALIAS(qvxsAtanh_64fc_A50, qvxsAtanh_64fc_A53, 12);
