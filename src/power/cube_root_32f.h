// What Cbrt, InvCbrt and Pow2o3 share in binary32.
//
// With |x| = m 2^(E - 127) and m in [1, 2), cbrt|x| = cbrt(m) * T[E mod 3] * scale, where T = {2^(2/3), 1, 2^(1/3)} and
// the scale is a power of two. A polynomial gives cbrt(m).
#pragma once

#include "core/frame.h"

namespace qvx::power {

// ---- A third of the exponent

// The factors T of all the lanes of a vector, so that one load fetches them. The residues of the lanes are the base-4
// digits of the slot's index, that of lane 0 the lowest.
template <Real T, int Slots>
consteval auto residueTable(std::array<T, 4> factors) {
    std::array<std::array<T, Vec<T>::lanes>, Slots> table{};
    for (int slot = 0; slot < Slots; ++slot) {
        for (int lane = 0; lane < Vec<T>::lanes; ++lane) table[slot][lane] = factors[slot >> 2 * lane & 3];
    }
    return table;
}

alignas(16) inline constexpr auto residueQuadTable = residueTable<float, 171>({0x3FCB2FF5_f32, 1, 0x3FA14518_f32});
alignas(16) inline constexpr auto residuePairTable = residueTable<double, 11>({1.5874010519681996, 1,
                                                                               1.2599210498948732});

struct ExponentThird {
    F32x4 scale;
    U32x4 residues;  // E mod 3, as each of the four base-4 digits of the low byte

    // T
    [[nodiscard]] F32x4 factor() const {
        const U32x4 digits = residues & U32x4::of([](int lane) { return 3u << 2 * lane; });
        const U32x4 pairs = digits | shuffle<2, 3, 0, 1>(digits, digits);
        return loadVector<float>(&residueQuadTable[(pairs | shuffle<1, 0, 3, 2>(pairs, pairs))[0]]);
    }

    // p(m) * T, computed in binary64 and rounded once.
    [[nodiscard]] F32x4 timesWidePolynomial(F32x4 m, const auto& p) const {
        const U32x4 digits = residues & U32x4::of([](int lane) { return 3u << 2 * (lane % 2); });
        const U32x4 slots = digits | shuffle<1, 0, 3, 2>(digits, digits);
        return narrow(horner(widenLow(m), p) * loadVector<double>(&residuePairTable[slots[0]]),
                      horner(widenHigh(m), p) * loadVector<double>(&residuePairTable[slots[2]]));
    }
};

// From exponent fields E in their usual place. The product is E/3 with eight fraction bits, which are 0x00, 0x55 or
// 0xAA. The offset carries the last two up, so the scale is 2^(ceil(E/3) - 43).
inline ExponentThird exponentThird32(U32x4 fields) {
    constexpr uint16_t twoThirds = 0xAAAB;
    constexpr uint32_t offset = 0x2A600000;
    const U32x4 third = multiplyHigh16(fields, twoThirds);
    return {fromBits(((third >> 1) + offset) & exponentMask<float>), third >> 16};
}

inline U32x4 exponentBits(F32x4 x) { return bitsOf(x) & exponentMask<float>; }

// ---- Special lanes

struct CubeRootKernel32 {
    using Guard = FpModeGuard<X87::Callers, Sse::Nearest>;
    using Loop = VectorFallback<8, OneLaneTail>;

    static Mask32x4 blockRangeTest(F32x4 x) { return isPositiveNormal(magnitude(x)); }
};

// The factors that the special classes put on the result for their stand-in.
struct SpecialFactors {
    float ofZero;
    float ofSubnormal;
    float ofInfinity;
};

// f(x) = f(standIn) * factor, where the formula for normal numbers gives a finite, positive f(standIn).
struct NormalisedLanes {
    F32x4 standIn;
    F32x4 factor;
};

inline NormalisedLanes normaliseLanes(F32x4 x, SpecialFactors factors) {
    const Mask32x4 finite = isFinite(x);
    const Mask32x4 small = magnitudeBelow(x, smallestNormal<float>);
    const F32x4 ofFinite = select(small, select(x == 0.0f, factors.ofZero, factors.ofSubnormal), 1.0f);
    return {.standIn = select(finite, magnitude(x), 1.0f) * select(small, 0x1p126f, 1.0f),
            .factor = select(isNaN(x), x, select(finite, ofFinite, factors.ofInfinity) | signOf(x))};
}

// ---- The cube root

// cbrt(x) = root * scale, the sign being the scale's.
struct ScaledCubeRoot {
    F32x4 root;
    F32x4 scale;

    [[nodiscard]] F32x4 value() const { return root * scale; }
};

struct CbrtA24 : CubeRootKernel32 {
    struct constantTable {
        static constexpr auto cbrtOfSignificand =
            polynomial(0.42592728750127323, 1.0557842801590385, -0.88955131846566771, 0.64501643558164856,
                       -0.32376145953797242, 0.10445491157034482, -0.019460930924306223, 0.0015908186224513525);
        static constexpr SpecialFactors special{.ofZero = 0, .ofSubnormal = 0x1p-42f, .ofInfinity = infinity<float>};
    };

    static ScaledCubeRoot ofMagnitude(F32x4 x) {
        const ExponentThird third = exponentThird32(exponentBits(x));
        return {third.timesWidePolynomial(significandOf(x), constantTable::cbrtOfSignificand), third.scale};
    }

    static F32x4 fastPath(F32x4 x) {
        const auto [root, scale] = ofMagnitude(x);
        return root * (scale | signOf(x));
    }

    static ScaledCubeRoot cbrtSpecialLanes32(F32x4 x) {
        const auto [standIn, factor] = normaliseLanes(x, constantTable::special);
        const auto [root, scale] = ofMagnitude(standIn);
        return {root, scale * factor};
    }

    static F32x4 specialPath(F32x4 x) { return cbrtSpecialLanes32(x).value(); }
};

// The lower classes stay in binary32, except in a block with a special lane: that is computed as in A24.
template <class Class>
struct CbrtInBinary32 : CubeRootKernel32 {
    static F32x4 fastPath(F32x4 x) {
        const ExponentThird third = exponentThird32(exponentBits(x));
        return (Class::cbrtOfSignificand(significandOf(x)) * third.factor()) * (third.scale | signOf(x));
    }

    static F32x4 specialPath(F32x4 x) { return CbrtA24::specialPath(x); }
};

struct CbrtA11 : CbrtInBinary32<CbrtA11> {
    struct constantTable {
        static constexpr auto cubic = polynomial(0x3F0D6308_f32, 0x3F168BB1_f32, 0xBE276FE8_f32, 0x3CBE124C_f32);
    };

    static F32x4 cbrtOfSignificand(F32x4 m) { return horner(m, constantTable::cubic); }
};

struct CbrtA21 : CbrtInBinary32<CbrtA21> {
    struct constantTable {
        static constexpr auto nearOne = polynomial(1.0f, 0x3EAAAA59_f32, 0xBDE368D2_f32, 0x3D79FAB0_f32, 0xBD1AF70E_f32,
                                                   0x3CADDCF2_f32, 0xBC0990E4_f32, 0x3AD27EA7_f32);
    };

    static F32x4 cbrtOfSignificand(F32x4 m) { return horner(m - 1.0f, constantTable::nearOne); }
};

}  // namespace qvx::power
