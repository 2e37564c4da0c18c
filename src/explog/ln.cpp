// The natural logarithm: the constants of each class for the designs of logarithm.h.
#include "explog/logarithm.h"

namespace qvx::explog {
namespace {

// The base-e pieces that the shared designs look up through Class: x87Log for elements sent to the
// x87 unit, linearTerm for LogByTable. As ln(1 + s) begins with s itself, linearTerm adds no
// rounding error, and one template serves both precisions.
struct BaseE {
    static Extended80 x87Log(Extended80 x) { return x87Ln(x); }
    static auto linearTerm(auto s) { return s; }
};

// The constant term of the series is about 0.99996 rather than 1, so close to x = 1 the result s *
// series(s) has a relative error near 4e-5. At x = 1 itself s and k are both 0, and so is the
// result.
struct LnA11 : LogByPolynomial<LnA11>, BaseE {
    struct constantTable {
        static constexpr float logOfTwo = std::numbers::ln2_v<float>;
        // ln(1 + s) / s
        static constexpr auto series =
            polynomial(0x3F7FFD83_f32, 0xBEFFACF8_f32, 0x3EAC4F2A_f32, 0xBE8B912B_f32, 0x3E3623C0_f32);
    };
};

struct LnA21 : LogByTable<LnA21, float>, BaseE {
    struct constantTable {
        // nearestRow rounds up, so j runs from 0 to 64 and the table needs 65 rows: a significand
        // just under 2 gives halfSteps = 127 and j = 64.
        static constexpr int indexBits = 6;
        static constexpr auto& rows = lnPointTable32f;
        // The head ends in 9 zero bits, so its product with a k of up to 7 bits is exact. The tail
        // holds the rest of ln 2.
        static constexpr HeadTail<float> logOfTwo{0x3F317200_f32, 0x35BFBE8E_f32};
        static constexpr bool addsTails = true;
        // (ln(1 + s) - s) / s^2
        static constexpr auto series = polynomial(0xBF0000C0_f32, 0x3EAAAC04_f32);
    };
};

// Takes logInTwoParts and fastPath from the design, but has its own loop, near-one test and
// treatment of subnormal and special elements. BaseE is here for x87Log, which specialElement
// reaches through x87Element.
struct LnA24 : LogByShortReciprocal<LnA24, float>, BaseE {
    using Loop = RealignedBlockLoop<8, OneLaneTail>;

    struct constantTable {
        static constexpr int indexBits = 6;
        static constexpr auto& rows = lnShortReciprocalTable32f;
        static constexpr float scale = 1.0f;
        static constexpr float leastSignificand = 1.0f;
        static constexpr uint32_t headMask = 0x7FFFC000;  // 9 fraction bits
        static constexpr HeadTail<float> logOfTwo{0x3F317000_f32, 0x3805FDF4_f32};
        // These are the table points on either side of 1: row 1 is 1 + 1/64 = 1.015625, and row 63
        // is 1.984375, which k = -1 halves to 0.9921875.
        static constexpr float nearOneAbove = 0.9921875f;
        static constexpr float nearOneBelow = 1.015625f;
        // (ln(1 + r) - r) / r^2
        static constexpr auto series = polynomial(-0.5f, 0x3EAAAAAB_f32, -0.25f);
    };

    static F32x4 higherTerms(F32x4 r) { return (horner(r, constantTable::series) * r) * r; }

    // Decides from x alone, where the default looks for tails that are zero. The + 1 on the bit
    // pattern leaves the lower bound itself out of the range.
    static Mask32x4 isNearOne(F32x4 x, F32x4 /*tails*/) {
        return wordInRange(bitsOf(x), bitsOf(constantTable::nearOneAbove) + 1, bitsOf(constantTable::nearOneBelow));
    }

