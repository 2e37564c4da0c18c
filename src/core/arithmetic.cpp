// Add, Sub, Mul and Sqr: a load, one operation and a store on the x87 unit, under the caller's precision and rounding.
// Real Abs and Conj.
#include "core/frame.h"

namespace qvx {
namespace {

template <class Operation, Real T>
struct Binary {
    using Guard = NoGuard;
    using Loop = EveryElement;

    static T elementPath(T a, T b) { return roundTo<T>(Operation::apply(toExtended(a), b)); }
};

struct Sum {
    static Extended80 apply(Extended80 a, Real auto b) { return addFromMemory(a, b); }
};
struct Difference {
    static Extended80 apply(Extended80 a, Real auto b) { return subtractFromMemory(a, b); }
};
struct Product {
    static Extended80 apply(Extended80 a, Real auto b) { return multiplyFromMemory(a, b); }
};

template <class Operation, class Complex>
struct PartByPart {
    using Guard = NoGuard;
    using Loop = EveryElement;
    using OnParts = Binary<Operation, decltype(Complex::re)>;

    static Complex elementPath(Complex a, Complex b) {
        return {OnParts::elementPath(a.re, b.re), OnParts::elementPath(a.im, b.im)};
    }
};

template <Real T>
struct Sqr {
    using Guard = NoGuard;
    using Loop = EveryElement;

    static T elementPath(T x) { return roundTo<T>(square(toExtended(x))); }
};

// |x| = x * (1 with the sign of x). Being a product, it makes a NaN quiet, leaves that NaN's sign alone, and flushes a
// subnormal if the caller's modes say so.
template <Real T>
struct Abs {
    using Guard = NoGuard;
    using Loop = EveryBlock<2 * Vec<T>::lanes>;

    static Vec<T> fastPath(Vec<T> x) { return x * (signOf(x) | T{1}); }
};

template <Real T>
struct Conj {
    using Guard = NoGuard;
    using Loop = EveryBlock<Vec<T>::lanes>;

    static ComplexLanes<Vec<T>> fastPath(ComplexLanes<Vec<T>> z) { return {z.re, -z.im}; }
};

}  // namespace
}  // namespace qvx

using namespace qvx;

Status QVX_CALL qvxsAdd_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Binary<Sum, float>>(first, second, destination, count);
}

Status QVX_CALL qvxsAdd_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Binary<Sum, double>>(first, second, destination, count);
}

Status QVX_CALL qvxsAdd_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<PartByPart<Sum, Complex32fc>>(first, second, destination, count);
}

Status QVX_CALL qvxsAdd_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<PartByPart<Sum, Complex64fc>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Binary<Difference, float>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Binary<Difference, double>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<PartByPart<Difference, Complex32fc>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<PartByPart<Difference, Complex64fc>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Binary<Product, float>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Binary<Product, double>>(first, second, destination, count);
}

Status QVX_CALL qvxsSqr_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Sqr<float>>(source, destination, count);
}

Status QVX_CALL qvxsSqr_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Sqr<double>>(source, destination, count);
}

Status QVX_CALL qvxsAbs_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Abs<float>>(source, destination, count);
}

Status QVX_CALL qvxsAbs_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Abs<double>>(source, destination, count);
}

Status QVX_CALL qvxsConj_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count) {
    return runKernel<Conj<float>>(source, destination, count);
}

Status QVX_CALL qvxsConj_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Conj<double>>(source, destination, count);
}
