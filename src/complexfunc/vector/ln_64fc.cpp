// ln z = ln(|z|^2) / 2 + i arg z in binary64. The three classes are one kernel.
//
// The real part is computed on the x87 unit, where |z|^2 can neither overflow nor underflow, and the argument in SSE.
// Neither waits for the other.
#include <cstring>

#include "complexfunc/tables/vector_ln.h"
#include "complexfunc/vector/element_paths.h"
#include "core/midpoint_log.h"
#include "core/staged_loop.h"

namespace qvx::complexfunc {
namespace {

struct LogModulus {
    struct constantTable {
        static constexpr double nearOneThreshold = 0x3F9EB851EB851EB8_f64;  // 0.03
        static constexpr double splitFactor = 0x1p33 + 1;

        // ln(1 + d) / (2 d)
        static constexpr auto nearOneSeries = extendedPolynomial(
            extendedFromBits(0x3FFE, 0x8000000000000000), extendedFromBits(0xBFFD, 0x800000000000000B),
            extendedFromBits(0x3FFC, 0xAAAAAAAAAAAAAAE8), extendedFromBits(0xBFFB, 0xFFFFFFFFFFF1A58D),
            extendedFromBits(0x3FFB, 0xCCCCCCCCCCB4815C), extendedFromBits(0xBFFB, 0xAAAAAAAC009C3CC1),
            extendedFromBits(0x3FFB, 0x92492494085FDDAC), extendedFromBits(0xBFFA, 0xFFFFE606A2CD66D4),
            extendedFromBits(0x3FFA, 0xE38E1BE9E1C9DBD0), extendedFromBits(0xBFFA, 0xCD3B43116CF81B90),
            extendedFromBits(0x3FFA, 0xBA9D04EE5DD2E211));
    };

    // ln s = e ln 2 - ln r + ln(1 + u), with s = 2^e * m, r close to 1/m, and u = m r - 1.
    // s is positive and normal, and its bits are already in memory.
    static Extended80 lnByTable(Extended80 s, ExtendedBits bits) {
        constexpr auto& p = MidpointLog::series;
        const Extended80 e = bits.signAndExponent - extendedBias;
        const auto j = static_cast<uint32_t>(bits.significand >> 55) & 255;
        const Extended80 r = midpointReciprocals[j];
        const auto m = veltkampSplit(x87Significand(s), constantTable::splitFactor);
        const Extended80 uHead = m.head * r - 1;  // both exact
        const Extended80 uTail = m.tail * r;
        const Extended80 u = uTail + uHead;
        const Extended80 u2 = square(u);
        const Extended80 rest = u2 * horner(u2, evenTerms(p)) + (horner(u2, oddTerms(p)) * u2) * roundTo<double>(u);

        const Extended80 head = e * MidpointLog::ln2.head + midpointLogs[j].head;
        const Extended80 tail = e * MidpointLog::ln2.tail + midpointLogs[j].tail;
        return ((uTail + rest) + tail) + (head + uHead);
    }

    // x^2 and its rounding error.
    static HeadTail<Extended80> exactSquare(Extended80 x) {
        const Extended80 rounded = square(x);
        const auto [head, tail] = veltkampSplit(x, constantTable::splitFactor);
        return {rounded, (((square(head) - rounded) + head * tail) + head * tail) + square(tail)};
    }

    // ln(1 + d) / 2, with d = |z|^2 - 1. The rounding errors can cancel nearly all of the rest, so the smallest of them
    // must come last: before it, nothing that matters is rounded.
    static Extended80 nearUnitCircle(double x, double y) {
        const bool xLarger = magnitudeBits(x) > magnitudeBits(y);
        const auto larger = exactSquare(toExtended(xLarger ? x : y));
        const auto smaller = exactSquare(toExtended(xLarger ? y : x));
        const auto sum = fastTwoSum(larger.head, smaller.head);
        const Extended80 d = ((sum.head - 1) + (larger.tail + sum.tail)) + smaller.tail;
        return seriesInHalves(d, constantTable::nearOneSeries);
    }

