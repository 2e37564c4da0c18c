// The logarithm to base 10: the constants of each class for the designs of logarithm.h.
#include "explog/logarithm.h"

namespace qvx::explog {
namespace {

constexpr float log10eSingle = std::numbers::log10e_v<float>;
constexpr double log10eDouble = std::numbers::log10e;
// This is 0.43359375, short enough to keep the head of r exact. log10 e is larger by a factor of
// about 1.001616, and the series of the classes that use this scale make up for that.
constexpr float shortLog10e = 111.0f / 256;  // log10 e, cut to 8 bits

// Unlike in base e, the linear term is a rounded product. The overloads pick the constant of the
// same precision as the lanes.
struct Base10 {
    static Extended80 x87Log(Extended80 x) { return x87Log10(x); }
    static F32x4 linearTerm(F32x4 s) { return s * log10eSingle; }
    static F64x2 linearTerm(F64x2 s) { return s * log10eDouble; }
};

struct Log10A11 : LogByPolynomial<Log10A11> {
    struct constantTable {
        static constexpr float logOfTwo = 0x3E9A209B_f32;
        // log10(1 + s) / s
        static constexpr auto series =
            polynomial(0x3EDE59AF_f32, 0xBE5E13BA_f32, 0x3E15AA79_f32, 0xBDF273ED_f32, 0x3D9E345A_f32);
    };

    // Reuses the binary32 log10 2 of the fast path as the factor of log2 x, so x = 2^-130 gives
    // about -130 * 0.30103 = -39.13. LogByPolynomial sends every argument of elementPath here,
    // normal ones included.
    static Extended80 x87Log(Extended80 x) { return x87ScaledLog2(constantTable::logOfTwo, x); }
};

struct Log10A21 : LogByTable<Log10A21, float>, Base10 {
    struct constantTable {
        static constexpr int indexBits = 6;
        static constexpr auto& rows = log10PointTable32f;
        // The head has only 11 significant bits, so k times it is exact for every binary32
        // exponent.
        static constexpr HeadTail<float> logOfTwo{0x3E9A2000_f32, 0x369A84FC_f32};
        static constexpr bool addsTails = true;
        // (log10(1 + s) - s log10 e) / s^2
        static constexpr auto series = polynomial(0xBE5E5D26_f32, 0x3E143E89_f32);
    };
};

struct Log10A24 : LogByShortReciprocal<Log10A24, float> {
    struct constantTable {
        static constexpr int indexBits = 7;
        static constexpr auto& rows = log10ShortReciprocalTable32f;
        static constexpr float scale = shortLog10e;
        // About 0.748. Row 64 starts where nearestRow sees a fraction of 127/256, and this bound
        // has to move with indexBits. For x = 0.75, j is 64 and k is 0, so a value just below 1
        // does not have to cancel a whole log10 2.
        static constexpr float leastSignificand = 0x3F3F8000_f32;  // half of where row 64 begins
        static constexpr uint32_t headMask = 0xFFFF8000;           // 8 fraction bits
        // The head is just 5/16 = 0.3125, which leaves many bits free for an exact sum of heads.
        // The tail, about -0.01147, is therefore no mere rounding correction: no result with k
        // other than 0 is right without it.
        static constexpr HeadTail<float> logOfTwo{0x3EA00000_f32, 0xBC3BECAF_f32};
        static constexpr float logOfSubnormalScale = 0x40DD8EDE_f32;  // log10 2^23
        // (log10(1 + r / scale) - r) / r
        static constexpr auto series = polynomial(0x3AD3D366_f32, 0xBF93D797_f32, 0x3FE3509F_f32, 0xC04498E8_f32);
    };

    // One factor r, not two as in base e: the series starts with a linear term, about 0.001616 r,
    // which turns the short scale into the full log10 e.
    static F32x4 higherTerms(F32x4 r) { return r * horner(r, constantTable::series); }
};

struct Log10A50 : LogByTable<Log10A50, double>, Base10 {
    struct constantTable {
        static constexpr int indexBits = 8;
        static constexpr auto& rows = log10PointTable64f;
        static constexpr HeadTail<double> logOfTwo{0x3FD34413509F8000_f64, 0xBD380433B83B532A_f64};
        static constexpr bool addsTails = true;
        // (log10(1 + s) - s log10 e) / s^2
        static constexpr auto series =
            polynomial(0xBFCBCB7B1526B6BB_f64, 0x3FC287A7636F0131_f64, 0xBFBBCB80DF8C56D7_f64, 0x3FB63C6841B96ED4_f64);
    };
};

// Near 1 the result is about s log10 e, so 26 bits take the term in s^3 too.
struct Log10A26 : LogByTable<Log10A26, double>, Base10 {
    // Rows, indexBits and logOfTwo stay those of Log10A50, so a change to them there changes both
    // classes. With addsTails false, fastPath reads only the heads of logOfTwo and of the row.
    struct constantTable : Log10A50::constantTable {
        static constexpr bool addsTails = false;
        static constexpr auto series = termsOf<0, 2>(Log10A50::constantTable::series);
    };
};

struct Log10A53 : LogByShortReciprocal<Log10A53, double> {
    struct constantTable {
        static constexpr int indexBits = 9;
        static constexpr auto& rows = log10ShortReciprocalTable64f;
        static constexpr double scale = shortLog10e;
        // With 1.0, k is the plain exponent, so an x just below 1 has k = -1 and row 512. The
        // default isNearOne then holds only if the tail of that row cancels the tail of logOfTwo
        // exactly; the two must be changed together.
        static constexpr double leastSignificand = 1.0;
        static constexpr uint64_t headMask = 0x7FFFFFFF80000000;  // 21 fraction bits
        static constexpr HeadTail<double> logOfTwo{0x3FD34413509F7800_f64, 0x3D1FEF311F12B358_f64};
        static constexpr double logOfSubnormalScale = 0x402F4E9F6303263E_f64;  // log10 2^52
        // (log10(1 + r / scale) - r) / r
        static constexpr auto series =
            polynomial(0x3F5A7A6CBF2E4108_f64, 0xBFF27AF2DC77AF28_f64, 0x3FFC6A02DC962E0F_f64, 0xC008930AAC7D7C50_f64,
                       0x4016ABA0F9751EC1_f64);
    };

    // Takes r with the scale already in it, as rHead + rTail, and returns only the correction to
    // it.
    static F64x2 higherTerms(F64x2 r) { return r * horner(r, constantTable::series); }
};

}  // namespace
}  // namespace qvx::explog

using namespace qvx;
using namespace qvx::explog;

Status QVX_CALL qvxsLog10_32f_A11(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Log10A11>(source, destination, count);
}

Status QVX_CALL qvxsLog10_32f_A21(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Log10A21>(source, destination, count);
}

// Like the A53 kernel below, it handles zeros, negative numbers, infinities and NaNs without the
// x87 unit; the other four go through x87Element for them.
Status QVX_CALL qvxsLog10_32f_A24(const Real32f* source, Real32f* destination, int count) {
    return runKernel<Log10A24>(source, destination, count);
}

Status QVX_CALL qvxsLog10_64f_A26(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Log10A26>(source, destination, count);
}

Status QVX_CALL qvxsLog10_64f_A50(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Log10A50>(source, destination, count);
}

Status QVX_CALL qvxsLog10_64f_A53(const Real64f* source, Real64f* destination, int count) {
    return runKernel<Log10A53>(source, destination, count);
}
