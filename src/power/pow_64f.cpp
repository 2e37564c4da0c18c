// x^y in binary64: 2^t with t = y log2 x.
//
// With x = 2^k m, a table gives r_j close to c / m, where c is about log2 e. Then, for the small L = m r_j - c,
//     log2 x = k + log2(c / r_j) + log2(1 + L / c) = k + log2(c / r_j) + L + L q(L),
// and thanks to c the leading term is L itself. From m = 3/2 on, a 1 is moved from the table to k, so that nothing
// cancels for an x just below 1. Then
//     2^t = 2^u * 2^(i/128) * 2^r,  with n = 128 u + i = round(128 t) and r = t - n / 128.
#include "power/tables/pow_64f.h"

#include "power/pow.h"

namespace qvx::power {
namespace {

struct constantTable {
    static constexpr double c = 0x3FF7154740000000_f64;
    static constexpr double shifter = 0x1.8p45;  // its last place is 1/128

    // q(L)
    static constexpr auto logSeries =
        polynomial(9.597935033233511e-08, -0.3465736568077919, 0.16015105075297303, -0.08325619496072671,
                   0.04616704187202374, -0.026667131649815552, 0.015843641906397053, -0.009609229674855484);
    // (2^r - 1) / r
    static constexpr auto expSeries = polynomial(0.6931471805599453, 0.2402265069591007, 0.055504108664821576,
                                                 0.009618129107628477, 0.0013333558146428443);

    // If the exponents of log2 x and y add up to more, t is far out of range, and n might not fit its word.
    static constexpr int largestExponentSum = 11;
    // Strictly between these values of n, 2^u is a normal number and the small terms of the result are too.
    static constexpr int32_t bottomSteps = -964 * 128;
    static constexpr int32_t topSteps = 1023 * 128;
};

// splitByMask, for a binary64 value that is held on the x87 unit.
HeadTail<Extended80> splitOnX87(Extended80 x, uint64_t mask) {
    const Extended80 head = toExtended(loadableHeadOf(roundTo<double>(x), mask));
    return {head, x - head};
}

// ---- The logarithm

// log2 x = whole + wholeTail + L + L q(L), where whole is k plus the head from the table, and both it and L are exact.
struct Reduction {
    F64x2 whole;
    F64x2 wholeTail;
    HeadTail<F64x2> l;
};

template <int IndexBits, const auto& reciprocals, const auto& logarithms>
struct LogTable {
    static Reduction reduce(F64x2 x, F64x2 /*y*/) {
        constexpr int dropped = 20 - IndexBits;
        constexpr uint32_t halfStep = 1 << (dropped - 1);
        const U32x2 j = ((highWord(x) & 0x000FFFFF) + halfStep) >> dropped;
        const F64x2 k = toReal(asSigned(highWord(x) - (highWord(0.75) - halfStep)) >> 20);
        const F64x2 reciprocal = gather(reciprocals, j);
        const auto [head, tail] = gather(logarithms, j);

        const F64x2 m = significandOf(x);
        const auto [mHead, mTail] = splitInHalf(m);
        const F64x2 product = m * reciprocal;
        return {k + head, tail, {product - constantTable::c, (mHead * reciprocal - product) + mTail * reciprocal}};
    }
};

using CoarseTable = LogTable<6, powRecipTable64fCoarse, powLogPairs64fCoarse>;
using FineTable = LogTable<10, powRecipTable64fFine, powLogPairs64fFine>;

// L q(L), up to the given degree.
template <int Degree>
F64x2 higherLogTerms(HeadTail<F64x2> parts) {
    constexpr auto q = termsOf<0, Degree>(constantTable::logSeries);
    const F64x2 l = parts.head + parts.tail;
    return l * horner(l, q);
}

template <class Value>
struct Logarithm {
    F64x2 rough;  // the first approximation, good for the size of t
    Value value;
};

// The logarithm and t are each one rounded number.
struct InOnePart {
    using Log = Logarithm<F64x2>;

    static Log logarithm(Reduction parts, F64x2 /*x*/, F64x2 /*y*/) {
        const F64x2 rough = (parts.whole + parts.wholeTail) + parts.l.head;
        return {rough, (rough + parts.l.tail) + higherLogTerms<4>(parts.l)};
    }

    static F64x2 product(F64x2 log, F64x2 y) { return log * y; }
    static HeadTail<Extended80> elementProduct(F64x2 log, double y) { return {toExtended(log[0]) * toExtended(y), 0}; }
};

// The logarithm and t are each carried as a head and a tail. The head of t is an exact product.
template <int LogDegree>
struct InTwoParts {
    using Log = Logarithm<HeadTail<F64x2>>;

