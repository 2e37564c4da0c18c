// The scalar complex kernels: one function value at z = x + iy, for any binary64 parts.
//
// They compute in the 80-bit format and round each part once. They need the x87 unit at 64-bit precision and round to
// nearest, do no SSE arithmetic, and signal only by x87 flags. On a branch cut the sign of the zero part picks the
// side.
#pragma once

#include "qvxen.h"

namespace qvx::complexfunc {

using ScalarComplexKernel = Complex64fc(double x, double y);

Complex64fc complexSqrt(double x, double y);
Complex64fc complexExp(double x, double y);
Complex64fc complexLog(double x, double y);
Complex64fc complexLog10(double x, double y);
// (a + ib)^(c + id)
Complex64fc complexPow(double a, double b, double c, double d);

Complex64fc complexSin(double x, double y);
Complex64fc complexCos(double x, double y);
Complex64fc complexTan(double x, double y);
Complex64fc complexSinh(double x, double y);
Complex64fc complexCosh(double x, double y);
Complex64fc complexTanh(double x, double y);

Complex64fc complexAsin(double x, double y);
Complex64fc complexAcos(double x, double y);
Complex64fc complexAtan(double x, double y);
Complex64fc complexAsinh(double x, double y);
Complex64fc complexAcosh(double x, double y);
Complex64fc complexAtanh(double x, double y);

}  // namespace qvx::complexfunc
