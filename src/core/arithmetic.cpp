// Add, Sub, Mul and Sqr: a load, one operation and a store on the x87 unit, under the caller's precision and rounding.
// Real Abs and Conj.
#include "core/frame.h"

namespace qvx {
namespace {

// The kernel's apply(parts...) on each real number of the arrays in turn: a complex element is just two of them.
template <Real T>
struct PartByPart {
    // The status goes unnamed because no element changes it; what happens to an element shows only
    // in its stored result.
    template <class Kernel>
    static void run(auto operands, Status& /*runningStatus*/) {
        // A complex array is seen as one run of reals here: the two parts of element n are at 2n
        // and 2n + 1.
        auto* const results = reinterpret_cast<InMemory<T>*>(operands.destination.elements);
        // Decided by the destination alone, so the sources must have the same kind of element.
        // Three complex elements give 3 * 2 = 6 turns of the loop, and a count of 0 gives none.
        constexpr int parts = Real<std::remove_pointer_t<decltype(operands.destination.elements)>> ? 1 : 2;
        const auto compute = [&](auto... sources) {
            // Each result is stored before the next operands are read. A destination equal to a
            // source therefore works, but one that starts a part later than its source would feed
            // results back in as operands.
            for (Index i = 0; i < operands.count * parts; ++i) {
                // The pack yields one argument per source array, all at the same index. The kernel
                // returns an Extended80, so the narrowing to T belongs to the store.
                results[i].store(Kernel::apply(reinterpret_cast<const InMemory<T>*>(sources.elements)[i]...));
            }
        };
        // Unpacks the tuple of sources, so that one loop serves Sqr with one array and Add with
        // two.
        std::apply(compute, operands.sources);
    }
};

// What the x87 kernels share; each adds only its apply. The guard must stay NoGuard, since one
// that set precision or rounding would change the last bits that callers get.
template <Real T>
struct OnX87 {
    using Guard = NoGuard;
    using Loop = PartByPart<T>;
};

template <Real T>
struct Add : OnX87<T> {
    static Extended80 apply(const InMemory<T>& a, const InMemory<T>& b) { return a.load() + b; }
};

// The order of the operands counts: the first array is the minuend.
template <Real T>
struct Sub : OnX87<T> {
    static Extended80 apply(const InMemory<T>& a, const InMemory<T>& b) { return a.load() - b; }
};

// For real elements only. Taken part by part, a complex product would lose its cross terms: (1 +
// 2i)(3 + 4i) would give 3 + 8i instead of -5 + 10i.
template <Real T>
struct Mul : OnX87<T> {
    static Extended80 apply(const InMemory<T>& a, const InMemory<T>& b) { return a.load() * b; }
};

// Real only, for the same reason as Mul.
template <Real T>
struct Sqr : OnX87<T> {
    static Extended80 apply(const InMemory<T>& x) { return square(x.load()); }
};

// |x| = x * (1 with the sign of x). Being a product, it makes a NaN quiet, leaves that NaN's sign alone, and flushes a
// subnormal if the caller's modes say so.
template <Real T>
struct Abs {
    using Guard = NoGuard;
    using Loop = EveryBlock<2 * Vec<T>::lanes>;

    // For x = -3 the sign bit joined to 1 gives -1, and -3 * -1 = 3. For -0 the factor is also -1,
    // and the product is +0.
    static Vec<T> fastPath(Vec<T> x) { return x * (signOf(x) | T{1}); }
};

template <Real T>
struct Conj {
    using Guard = NoGuard;
    using Loop = EveryBlock<Vec<T>::lanes>;

    // The real part passes through without arithmetic, unlike the operand of Abs.
    static ComplexLanes<Vec<T>> fastPath(ComplexLanes<Vec<T>> z) { return {z.re, -z.im}; }
};

}  // namespace
}  // namespace qvx

using namespace qvx;

Status QVX_CALL qvxsAdd_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Add<float>>(first, second, destination, count);
}

Status QVX_CALL qvxsAdd_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Add<double>>(first, second, destination, count);
}

// The kernel is the one for real arrays: the count is in complex elements, and PartByPart doubles
// it.
Status QVX_CALL qvxsAdd_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<Add<float>>(first, second, destination, count);
}

Status QVX_CALL qvxsAdd_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Add<double>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Sub<float>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Sub<double>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                 int count) {
    return runKernel<Sub<float>>(first, second, destination, count);
}

Status QVX_CALL qvxsSub_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                 int count) {
    return runKernel<Sub<double>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count) {
    return runKernel<Mul<float>>(first, second, destination, count);
}

Status QVX_CALL qvxsMul_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count) {
    return runKernel<Mul<double>>(first, second, destination, count);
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
