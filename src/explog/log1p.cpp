// ln(1 + x).
//
// ln(1 + x) = e ln 2 - ln R + ln(1 + t), with 1 + x = 2^e * f, a short R near 1/f from a table, and t = f R - 1.
// The rounded sum 1 + x only chooses e and R: t is formed from x itself, so that nothing of x is lost.
// The formulas take V = F64x2 in the fast path, and V = Extended80 in the element path.

#include "core/midpoint_log.h"
#include "explog/near_zero.h"

namespace qvx::explog {
namespace {

struct constantTable {
    static constexpr int indexPlace = fractionBits<double> - 8;
    static constexpr uint32_t indexMask = 255;
    static constexpr double shifter = 0x1p32;
    static constexpr double shifterPlusOne = 0x41F0000000100000_f64;

    static constexpr double fastFrom = 2.0;
    static constexpr double hugeFrom = 0x1p55;
    static constexpr double tableFrom = 0x3FB2400000000000_f64;  // 0.071289063
    static constexpr double degree14From = 0x1p-6;
    static constexpr double degree10From = 0x1p-13;

    // (ln(1 + x) - x) / x^2
    static constexpr auto degree5Series =
        polynomial(-0.5, 0x3FD5555555555555_f64, 0xBFD0000003555556_f64, 0x3FC99999A199B4B4_f64);
    // (ln(1 + x) - x + x^2 / 2) / x^3
    static constexpr auto degree10Series =
        polynomial(0x3FD5555555555555_f64, 0xBFCFFFFFFFFFFFFC_f64, 0x3FC99999999A2B21_f64, 0xBFC5555555566AD6_f64,
                   0x3FC2492478D1D116_f64, 0xBFBFFFFFB94B8A57_f64, 0x3FBC756A566CE20D_f64, 0xBFB99D9A03A0403E_f64);
    // The same, less the head of its constant term 1/3.
    static constexpr double thirdHead = 0x3FD5555500000000_f64;
    static constexpr auto degree14Series =
        polynomial(0x3E75555555453A31_f64, 0xBFCFFFFFFFFFFFFE_f64, 0x3FC9999999999FC9_f64, 0xBFC55555555565F1_f64,
                   0x3FC24924922CA0F5_f64, 0xBFBFFFFFFF91931E_f64, 0x3FBC71C7998FE202_f64, 0xBFB9999A57DF52CC_f64,
                   0x3FB74544A220006F_f64, 0xBFB554A46FBCEC87_f64, 0x3FB3FFB2AC7A39A4_f64, 0xBFB29D524F0060E0_f64);
};

// t = (1 + x) s - 1, for s = 2^-e * R. Both products are exact, and the head of t is short enough to join the other
// heads exactly.
template <class V>
HeadTail<V> reducedArgument(HeadTail<V> x, V s) {
    const V a = x.head * s + (s - 1.0);
    const V b = x.tail * s;
    const V head = splitByShifter<V>(a + b, constantTable::shifter).head;
    return {head, b + (a - head)};
}

// e ln 2 - ln R + t + higherTerms
template <class V>
V sumOfTerms(V e, const auto& minusLnR, HeadTail<V> t, V higherTerms) {
    const V tails = (t.tail + higherTerms) + (minusLnR.tail + e * MidpointLog::ln2.tail);
    const V heads = t.head + (minusLnR.head + e * MidpointLog::ln2.head);
    return heads + tails;
}

F64x2 log1pOfPair(F64x2 x) {
    constexpr auto& p = MidpointLog::series;
    const U64x2 sum = bitsOf(1.0 + x);
    const U64x2 field = sum >> fractionBits<double>;
    const U64x2 e = field - exponentBias<double>;
    const U64x2 i = (sum >> constantTable::indexPlace) & constantTable::indexMask;
    const F64x2 s = powerOfTwo(-e) * gather(midpointReciprocals, i);
    const auto parts = reducedArgument(splitByMask(x, highWordMask), s);

    const F64x2 t = parts.head + parts.tail;
    const F64x2 z = square(t);
    const F64x2 higherTerms = horner(z, evenTerms(p)) * z + (horner(z, oddTerms(p)) * t) * z;
    return sumOfTerms(toReal(asSigned(lowWord(e))), gather(midpointLogs, i), parts, higherTerms);
}

// ---- One element, on the x87 unit

HeadTail<Extended80> splitAtHighWord(double x) {
    const Extended80 head = toExtended(loadableHeadOf(x, highWordMask));
    return {head, toExtended(x) - head};
}

// x rounded to 21 bits.
Extended80 leadingBits(Extended80 x) { return constantTable::shifterPlusOne * x - constantTable::shifter * x; }

struct TablePlace {
    int e;
    uint32_t i;
};

TablePlace tablePlaceOf(double sum) {
    return {.e = exponentField(sum) - exponentBias<double>,
            .i = static_cast<uint32_t>(bitsOf(sum) >> constantTable::indexPlace) & constantTable::indexMask};
}

Extended80 finishByTable(TablePlace place, HeadTail<Extended80> parts) {
    const Extended80 t = parts.head + parts.tail;
    const Extended80 higherTerms = hornerInHalves(t, MidpointLog::series) * square(t);
    return sumOfTerms<Extended80>(place.e, midpointLogs[place.i], parts, higherTerms);
}

Extended80 log1pByTable(double x) {
    const TablePlace place = tablePlaceOf(roundTo<double>(1.0 + toExtended(x)));
    const Extended80 s = toExtended(loadablePowerOfTwo(-place.e)) * midpointReciprocals[place.i];
    return finishByTable(place, reducedArgument(splitAtHighWord(x), s));
}

// The 1 no longer counts, so f is the significand of x.
Extended80 log1pOfHuge(double x) {
    const TablePlace place = tablePlaceOf(x);
    const auto f = splitAtHighWord(significandOf(F64x2(x))[0]);
    const Extended80 reciprocal = midpointReciprocals[place.i];
    return finishByTable(place, {f.head * reciprocal - 1.0, f.tail * reciprocal});
}

// x + x^2 * K, with K = -1/2 + x/3 - ...  The heads of x^2 and K have an exact product.
Extended80 log1pOfDegree14(Extended80 x) {
    const Extended80 z = square(x);
    const Extended80 xHead = leadingBits(x);
    const Extended80 xTail = x - xHead;

    const Extended80 kSmall = constantTable::thirdHead * xTail + seriesInHalves(x, constantTable::degree14Series);
    const Extended80 kLarge = constantTable::thirdHead * xHead - 0.5;
    const Extended80 kHead = leadingBits(kLarge + kSmall);
    const Extended80 kTail = (kLarge - kHead) + kSmall;

    const Extended80 zSmall = (x + xHead) * xTail;
    const Extended80 zHead = leadingBits(zSmall + square(xHead));
    const Extended80 zTail = zSmall + (square(xHead) - zHead);

    return (xHead + kHead * zHead) + (xTail + (z * kTail + kHead * zTail));
}

// x - x^2 / 2 + x^3 * series(x), the first two terms each as head and tail.
Extended80 log1pOfDegree10(double argument) {
    const Extended80 x = toExtended(argument);
    const Extended80 higherTerms = square(x) * seriesInHalves(x, constantTable::degree10Series);

    const auto [xHead, xTail] = splitAtHighWord(argument);
    const auto [zHead, zRest] = splitAtHighWord(roundTo<double>(square(xHead)));
    const Extended80 zTail = zRest + (x + xHead) * xTail;
    return (xHead - 0.5 * zHead) + ((xTail + higherTerms) - 0.5 * zTail);
}

Extended80 log1pOfDegree5(Extended80 x) { return x + x * seriesInHalves(x, constantTable::degree5Series); }

Outcome<Extended80> scalarLog1p(double x) {
    if (highWord(x) >= highWord(-1.0) && !isNaN(x)) {
        if (bitsOf(x) == bitsOf(-1.0)) return {divideFromMemory(-1.0L, 0.0), StatusPole};
        return {multiplyFromMemory(infinity<double>, 0.0), StatusOutOfDomain};
    }
    if (!isFinite(x)) return toExtended(x);
    if (magnitudeReaches(x, constantTable::hugeFrom)) return log1pOfHuge(x);
    if (magnitudeReaches(x, constantTable::tableFrom)) return log1pByTable(x);
    if (magnitudeReaches(x, constantTable::degree14From)) return log1pOfDegree14(toExtended(x));
    if (magnitudeReaches(x, constantTable::degree10From)) return log1pOfDegree10(x);
    if (magnitudeReaches(x, linearBelow)) return log1pOfDegree5(toExtended(x));
    return linearResult(x);
}

// ---- The kernels: one for each precision

template <Real T>
struct Log1p : NearZeroKernel<T> {
    static auto blockRangeTest(Vec<T> x) {
        constexpr T first = constantTable::fastFrom;
        constexpr T end = constantTable::hugeFrom;
        return wordInRange(leadingWord(x), leadingWord(first), leadingWord(end));
    }

    static Vec<T> fastPath(Vec<T> x) {
        if constexpr (std::same_as<T, float>) {
            return inDouble(log1pOfPair, x);
        } else {
            return log1pOfPair(x);
        }
    }

    static Outcome<T> elementPath(T x) {
        const auto [y, warning] = scalarLog1p(widenedArgument(x));
        return {roundTo<T>(y), warning};
    }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsLog1p_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Log1p<float>>(source, destination, count);
}

Status QVX_CALL qvxsLog1p_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Log1p<float>>(source, destination, count);
}

Status QVX_CALL qvxsLog1p_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Log1p<float>>(source, destination, count);
}

Status QVX_CALL qvxsLog1p_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Log1p<double>>(source, destination, count);
}

Status QVX_CALL qvxsLog1p_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Log1p<double>>(source, destination, count);
}

Status QVX_CALL qvxsLog1p_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Log1p<double>>(source, destination, count);
}