    // The sum is kept as a value and its bits are read in a later stage, when its store is long done.
    struct SquaredModulus {
        Extended80 value;
        bool nearOne;

        [[nodiscard]] ExtendedBits bits() const {
            ExtendedBits bits{};
            std::memcpy(&bits, &value, 10);
            return bits;
        }
    };

    static SquaredModulus squared(Complex64fc z) {
        const Extended80 s = square(toExtended(z.re)) + square(toExtended(z.im));
        return {s, magnitude(1 - s) < constantTable::nearOneThreshold};
    }

    static double of(const SquaredModulus& s, Complex64fc z) {
        return roundTo<double>(s.nearOne ? nearUnitCircle(z.re, z.im) : 0.5 * lnByTable(s.value, s.bits()));
    }
};

// With a = |x|, b = |y| and a node c of five bits close to b/a: atan(b/a) = atan c + atan((b - a c) / (a + b c)).
// Only the table path takes two elements at once. Elsewhere both lanes of a vector hold the one element.
struct Argument {
    struct constantTable {
        static constexpr double halfPi = std::numbers::pi / 2;
        static constexpr HeadTail<double> pi{std::numbers::pi, 0x3CA1A62633145C07_f64};

        // The exponent fields of 2^-120 and 2^120: between them, binary32 can estimate the reciprocal.
        static constexpr int firstPlainField = 903;
        static constexpr int lastPlainField = 1143;
        static constexpr int subnormalShift = 55;
        static constexpr int extremeGap = 64;  // parts further apart, in binades, need no arc tangent

        static constexpr uint64_t nodeMask = 0x7FFF000000000000;
        static constexpr uint64_t halfNodeStep = 0x0000800000000000;
        static constexpr double firstNode = 0x1p-5;
        static constexpr double lastNode = 32;
        static constexpr uint64_t nodeFactorMask = 0xFFFFFFFFFFFF0000;  // such a head times a node is exact

        // (atan v - v) / v^3 is their product, in v^2.
        static constexpr auto linearFactor = polynomial(0xBFC4BEB38C93153F_f64, 0x3FBC638F779524C9_f64);
        static constexpr auto quadraticFactor = polynomial(0x4000742DA8A97A2D_f64, 0x3FC62D29E534FA10_f64, 1.0);
    };

    // arg z = offset +- atan(b/a)
    struct Quadrant {
        F64x2 sign;
        HeadTail<F64x2> offset;

        Quadrant(F64x2 x, F64x2 y)
            : sign(x ^ y),
              offset{flipSign(constantTable::pi.head, y) & signBit(x),
                     flipSign(constantTable::pi.tail, y) & signBit(x)} {}
    };

    // atan v - v
    static F64x2 atanRest(F64x2 v) {
        constexpr auto& q = constantTable::quadraticFactor;
        const F64x2 v2 = square(v);
        return (horner(v2, constantTable::linearFactor) * (v * v2)) * ((v2 + q[1]) * v2 + q[0]);
    }

    static F64x2 nearestNode(F64x2 a, F64x2 b) {
        constexpr uint32_t rebias = uint32_t{exponentBias<double> - exponentBias<float>} << fractionBits<float>;
        const U32x2 truncated = lowWord(bitsOf(a) >> (fractionBits<double> - fractionBits<float>)) - rebias;
        const F64x2 slope = b * widenLow(reciprocalEstimate(fromBits(join(truncated, truncated))));
        return fromBits((bitsOf(slope) + constantTable::halfNodeStep) & constantTable::nodeMask);
    }

    // b - a c
    static F64x2 residual(F64x2 a, F64x2 b, F64x2 c) {
        const auto [head, tail] = splitByMask(a, constantTable::nodeFactorMask);
        return (b - head * c) - tail * c;
    }

