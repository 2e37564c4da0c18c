// sin x and cos x in binary64, each on its own.
#include "trig/element_routines.h"
#include "trig/table_methods.h"

namespace qvx::trig {
namespace {

// Makes a kernel for the sine alone from a method that yields both results. Inheriting from Method
// brings in Guard, Loop and blockRangeTest unchanged, so the range test belongs to the same method
// as the reduction.
template <class Method>
struct Sin : Method {
    // The second stage gets x beside the reduction because sineAndCosine takes it, though the
    // methods used below leave it unread.
    static F64x2 sine(const typename Method::Reduction& reduction, F64x2 x) {
        return Method::sineAndCosine(reduction, x).sine;
    }

    using Stages = Pipeline<Method::reduce, sine>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }
    static Outcome<double> elementPath(double x) { return sinElement(x); }
};

// The cosine is a sine read a quarter turn further on in the table. For x = 0 and steps of pi/32,
// k is 0 and the row used is 16, the angle pi/2, whose sine is 1.
template <class Method>
struct Cos : Method {
    static F64x2 cosine(const typename Method::Reduction& reduction, F64x2 x) {
        return Method::sineAndCosine(reduction, x).cosine;
    }

    using Stages = Pipeline<Method::reduce, cosine>;
    static F64x2 fastPath(F64x2 x) { return Stages::inTurn(x); }
    static Outcome<double> elementPath(double x) { return cosElement(x); }
};

using MethodA26 = ByRoundedTable;
using MethodA50 = BySplitTable<PiOver32Grid, X87::Bits64>;
using MethodA53 = BySplitTable<PiOver64Grid, X87::Bits53>;

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsSin_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Sin<MethodA26>>(source, destination, count);
}

Status QVX_CALL qvxsSin_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Sin<MethodA50>>(source, destination, count);
}

// Steps of pi/64 leave a rest of at most about pi/128, half of what the steps of pi/32 in A50
// leave.
Status QVX_CALL qvxsSin_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Sin<MethodA53>>(source, destination, count);
}

// Shares its method with qvxsSin_64f_A26, so both reduce a given x alike.
Status QVX_CALL qvxsCos_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Cos<MethodA26>>(source, destination, count);
}

Status QVX_CALL qvxsCos_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Cos<MethodA50>>(source, destination, count);
}

Status QVX_CALL qvxsCos_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Cos<MethodA53>>(source, destination, count);
}
