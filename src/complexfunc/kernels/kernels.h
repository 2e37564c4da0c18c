// The scalar complex kernels: one function value at z = x + iy, for any binary64 parts.
//
// They compute in the 80-bit format and round each part once. They need the x87 unit at 64-bit precision and round to
// nearest, do no SSE arithmetic, and signal only by x87 flags. On a branch cut the sign of the zero part picks the
// side.
#pragma once

#include "core/target.h"
#include "qvxen.h"

// Where the parts and the result travel in registers, a kernel runs fastest as a function of its own. The 32-bit
// calling convention passes them through memory, and there the entries inline the kernel in their loop.
#if QVX_32_BIT
#define QVX_KERNEL
#else
#define QVX_KERNEL [[gnu::noinline]]
#endif

namespace qvx::complexfunc {

using ScalarComplexKernel = Complex64fc(double x, double y);

QVX_KERNEL Complex64fc complexSqrt(double x, double y);
QVX_KERNEL Complex64fc complexExp(double x, double y);
QVX_KERNEL Complex64fc complexLog(double x, double y);
QVX_KERNEL Complex64fc complexLog10(double x, double y);
// (a + ib)^(c + id)
QVX_KERNEL Complex64fc complexPow(double a, double b, double c, double d);

QVX_KERNEL Complex64fc complexSin(double x, double y);
QVX_KERNEL Complex64fc complexCos(double x, double y);
QVX_KERNEL Complex64fc complexTan(double x, double y);
QVX_KERNEL Complex64fc complexSinh(double x, double y);
QVX_KERNEL Complex64fc complexCosh(double x, double y);
QVX_KERNEL Complex64fc complexTanh(double x, double y);

QVX_KERNEL Complex64fc complexAsin(double x, double y);
QVX_KERNEL Complex64fc complexAcos(double x, double y);
QVX_KERNEL Complex64fc complexAtan(double x, double y);
QVX_KERNEL Complex64fc complexAsinh(double x, double y);
QVX_KERNEL Complex64fc complexAcosh(double x, double y);
QVX_KERNEL Complex64fc complexAtanh(double x, double y);

}  // namespace qvx::complexfunc