    struct Quotient {
        F64x2 numerator;
        F64x2 denominator;
    };

    // Beyond the last node comes the row of pi/2, where the quotient is -a/b.
    static Quotient nodeQuotient(F64x2 a, F64x2 b, F64x2 node) {
        const Mask64x2 steep = node > constantTable::lastNode;
        const F64x2 c = min(node, constantTable::lastNode);
        return {residual(a, unless(steep, b), c), b * c + unless(steep, a)};
    }

    static F64x2 tablePath(F64x2 a, F64x2 b, F64x2 node, const Quadrant& quadrant) {
        const Mask64x2 steep = node > constantTable::lastNode;
        const F64x2 c = min(node, constantTable::lastNode);
        const U32x2 row = ((highWord(c) - highWord(constantTable::firstNode)) >> 16) + (U32x2(1) & steep);
        const HeadTail<F64x2> atanNode = gather(atanNodeTable, row);
        const auto [numerator, denominator] = nodeQuotient(a, b, node);
        const F64x2 v = flipSign(numerator / denominator, quadrant.sign);

        const F64x2 head = flipSign(atanNode.head, quadrant.sign) + quadrant.offset.head;
        const F64x2 tail = flipSign(atanNode.tail, quadrant.sign) + quadrant.offset.tail;
        const auto sum = fastTwoSum(head, v);
        return sum.head + (atanRest(v) + (sum.tail + tail));
    }

    // Below the first node the series takes b/a itself, whose leading term is c + (b - a c) / a.
    static F64x2 smallPath(F64x2 a, F64x2 b, F64x2 c, const Quadrant& quadrant, bool left) {
        const F64x2 reciprocal = 1.0 / a;
        const F64x2 rest = atanRest(flipSign(b, quadrant.sign) * reciprocal);
        const F64x2 head = flipSign(c, quadrant.sign);
        const F64x2 tail = flipSign(residual(a, b, c), quadrant.sign) * reciprocal;
        if (left) return (rest + ((quadrant.offset.tail + tail) + head)) + quadrant.offset.head;
        return (rest + tail) + head;
    }

    // One part is negligible beside the other.
    static double extremePath(Complex64fc z) {
        if (exponentField(z.im) > exponentField(z.re)) return copySign(constantTable::halfPi, z.im);
        if (signBit(z.re)) return copySign(constantTable::pi.head, z.im);
        const double slope = z.im / z.re;
        if (isSubnormal(slope)) keepFlagsOf(underflowedProduct<double>());
        return slope;
    }

    // (x, y) is z times a power of two.
    static double byNode(F64x2 x, F64x2 y, Complex64fc z) {
        const F64x2 a = magnitude(x);
        const F64x2 b = magnitude(y);
        const F64x2 c = nearestNode(a, b);
        const int binade = static_cast<int>(highWord(c)[0] >> 20) - exponentBias<double>;
        if (binade < -constantTable::extremeGap || binade > constantTable::extremeGap) {
            // The terms of the quotient are formed before the path is chosen: here only their flags are wanted.
            const Quotient quotient = nodeQuotient(a, b, c);
            keepFlagsOf(quotient.numerator[0]);
            keepFlagsOf(quotient.denominator[0]);
            return extremePath(z);
        }
        if (c[0] < constantTable::firstNode) return smallPath(a, b, c, {x, y}, signBit(z.re))[0];
        return tablePath(a, b, c, {x, y})[0];
    }

    // part = significand * 2^exponent. The significand keeps the sign, and is a zero for what SSE takes as one.
    struct Normalised {
        double significand;
        int exponent;
    };

    static Normalised normalise(double part) {
        const bool tiny = exponentField(part) == 0;
        const double scaled = tiny ? opaque(part) * powerOfTwo<double>(constantTable::subnormalShift) : part;
        if (isZero(scaled)) return {scaled, 0};
        return {copySign(significandOf(F64x2(scaled))[0], scaled),
                exponentField(scaled) - exponentBias<double> - (tiny ? constantTable::subnormalShift : 0)};
    }

