// e^x in binary64.
//
// e^x = 2^k * 2^(j/N) * e^r, with m = N k + j = round(N x / ln 2) and r = x - m ln 2 / N.
// A table gives 2^(j/N), and a polynomial gives q = e^r - 1.
#include "core/flush_proof_loop.h"
#include "core/frame.h"
#include "core/tables/exp.h"
#include "explog/exp_steps.h"
#include "explog/tables/exp.h"

namespace qvx::explog {
namespace {

struct Decomposition {
    F64x2 q;
    U64x2 j;
    U64x2 k;
};

// The class supplies its constantTable, reduce(x, m) for r, expm1(r) for q, and combine(q, j, scale) for the product.
template <class Class>
struct Exp {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = WholeBlockFallback<4, OneLaneTail>;

    static constexpr double fastLimit = 0x4086232B00000000_f64;      // 708.39600: below it, the result is normal
    static constexpr double zeroFrom = 0xC0874910D52D3052_f64;       // -745.13322 = ln 2^-1075
    static constexpr double overflowsFrom = 0x40862E42FEFA39F0_f64;  // 709.78271, just above ln of the largest binary64

    static Mask64x2 blockRangeTest(F64x2 x) { return magnitudeBelow(x, fastLimit); }

    static Decomposition decompose(F64x2 x) {
        using constants = typename Class::constantTable;
        const auto m = roundByShifter(x * constants::stepsPerUnit, integerShifter<double>);
        const F64x2 r = Class::reduce(x, m.value);
        return {
            .q = Class::expm1(r), .j = m.bits & ((1 << constants::indexBits) - 1), .k = m.bits >> constants::indexBits};
    }

    static F64x2 fastPath(F64x2 x) {
        const auto [q, j, k] = decompose(x);
        return Class::combine(q, j, powerOfTwo(k));
    }

    // The scale is applied last, in two steps where it is no normal number, so that a tiny result is rounded once.
    static Outcome<double> elementPath(double x) {
        using constants = typename Class::constantTable;
        if (isNaN(x)) return Class::nanResult(x);
        if (isInfinite(x)) return signBit(x) ? 0.0 : x;
        if (x <= zeroFrom) return {0.0, StatusResultUnderflow};
        if (x >= overflowsFrom) return {infinity<double>, StatusResultOverflow};

        const auto [q, j, k] = decompose(x);
        const F64x2 p = Class::combine(q, j, 1.0);
        if (x <= constants::underflowsFrom) return {(p * powerOfTwo(k + 1022) * 0x1p-1022)[0], StatusResultUnderflow};
        // Here k = 1024. e^x is finite, so the error of the formula must not carry it to infinity.
        if (x >= constants::topScaleFrom) return (min(p * 0x1p1023, largestFinite<double> / 2) * 2.0)[0];
        return (p * powerOfTwo(k))[0];
    }

    // Where a class has a flushProofRange, the element path is safe from the flushing modes.
    static constexpr auto& flushProofPath = elementPath;
};

// N = 128, with 2^(j/128) rounded to one binary64.
struct RoundedPowers {
    struct constantTable : ExpSteps128 {
        static constexpr double topScaleFrom = 0x40862E3D73697A31_f64;  // 709.78001, where k reaches 1024
    };

    // From x = -670 down, e^x < 2^-966 and q T can be subnormal, which the flushing modes would read as zero. The
    // element path scales p last, and its results are those of the fast path.
    static constexpr FlushProofRange<double> flushProofRange{smallestNormal<double>, 670.0};

    static F64x2 combine(F64x2 q, U64x2 j, F64x2 scale) {
        const F64x2 scaledPower = scale | fromBits(gather(expFractionTable64f, j));
        return scaledPower + q * scaledPower;
    }

    static double nanResult(double x) { return quiet(x); }
};

struct ExpA26 : Exp<ExpA26>, RoundedPowers {
    using Loop = FlushProofLoop<Exp::Loop>;

    struct constantTable : RoundedPowers::constantTable {
        static constexpr double wholeStep = std::numbers::ln2 / 128;
        static constexpr double underflowsFrom = 0xC086232BDD7ABCD3_f64;  // -708.39642 = ln 2^-1022
    };

    static F64x2 reduce(F64x2 x, F64x2 m) { return x - m * constantTable::wholeStep; }
    static F64x2 expm1(F64x2 r) { return (0.5 * r) * r + r; }
};

struct ExpA50 : Exp<ExpA50>, RoundedPowers {
    using Loop = FlushProofLoop<Exp::Loop>;

    struct constantTable : RoundedPowers::constantTable {
        static constexpr double underflowsFrom = 0xC086232BDD7ABCD1_f64;  // two steps above ln 2^-1022
    };

    static F64x2 reduce(F64x2 x, F64x2 m) { return subtractMultiple(x, m, constantTable::step); }
    static F64x2 expm1(F64x2 r) { return (horner(r, constantTable::series) * r) * r + r; }
};

// N = 64, with 2^(j/64) as head + tail. The head is added last, so the result is rounded essentially once.
struct ExpA53 : Exp<ExpA53> {
    struct constantTable : ExpSteps64 {
        static constexpr double topScaleFrom = 0x40862E37E7D8BA72_f64;  // 709.77730, where k reaches 1024
        static constexpr double underflowsFrom = ExpA50::constantTable::underflowsFrom;
    };

    static F64x2 reduce(F64x2 x, F64x2 m) { return subtractMultiple(x, m, constantTable::step); }
    static F64x2 expm1(F64x2 r) { return r + horner(r, constantTable::series) * square(r); }

    static F64x2 combine(F64x2 q, U64x2 j, F64x2 scale) {
        const auto [head, tail] = gather(expHeadTailTable64f, j);
        return (head + (tail + q * (head + tail))) * scale;
    }

    static double nanResult(double /*x*/) { return 0xFFFFFFFFFFFFFFFF_f64; }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsExp_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ExpA26>(source, destination, count);
}

Status QVX_CALL qvxsExp_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ExpA50>(source, destination, count);
}

Status QVX_CALL qvxsExp_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<ExpA53>(source, destination, count);
}
