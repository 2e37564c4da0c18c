// z^w = e^(w ln z), with no special cases of its own. ln z and each step of the product are rounded to binary64, so the
// error grows with |w ln z|.
#include "complexfunc/kernels/parts.h"

namespace qvx::complexfunc {
namespace {

Extended80 roundedProduct(double first, double second) {
    return toExtended(rounded(toExtended(first) * toExtended(second)));
}

}  // namespace

Complex64fc complexPow(double a, double b, double c, double d) {
    const auto [logModulus, angle] = complexLog(a, b);
    return complexExp(rounded(roundedProduct(c, logModulus) - roundedProduct(d, angle)),
                      rounded(roundedProduct(c, angle) + roundedProduct(d, logModulus)));
}

}  // namespace qvx::complexfunc
