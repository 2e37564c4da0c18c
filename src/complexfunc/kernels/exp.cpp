// e^z = e^x (cos y + i sin y)
#include "complexfunc/kernels/exp.h"

namespace qvx::complexfunc {

[[gnu::flatten]] Complex64fc complexExp(double x, double y) { return complex_exp::kernel(x, y); }

}  // namespace qvx::complexfunc
