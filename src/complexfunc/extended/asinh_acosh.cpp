// asinh a = ln(a + sqrt(a^2 + 1)) and acosh a = ln(a + sqrt(a^2 - 1)), and a series for each where it is near zero.
#include "complexfunc/extended/extended.h"
#include "complexfunc/extended/log_table_core.h"

namespace qvx::complexfunc {
namespace {

// Computes asinh and acosh by a method chosen from the size of the argument. From 1/2 for asinh
// and 1.25 for acosh, both go through byLogarithm, which takes the logarithm of a + sqrt(a^2 + c);
// Asinh and Acosh supply that shared path with c, a threshold, a logarithm table and a plain
// radicand. Closer to the zero of each function a series takes over, because there the logarithm's
// argument nears 1. The range tests depend on their order, since later branches assume that NaNs,
// infinities and arguments outside the domain are gone.
struct constantTable {
    // asinh x = x (1 + s(x^2))
    static constexpr LongSeries<19> asinhBelowHalf{
        .firstHead = extendedFromBits(0xBFFC, 0xAAA0000000000000),
        .secondHead = extendedFromBits(0x3FFB, 0x99A0000000000000),
        .rest = extendedPolynomial(
            extendedFromBits(0xBFF0, 0xAAAAAAAAAAAAA4F4), extendedFromBits(0xBFEE, 0xCCCCCCCCCCDA1199),
            extendedFromBits(0xBFFA, 0xB6DB6DB6DB6D7CDF), extendedFromBits(0x3FF9, 0xF8E38E38E37A660C),
            extendedFromBits(0xBFF9, 0xB745D1745AB65679), extendedFromBits(0x3FF9, 0x8E276275F0D8B153),
            extendedFromBits(0xBFF8, 0xE4CCCCC53B2B6DAD), extendedFromBits(0x3FF8, 0xBD43C3590B394CC2),
            extendedFromBits(0xBFF8, 0x9FEF23ADFCD5B9B2), extendedFromBits(0x3FF8, 0x89777282FB20A5DC),
            extendedFromBits(0xBFF7, 0xEF9B4CAC46A5D68C), extendedFromBits(0x3FF7, 0xD332BF3BF70C20A7),
            extendedFromBits(0xBFF7, 0xBBC27127575F33F5), extendedFromBits(0x3FF7, 0xA776D37FA072B97F),
            extendedFromBits(0xBFF7, 0x93D963226E9D4700), extendedFromBits(0x3FF6, 0xFA949A9EE7D10B83),
            extendedFromBits(0xBFF6, 0xC050EAC5B7611B9F), extendedFromBits(0x3FF5, 0xF35A46E95BC481A0),
            extendedFromBits(0xBFF4, 0xDA3C78A1EE10AEEB), extendedFromBits(0x3FF2, 0xC9FD6FAFCA065956))};
    // One, two or four terms of (asinh x - x) / x^3 in powers of x^2. Below 2^-18 the first term
    // left out, 3/40 x^4 relative to x, is under 2^-75.
    static constexpr ShortSeries smallAsinh{
        .oneTerm = extendedFromBits(0xBFFC, 0xAAAAAAAAA4E81B4F),
        .twoTerms = extendedPolynomial(extendedFromBits(0xBFFC, 0xAAAAAAAAAAAA81F4),
                                       extendedFromBits(0x3FFB, 0x999998F9999A2624)),
        .fourTerms = extendedPolynomial(
            extendedFromBits(0xBFFC, 0xAAAAAAAAAAAAAAA2), extendedFromBits(0x3FFB, 0x9999999999873740),
            extendedFromBits(0xBFFA, 0xB6DB6DA49D1129BE), extendedFromBits(0x3FF9, 0xF8DB343A637318E8)),
        .twoTermsFromBinade = -18,
        .fourTermsFromBinade = -12};

