// sin x and cos x in binary32, each on its own.
//
//   sin x = (-1)^k sin r, with k = round(x / pi) and r = x - k pi
//   cos x = (-1)^k sin r, with k = round((x + pi/2) / pi) and r = x - (k - 1/2) pi
//
// An odd polynomial gives sin r on [-pi/2, pi/2]. A formula supplies restOf(x, multiple of pi) and sineOfRest(r, k).
#include "core/circle.h"
#include "core/staged_loop.h"
#include "trig/element_routines.h"

namespace qvx::trig {
namespace {

constexpr float oneOverPi = twoOverPi32f / 2;
constexpr float halfPi = std::numbers::pi_v<float> / 2;

// The multiple of pi to take off x, with the bits of k.
struct SineTurns {
    static ShiftedInteger<F32x4> of(F32x4 x) { return roundByShifter(x * oneOverPi, integerShifter<float>); }
    static Outcome<float> elementPath(float x) { return sinElement(x); }
};

struct CosineTurns {
    static ShiftedInteger<F32x4> of(F32x4 x) {
        const auto k = roundByShifter((x + halfPi) * oneOverPi, integerShifter<float>);
        return {k.value - 0.5f, k.bits};
    }
    static Outcome<float> elementPath(float x) { return cosElement(x); }
};

template <class Turns, class Formula, X87 x87PrecisionTarget = X87::Bits53>
struct HalfTurnKernel : Turns {
    using Guard = FpModeGuard<x87PrecisionTarget, Sse::Nearest>;
    using Loop = StagedLoop<8, RedoWholeBlock, OneLaneTail>;

    static Mask32x4 blockRangeTest(F32x4 x) { return magnitudeAtMost(x, Formula::constantTable::specialThreshold); }

    struct Reduction {
        U32x4 k;
        decltype(Formula::restOf({}, {})) r;
    };

    static Reduction reduce(F32x4 x) {
        const auto [multiple, k] = Turns::of(x);
        return {k, Formula::restOf(x, multiple)};
    }

    static F32x4 sine(Reduction reduction, F32x4 /*x*/) { return Formula::sineOfRest(reduction.r, reduction.k); }

    using Stages = Pipeline<reduce, sine>;
    static F32x4 fastPath(F32x4 x) { return Stages::inTurn(x); }
};

// sin r / r, in powers of r^2
constexpr auto sineSeriesA11 = polynomial(1.0f, 0xBE2AAAA6_f32, 0x3C08876A_f32, 0xB94FB7FF_f32);

struct SinFormulaA11 {
    struct constantTable {
        static constexpr float specialThreshold = 4000;
        static constexpr auto pi = sumOfParts(0x40490000_f32, 0x3A7DAA22_f32);
        static constexpr auto series = termsOf<1, 3>(sineSeriesA11);
    };

    static F32x4 restOf(F32x4 x, F32x4 multiple) { return subtractSteps(x, multiple, constantTable::pi); }

    static F32x4 sineOfRest(F32x4 r, U32x4 k) {
        const F32x4 signedR = negateIfOdd(k, r);
        const F32x4 u = square(r);
        return horner(u, constantTable::series) * (signedR * u) + signedR;
    }
};

struct CosFormulaA11 {
    struct constantTable {
        static constexpr float specialThreshold = 10000;
        static constexpr auto pi = halfPiInThree32f.scaledBy(2);
    };

    static F32x4 restOf(F32x4 x, F32x4 multiple) { return subtractSteps(x, multiple, constantTable::pi); }

    static F32x4 sineOfRest(F32x4 r, U32x4 k) { return horner(square(r), sineSeriesA11) * negateIfOdd(k, r); }
};

struct FormulaA21 {
    struct constantTable {
        static constexpr float specialThreshold = 10000;
        static constexpr auto pi = halfPiInFour32f.scaledBy(2);
        // (sin r - r) / r^3, in powers of r^2
        static constexpr auto series = polynomial(0xBE2AAAA5_f32, 0x3C088773_f32, 0xB94FBAF1_f32, 0x362F0519_f32);
    };

    static F32x4 restOf(F32x4 x, F32x4 multiple) { return subtractSteps(x, multiple, constantTable::pi); }

    static F32x4 sineOfRest(F32x4 r, U32x4 k) {
        const F32x4 signedR = negateIfOdd(k, r);
        const F32x4 u = square(r);
        return (horner(u, constantTable::series) * u) * signedR + signedR;
    }
};

// All in binary64, and rounded once.
struct FormulaA24 {
    struct constantTable {
        static constexpr float specialThreshold = 10000;
        static constexpr auto pi = halfPiInTwo64f.scaledBy(2);
        // sin r / r, in powers of r^2
        static constexpr auto series =
            polynomial(0x3FF000000089705F_f64, 0xBFC55554AE8BA1BD_f64, 0x3F8110EE64CD0933_f64, 0xBF29F75E2C166F94_f64,
                       0x3EC5E0A329A17541_f64);
    };

    static Halves<F64x2> restOf(F32x4 x, F32x4 multiple) {
        return onHalves([](F64x2 angle, F64x2 m) { return subtractSteps(angle, m, constantTable::pi); }, x, multiple);
    }

    static F64x2 wideSine(F64x2 r) { return horner(square(r), constantTable::series) * r; }

    static F32x4 sineOfRest(Halves<F64x2> r, U32x4 k) {
        return negateIfOdd(k, narrow(wideSine(r.low), wideSine(r.high)));
    }
};

using SinA11 = HalfTurnKernel<SineTurns, SinFormulaA11>;
using SinA21 = HalfTurnKernel<SineTurns, FormulaA21, X87::Bits64>;
using SinA24 = HalfTurnKernel<SineTurns, FormulaA24>;
using CosA11 = HalfTurnKernel<CosineTurns, CosFormulaA11>;
using CosA21 = HalfTurnKernel<CosineTurns, FormulaA21>;
using CosA24 = HalfTurnKernel<CosineTurns, FormulaA24>;

}  // namespace
}  // namespace qvx::trig

using namespace qvx;
using namespace qvx::trig;

Status QVX_CALL qvxsSin_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SinA11>(source, destination, count);
}

Status QVX_CALL qvxsSin_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SinA21>(source, destination, count);
}

Status QVX_CALL qvxsSin_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<SinA24>(source, destination, count);
}

Status QVX_CALL qvxsCos_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CosA11>(source, destination, count);
}

Status QVX_CALL qvxsCos_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CosA21>(source, destination, count);
}

Status QVX_CALL qvxsCos_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<CosA24>(source, destination, count);
}