    static Log logarithm(Reduction parts, F64x2 /*x*/, F64x2 /*y*/) {
        const HeadTail<F64x2> rough = fastTwoSum(parts.whole, parts.l.head);
        const HeadTail<F64x2> linear = fastTwoSum(rough.head, parts.l.tail);
        const F64x2 rest = ((rough.tail + linear.tail) + parts.wholeTail) + higherLogTerms<LogDegree>(parts.l);
        return {rough.head, fastTwoSum(linear.head, rest)};
    }

    static HeadTail<F64x2> product(HeadTail<F64x2> log, F64x2 y) {
        const auto [head, rest] = splitInHalf(log.head);
        const auto [yHead, yRest] = splitInHalf(y);
        return {yHead * head, ((rest * yRest + rest * yHead) + yRest * head) + log.tail * y};
    }

    static HeadTail<Extended80> elementProduct(HeadTail<F64x2> log, double y) {
        const auto [head, rest] = splitOnX87(toExtended(log.head[0]), halfWidthMask<double>);
        const auto [yHead, yRest] = splitOnX87(toExtended(y), halfWidthMask<double>);
        return {yHead * head, (yRest * head + rest * toExtended(y)) + toExtended(log.tail[0]) * toExtended(y)};
    }
};

// ---- The exponential: 2^(i/128) * 2^r, on vectors and on the x87 unit

template <int Degree>
struct ByHeadAlone {
    static constexpr int32_t lastBottomSteps = constantTable::bottomSteps;

    template <class V>
    static V exponential(V r, HeadTail<V> power) {
        constexpr auto series = termsOf<0, Degree>(constantTable::expSeries);
        return (horner(r, series) * r + 1.0) * power.head;
    }
};

// The small terms are summed first, so the result is rounded essentially once.
struct ByHeadAndTail {
    static constexpr int32_t lastBottomSteps = constantTable::bottomSteps + 127;

    template <class V>
    static V exponential(V r, HeadTail<V> power) {
        constexpr auto& p = constantTable::expSeries;
        const V fourthAndFifth = (p[4] * r + p[3]) * r * r * r * r * power.head;
        const V secondAndThird = (p[2] * r + p[1]) * r * r * power.head;
        return (((fourthAndFifth + power.tail) + secondAndThird) + p[0] * r * power.head) + power.head;
    }
};

// scale * 2^(i/128) * 2^r in every class, for results below about 2^-963. The scale is a power of two, with the sign.
Outcome<double> tinyPower(HeadTail<Extended80> r, HeadTail<Extended80> power, Extended80 scale) {
    const Extended80 slope = horner(r.head, constantTable::expSeries);
    const Extended80 p = r.head * slope;

    if (highWord(magnitude(roundTo<double>(power.head * scale))) <= highWord(smallestNormal<double>)) {
        // Five leading bits are scaled exactly, and the rest is rounded to the spacing of the subnormals.
        const auto [head, rest] = splitOnX87(power.head, 0xFFFF000000000000);
        const HeadTail<Extended80> small = splitOnX87(power.head * p + power.tail, highWordMask);
        return roundTo<double>(scale * head + toExtended(roundTo<double>(scale * ((rest + small.tail) + small.head))));
    }

    const auto [pHead, pRest] = splitOnX87(p, 0xFFFFFFFFFF000000);
    const Extended80 pTail = pRest + slope * r.tail;
    const auto [head, rest] = splitOnX87(power.head, highWordMask);
    const Extended80 small = power.tail + p * power.tail + rest * pTail + head * pTail + rest * pHead + head * pHead;
    return roundTo<double>((power.head + small) * scale);
}

// ---- The kernels

template <class Table, class Parts, class Exponential>
struct Pow {
    using Guard = PowGuard;
    using Loop = StagedLoop<4, RedoWholeBlock, ElementTail>;

    static Mask64x2 productIsModerate(F64x2 log, F64x2 y) {
        constexpr uint32_t field = highWord(infinity<double>);
        constexpr uint32_t largestSum = uint32_t{2 * exponentBias<double> + constantTable::largestExponentSum} << 20;
        return wordInRange((highWord(log) & field) + (highWord(y) & field), 0, largestSum + 1);
    }

    struct Steps {
        U64x2 n;
        F64x2 r;
    };

    static Steps inSteps(F64x2 t) {
        const auto n = roundByShifter(t, constantTable::shifter);
        return {n.bits, t - n.value};
    }
    static Steps inSteps(HeadTail<F64x2> t) {
        const auto [n, r] = inSteps(t.head);
        return {n, r + t.tail};
    }

    static Checked<Steps, 2> exponentOf(typename Parts::Log log, F64x2 x, F64x2 y) {
        const Steps t = inSteps(Parts::product(log.value, y));
        const Mask64x2 ordinary = wordInRange(lowWord(t.n), constantTable::bottomSteps + 1, constantTable::topSteps);
        return {t, (isFinite(y) & ~isZero(y)) & isPositiveNormal(x) & productIsModerate(log.rough, y) & ordinary};
    }