    // normalised multiplies by 2^23, and that is taken back in k before the reduction, so the
    // correction goes through both parts of ln 2 and no logOfSubnormalScale is needed. For x =
    // 2^-149, normal is 2^-126, k is -126 - 23 = -149 and the result is about -103.28.
    static float logOfSubnormal(float x) {
        const F32x4 normal = normalised(x);
        const auto [head, tail] = logInTwoParts(normal, exponentOf(normal) - float{fractionBits<float>});
        return (tail + head)[0];
    }

    static Outcome<float> specialElement(float x) { return x87Element(x); }
};

struct LnA50 : LogByTable<LnA50, double>, BaseE {
    struct constantTable {
        static constexpr int indexBits = 8;
        static constexpr auto& rows = lnPointTable64f;
        // The head is ln 2 rounded up to 39 significant bits, hence the negative tail. With a k of
        // at most 10 bits, k times the head is still exact.
        static constexpr HeadTail<double> logOfTwo{0x3FE62E42FEFA4000_f64, 0xBD48432A1B0E2634_f64};
        static constexpr bool addsTails = true;
        // (ln(1 + s) - s) / s^2
        static constexpr auto series =
            polynomial(0xBFDFFFFFFFFFCAAE_f64, 0x3FD55555555512C8_f64, 0xBFD000035546C299_f64, 0x3FC999A0159DA4B6_f64);
    };
};

// Near 1 the result is about s, so 26 bits take the term in s^3 too.
struct LnA26 : LogByTable<LnA26, double>, BaseE {
    // Hides two members of the inherited table; fastPath reads them through Class, so it sees
    // these. Since |s| is at most 2^-9, the dropped term s^4 / 4 is at most 2^-38. Leaving out the
    // tail of ln 2 costs k ln 2 only about 2.5e-13 of its value.
    struct constantTable : LnA50::constantTable {
        static constexpr bool addsTails = false;
        static constexpr auto series = termsOf<0, 2>(LnA50::constantTable::series);
    };
};

struct LnA53 : LogByShortReciprocal<LnA53, double> {
    struct constantTable {
        static constexpr int indexBits = 9;
        static constexpr auto& rows = lnShortReciprocalTable64f;
        static constexpr double scale = 1.0;
        // About 0.7495. It must agree with the rounding in nearestRow, where row 256 starts at a
        // fraction of 511/1024; otherwise k and the row would disagree and the result be off by ln
        // 2. For x = 0.75 the significand 1.5 picks row 256, and k is 0 instead of -1.
        static constexpr double leastSignificand = 0x3FE7FC0000000000_f64;  // half of where row 256 begins
        static constexpr uint64_t headMask = 0x7FFFFFFF00000000;            // 20 fraction bits
        static constexpr HeadTail<double> logOfTwo = ln2InParts64f;
        static constexpr double logOfSubnormalScale = 0x404205966F2B4F12_f64;  // ln 2^52
        // (ln(1 + r) - r) / r^2
        static constexpr auto series =
            polynomial(0xBFDFFFFFFFFFFCA9_f64, 0x3FD555555555512A_f64, 0xBFD00000D588D052_f64, 0x3FC9999B39037E04_f64);
    };

    // What ln(1 + r) has beyond r. logInTwoParts adds r itself, as rHead and rTail, so it must not
    // be included here.
    static F64x2 higherTerms(F64x2 r) { return (horner(r, constantTable::series) * r) * r; }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsLn_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<LnA11>(source, destination, count);
}

Status QVX_CALL qvxsLn_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<LnA21>(source, destination, count);
}

Status QVX_CALL qvxsLn_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<LnA24>(source, destination, count);
}

Status QVX_CALL qvxsLn_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<LnA26>(source, destination, count);
}

Status QVX_CALL qvxsLn_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<LnA50>(source, destination, count);
}

// The one kernel here that never uses the x87 unit: specialElement returns minus infinity with
// StatusPole for a zero, and a NaN with StatusOutOfDomain for negative numbers.
Status QVX_CALL qvxsLn_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<LnA53>(source, destination, count);
}