    // Returned as a vector: a binary64 returned on i686 passes through the x87 unit, whose load of a subnormal raises
    // the denormal flag.
    [[gnu::noinline]] static F64x2 rescaled(Complex64fc z) {
        const Normalised y = normalise(z.im);
        if (isZero(y.significand)) {
            return {signBit(z.re) ? copySign(constantTable::pi.head, z.im) : y.significand};
        }
        const Normalised x = normalise(z.re);
        if (isZero(x.significand)) return {copySign(constantTable::halfPi, z.im)};

        const int gap = y.exponent - x.exponent;
        if (gap < -constantTable::extremeGap || gap > constantTable::extremeGap) return {extremePath(z)};
        return {byNode(x.significand, y.significand * powerOfTwo<double>(gap), z)};
    }

    static bool isPlain(double part) {
        const int field = exponentField(part);
        return field >= constantTable::firstPlainField && field <= constantTable::lastPlainField;
    }

    static double of(Complex64fc z) { return isPlain(z.re) && isPlain(z.im) ? byNode(z.re, z.im, z) : rescaled(z)[0]; }

    static Mask64x2 isPlain(F64x2 part) {
        return wordInRange(highWord(magnitude(part)), constantTable::firstPlainField << 20,
                           (constantTable::lastPlainField + 1) << 20);
    }

    // Two elements whose parts are plain.
    static F64x2 ofPair(ComplexLanes<F64x2> z) {
        constexpr uint32_t extremeNode = highWord(powerOfTwo<double>(constantTable::extremeGap + 1));
        const F64x2 a = magnitude(z.re);
        const F64x2 b = magnitude(z.im);
        const F64x2 c = nearestNode(a, b);
        if (all(wordInRange(highWord(c), highWord(constantTable::firstNode), extremeNode))) {
            return tablePath(a, b, c, {z.re, z.im});
        }
        return F64x2::of([&](int lane) { return byNode(z.re[lane], z.im[lane], z[lane]); });
    }
};

struct Ln64fc {
    using Guard = ExtendedPrecisionGuard;
    using Loop = StagedLoop<2, RedoWholeBlock, ElementTail>;

    static Mask64x2 blockRangeTest(ComplexLanes<F64x2> z) { return Argument::isPlain(z.re) & Argument::isPlain(z.im); }

    struct HalfDone {
        F64x2 argument;
        LogModulus::SquaredModulus squared[2];
    };

    static HalfDone squareModuli(F64x2 argument, ComplexLanes<F64x2> z) {
        return {argument, {LogModulus::squared(z[0]), LogModulus::squared(z[1])}};
    }

    static ComplexLanes<F64x2> takeLogarithms(const HalfDone& soFar, ComplexLanes<F64x2> z) {
        return {F64x2::of([&](int lane) { return LogModulus::of(soFar.squared[lane], z[lane]); }), soFar.argument};
    }

    using Stages = Pipeline<Argument::ofPair, squareModuli, takeLogarithms>;

    static Complex64fc elementPath(Complex64fc z) {
        if (!isFinite(z.re) || !isFinite(z.im) || (isZero(z.re) && isZero(z.im))) {
            const auto [x, y] = copyThroughX87(z);
            return complexLog(x, y);
        }
        return {LogModulus::of(LogModulus::squared(z), z), Argument::of(z)};
    }
};

}  // namespace
}  // namespace qvx::complexfunc

using namespace qvx;
using namespace qvx::complexfunc;

Status QVX_CALL qvxsLn_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Ln64fc>(source, destination, count);
}

Status QVX_CALL qvxsLn_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Ln64fc>(source, destination, count);
}

Status QVX_CALL qvxsLn_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count) {
    return runKernel<Ln64fc>(source, destination, count);
}