    // acosh(1 + t) = sqrt(2t) (1 + s(t)), for t below 2^-9 and below 1/4
    static constexpr auto acoshVeryNearOne =
        extendedPolynomial(extendedFromBits(0xBFFB, 0xAAAAAAAAAAAAAAAB), extendedFromBits(0x3FF9, 0x99999999999991FC),
                           extendedFromBits(0xBFF7, 0xB6DB6DB6DAA3489A), extendedFromBits(0x3FF5, 0xF8E38E2CE9BD3DC5),
                           extendedFromBits(0xBFF4, 0xB7459D8AB016D1DF), extendedFromBits(0x3FF3, 0x8DAF81641FDBBD0C));
    // The two heads are short, and the first two numbers of rest hold what they lack of the
    // leading coefficients, so a head and its remainder must change together.
    static constexpr LongSeries<13> acoshNearOne{
        .firstHead = extendedFromBits(0xBFFB, 0xAAB0000000000000),
        .secondHead = extendedFromBits(0x3FF9, 0x99A0000000000000),
        .rest = extendedPolynomial(
            extendedFromBits(0x3FEE, 0xAAAAAAAAAAAABBE2), extendedFromBits(0xBFEC, 0xCCCCCCCCCCEE51BB),
            extendedFromBits(0xBFF7, 0xB6DB6DB6DB6C967F), extendedFromBits(0x3FF5, 0xF8E38E38E2CCB7CA),
            extendedFromBits(0xBFF4, 0xB745D17431B06DD9), extendedFromBits(0x3FF3, 0x8E27626F5B60166A),
            extendedFromBits(0xBFF1, 0xE4CCCB455FF1265E), extendedFromBits(0x3FF0, 0xBD43A3967B917D2D),
            extendedFromBits(0xBFEF, 0x9FED354B60B23F86), extendedFromBits(0x3FEE, 0x896152B0B2798ECD),
            extendedFromBits(0xBFEC, 0xEE295C159CA77461), extendedFromBits(0x3FEB, 0xCA8F37D942DDC7F5),
            extendedFromBits(0xBFEA, 0x982DD8FF30AF193D), extendedFromBits(0x3FE8, 0x91554E2C4D5A887B))};
};

// The two functions as ln(a + sqrt(a^2 + c)).
struct Asinh {
    static constexpr double c = 1;
    // From 2^38 up ln(2a) is close enough: the next term, 1 / (4 a^2), is at most 2^-78, while the
    // result is above 27.
    static constexpr int doubledFromBinade = 38;
    // With the parts of this table the leading bits of the logarithm are rounded twice, which costs up to 0.9 ulp.
    static constexpr const LogTableCore::Table& logarithms = asinhLogTable;
    static Extended80 radicand(Extended80 a) { return square(a) + 1; }
};

struct Acosh {
    static constexpr double c = -1;
    static constexpr int doubledFromBinade = 34;
    static constexpr const LogTableCore::Table& logarithms = logValueTable;
    static Extended80 radicand(Extended80 a) { return (a + 1) * (a - 1); }
};

// a + sqrt(a^2 + c). From 32 up it is 2a + c / (a + sqrt(a^2 + c)), and that divisor needs less and less care.
template <class Function>
ExtendedPair sumWithRoot(Extended80 a) {
    const int binade = binadeOf(a);
    if (binade < 5) {
        SplitValue parts(a, splitAtPlace<-11>(a));
        // For a = 0.75 and c = 1 this is 1.5625, with root 1.25 and sum 2. For a = 1.25 and c = -1
        // it is 0.5625, with root 0.75 and again sum 2.
        ExtendedPair w{parts.squared().head + Function::c, parts.squared().tail};
        SplitValue root = refineRoot(w, splitAtPlace<-11>(sqrtExt(sumOf(w))));
        // The heads are added without catching a rounding error, so both are cut at the same
        // place, -11, and their sum must fit the format.
        return {parts.head + root.head, parts.tail + root.tail};
    }
    // The root is a + c / (2a) to first order. At a = 2^11 that puts the divisor off by about
    // 2^-48 of itself, the quotient 2^-12 by 2^-60, and the sum by only 2^-72 of its size.
    const Extended80 divisor = binade < 11   ? sqrtExt(Function::radicand(a)) + a
                               : binade < 18 ? 2 * a + Function::c / (2 * a)
                                             : 2 * a;
    const auto [head, tail] = splitLeading<32>(2 * a);
    // The quotient joins the tail because 2a itself could not hold it: at a = 2^32 it is 2^-34
    // beside 2^33.
    return {head, tail + Function::c / divisor};
}

template <class Function>
Extended80 byLogarithm(Extended80 a) {
    // The 1 counts one doubling as a power of two, so 2a, which would overflow in the top binade,
    // is not formed here.
    if (binadeOf(a) >= Function::doubledFromBinade) return LogTableCore::ofScaled<-11>(a, 1, Function::logarithms);
    return LogTableCore::ofSum(sumWithRoot<Function>(a), Function::logarithms);
}

Extended80 acoshOfOnePlus(Extended80 excess) {
    SplitValue t(excess, splitLeading<12>(excess));
    SplitValue root = refineRoot({2 * t.head, 2 * t.tail}, splitLeading<12>(sqrtExt(2 * excess)));
    // s(t) is about -t/12, so here it stays below 2^-12 and a single rounded product will do.
    // Above, it grows to about 0.02 and needs a head of its own.
    if (excess < 0x1p-9)
        return root.head + (seriesInHalves(excess, constantTable::acoshVeryNearOne) * root.value + root.tail);
    return sumOf(timesOnePlus(root, roundHeadAtPlace<-11>(constantTable::acoshNearOne.byTwoChains(t))));
}

}  // namespace

[[gnu::flatten]] Extended80 asinhExt(Extended80 x) {
    const int binade = binadeOf(x);
    if (binade < -7) return constantTable::smallAsinh.oddFunction(x);
    // The binade of infinities and NaNs also passes the next test, so they must leave first.
    if (binade == nonFiniteBinade) return quiet(x);
    // asinh is odd. Working on |x| keeps a and the root from cancelling, as they would for a
    // negative a.
    if (binade >= -1) return byLogarithm<Asinh>(magnitude(x)) * signFactor(x);
    SplitValue r(x, splitLeading<11>(x));
    return sumOf(timesOnePlus(r, roundHeadAtPlace<-15>(constantTable::asinhBelowHalf.byTwoChains(r.squared()))));
}

[[gnu::flatten]] Extended80 acoshExt(Extended80 x) {
    if (signBit(x) || binadeOf(x) < 0) return notANumber(x);
    if (binadeOf(x) == nonFiniteBinade) return quiet(x);
    if (x >= 1.25) return byLogarithm<Acosh>(x);
    // The subtraction is exact for x between 1 and 1.25. x = 1 is answered apart, so the root is
    // not refined from an estimate of zero.
    return x == 1 ? 0 : acoshOfOnePlus(x - 1);
}

}  // namespace qvx::complexfunc
