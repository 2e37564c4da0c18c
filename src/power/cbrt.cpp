// The cube root. Its kernels are in headers, because Pow2o3 is made of them too.
#include "power/cube_root_32f.h"
#include "power/cube_root_64f.h"

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsCbrt_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CbrtA11>(source, destination, count);
}

// A block with a special lane gives the same results here as in A11 and A24, since both lower
// classes hand it to CbrtA24.
Status QVX_CALL qvxsCbrt_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CbrtA21>(source, destination, count);
}

// For x = 16, E = 131 leaves residue 2, so the root is 2^(1/3) times a scale of 2, or 2.52.
Status QVX_CALL qvxsCbrt_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CbrtA24>(source, destination, count);
}

Status QVX_CALL qvxsCbrt_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CompactCbrt>(source, destination, count);
}

Status QVX_CALL qvxsCbrt_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<CompactCbrt>(source, destination, count);
}

// Unlike CompactCbrt, this kernel also adds the tail of the table's root.
Status QVX_CALL qvxsCbrt_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<PreciseCbrt>(source, destination, count);
}