    static Checked<F64x2, 2> powerOf(Checked<Steps, 2> t, F64x2 /*x*/, F64x2 /*y*/) {
        const auto [n, r] = t.value;
        return {Exponential::exponential(r, gather(powExp2Pairs64f, n & 127)) * powerOfTwo(n >> 7), t.inRange};
    }

    using Stages = Pipeline<Table::reduce, Parts::logarithm, exponentOf, powerOf>;
    static Checked<F64x2, 2> fastPath(F64x2 x, F64x2 y) { return Stages::inTurn(x, y); }

    // log2 |x|, for a finite x that is not zero. The x87 unit reads a subnormal whatever the caller's SSE modes.
    static typename Parts::Log logOfMagnitude(double x, double y) {
        const bool scaled = isSubnormal(x);
        Reduction reduction =
            Table::reduce(scaled ? roundTo<double>(toExtended(magnitude(x)) * 0x1p52L) : magnitude(x), y);
        if (scaled) reduction.whole = reduction.whole - 52.0;
        return Parts::logarithm(reduction, x, y);
    }

    // From t on it works on the x87 unit, whose exponents are wide enough to leave overflow and underflow to the store.
    static Outcome<double> powElement(double x, double y) {
        if (isSpecialPower(x, y)) return powSpecialValues(x, y);
        const double zero = signOfPower(x, y);
        const double overflow = flipSign(infinity<double>, zero);
        const auto log = logOfMagnitude(x, y);
        if (!productIsModerate(log.rough, y)[0]) return signBit(log.rough[0]) == signBit(y) ? overflow : zero;

        const HeadTail<Extended80> t = Parts::elementProduct(log.value, y);
        const Extended80 shifted = t.head + constantTable::shifter;
        const auto n = static_cast<int32_t>(lowWord(roundTo<double>(shifted)));
        const int u = n >> 7;
        if (u > 1024) return overflow;
        if (u < -1075) return zero;

        const HeadTail<Extended80> r = fastTwoSum(t.head - (shifted - constantTable::shifter), t.tail);
        const HeadTail<Extended80> power{powExp2Pairs64f[n & 127].head, powExp2Pairs64f[n & 127].tail};
        // In two factors, since 2^u need not be a binary64.
        const Extended80 scale = toExtended(flipSign(powerOfTwo<double>(u / 2), zero)) * loadablePowerOfTwo(u - u / 2);
        if (n <= Exponential::lastBottomSteps) return tinyPower(r, power, scale);
        return roundTo<double>(Exponential::exponential(r.head, power) * scale);
    }

    static Outcome<double> elementPath(double x, double y) { return powElement(x, y); }
};

using PowA26 = Pow<CoarseTable, InOnePart, ByHeadAlone<2>>;
using PowA50 = Pow<CoarseTable, InTwoParts<8>, ByHeadAlone<5>>;
using PowA53 = Pow<FineTable, InTwoParts<7>, ByHeadAndTail>;

// The A53 method checks the exponent once, and leaves its block loop to an exponent that could pass. That of A26 lets
// each block fail.
template <class General, Shortcuts shortcuts>
struct Powx : General {
    using Loop = PowxLoop<double, shortcuts, typename General::Loop>;

    static bool takesEachElementAlone(double y) { return std::same_as<General, PowA53> && (isZero(y) || !isFinite(y)); }
};

}  // namespace
}  // namespace qvx::power

using namespace qvx;
using namespace qvx::power;

Status QVX_CALL qvxsPow_64f_A26(const Real64f* base, const Real64f* exponent, Real64f* destination, int count) {
    return runKernel<PowA26>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPow_64f_A50(const Real64f* base, const Real64f* exponent, Real64f* destination, int count) {
    return runKernel<PowA50>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPow_64f_A53(const Real64f* base, const Real64f* exponent, Real64f* destination, int count) {
    return runKernel<PowA53>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPowx_64f_A26(const Real64f* base, Real64f exponent, Real64f* destination, int count) {
    return runKernel<Powx<PowA26, Shortcuts::UpToFourth>>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPowx_64f_A50(const Real64f* base, Real64f exponent, Real64f* destination, int count) {
    return runKernel<Powx<PowA53, Shortcuts::UpToFourth>>(base, exponent, destination, count);
}

Status QVX_CALL qvxsPowx_64f_A53(const Real64f* base, Real64f exponent, Real64f* destination, int count) {
    return runKernel<Powx<PowA53, Shortcuts::SquareOnly>>(base, exponent, destination, count);
}
