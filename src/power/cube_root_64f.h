// What Cbrt, InvCbrt and Pow2o3 share in binary64.
//
// With |x| = m 2^residue 8^k, m in [1, 2), and c the midpoint of that one of 32 equal intervals which holds m,
//     cbrt|x| = 2^k * cbrt(2^residue c) * (1 + r)^(1/3), where r = (m - c) / c and |r| <= 1/65.
// A table gives the middle factor, and a polynomial the last.
#pragma once

#include "core/frame.h"
#include "core/staged_loop.h"
#include "power/tables/cbrt.h"

namespace qvx::power {

struct CubeRootReduction {
    F64x2 r;
    F64x2 head;  // of the table's root
    F64x2 tail;
    U64x2 k;
};

template <const auto& table>
CubeRootReduction cubeRootReduction64(F64x2 x) {
    constexpr int indexBits = 5;
    constexpr uint16_t oneThird = 4 * 0x1556;  // times 2^16, near enough for any exponent field
    constexpr uint64_t intervalMask = 0x000F800000000000;
    constexpr double firstMidpoint = 1 + 0x1p-6;

    const U64x2 fieldAndInterval = bitsOf(magnitude(x)) >> (fractionBits<double> - indexBits);
    const U64x2 third = multiplyHigh16(fieldAndInterval >> indexBits, oneThird);
    const auto [reciprocal, head, tail] = gather(table, fieldAndInterval - ((third + third + third) << indexBits));
    const F64x2 c = headOf(x, intervalMask) | firstMidpoint;
    return {(significandOf(x) - c) * reciprocal, head, tail, third - exponentBias<double> / 3};
}

// scale * (head + tail) * (1 + r * series(r)). The head is added last, so the result is rounded essentially once.
inline F64x2 preciseCubeRootProduct(const CubeRootReduction& reduced, F64x2 scale,
                                    const Polynomial<double, 7>& series) {
    const F64x2 head = reduced.head * scale;
    return (horner(reduced.r, series) * (head * reduced.r) + reduced.tail * scale) + head;
}

struct CubeRootKernel64 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = StagedLoop<2, RedoWholeBlock, OneLaneTail>;

    static constexpr double subnormalPrescale = 0x1p996;
    static constexpr double rootOfPrescale = 0x1p332;

    static Mask64x2 blockRangeTest(F64x2 x) { return isPositiveNormal(magnitude(x)); }

    // Compared as a number: under denormals-are-zero a subnormal cannot be scaled, and counts as a zero.
    static bool countsAsZero(double x) { return x == 0; }
};

// The class supplies its stages.
template <class Class>
struct Cbrt64 : CubeRootKernel64 {
    static F64x2 fastPath(F64x2 x) { return Class::Stages::inTurn(x); }

    static double elementPath(double x) {
        if (isNormal(x)) return onOneLane(Class::fastPath, x);
        if (!isFinite(x)) return quiet(x);
        if (countsAsZero(x)) return signOf(x);
        return onOneLane(Class::fastPath, x * subnormalPrescale) * (1 / rootOfPrescale);
    }
};

// A26 and A50, from the head of the table's root alone.
struct CompactCbrt : Cbrt64<CompactCbrt> {
    struct constantTable {
        // ((1 + r)^(1/3) - 1) / r
        static constexpr auto series =
            polynomial(0x3FD55555555555F1_f64, 0xBFBC71C71C71D347_f64, 0x3FAF9ADD36935873_f64, 0xBFA511E8C911A960_f64,
                       0x3F9EE8E4463C649D_f64, 0xBF980B1460624130_f64);
    };

    static F64x2 root(CubeRootReduction reduced, F64x2 x) {
        const auto [r, head, tail, k] = reduced;
        const F64x2 scaled = head * (powerOfTwo(k) | signOf(x));
        return horner(r, constantTable::series) * (scaled * r) + scaled;
    }

    using Stages = Pipeline<cubeRootReduction64<cbrtTable64f>, root>;
};

struct PreciseCbrt : Cbrt64<PreciseCbrt> {
    struct constantTable {
        // The binomial series of ((1 + r)^(1/3) - 1) / r
        static constexpr auto series = polynomial(1.0 / 3, -1.0 / 9, 5.0 / 81, -10.0 / 243, 22.0 / 729, -154.0 / 6561,
                                                  374.0 / 19683, -935.0 / 59049);
    };

    static F64x2 root(CubeRootReduction reduced, F64x2 x) {
        return preciseCubeRootProduct(reduced, powerOfTwo(reduced.k) | signOf(x), constantTable::series);
    }

    using Stages = Pipeline<cubeRootReduction64<cbrtTable64f>, root>;
};

}  // namespace qvx::power
