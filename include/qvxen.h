/* qvxen: element-wise mathematical functions on vectors.
 *
 * A name is made of the family, the element type and the accuracy class: qvxsExp_32f_A24.
 *
 *     32f, 32fc    A11: relative error below 2^-11    A21: below 4 ulp    A24: below 1 ulp
 *     64f, 64fc    A26: relative error below 2^-26    A50: below 4 ulp    A53: below 1 ulp
 *
 * The few functions that miss their class somewhere are marked in docs/accuracy.md.
 *
 * Every function reads and writes elements 0 to count - 1 and nothing else. Arrays need no alignment. A destination may
 * be the same array as a source of the same type, but may not overlap one in any other way. The library keeps no state,
 * so any number of threads may call it at once, and the caller's floating-point modes are the same after a call.
 *
 * Unless a family says otherwise it never warns, and a NaN argument gives a NaN.
 */
#ifndef QVXEN_H
#define QVXEN_H

#ifdef _WIN32
#define QVX_CALL __stdcall
#else
#define QVX_CALL
#endif

#ifndef QVX_API
#ifdef _WIN32
#define QVX_API __declspec(dllimport)
#else
#define QVX_API
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef float Real32f;
typedef double Real64f;

typedef struct Complex32fc {
    Real32f re;
    Real32f im;
} Complex32fc;

typedef struct Complex64fc {
    Real64f re;
    Real64f im;
} Complex64fc;

/* Negative: an error, and nothing was read or written. The count is checked before the arrays.
 * Positive: a warning. Every element was computed, and this is the warning of the last one reported; the matching x87
 * exception flag is raised. */
typedef int Status;

enum {
    StatusOk = 0,
    StatusBadCount = -6,        /* count is below 1 */
    StatusNullArray = -8,       /* an array is null */
    StatusResultOverflow = 12,  /* a finite argument gave a result too large for the type */
    StatusResultUnderflow = 17, /* a result fell below the smallest normal number */
    StatusPole = 18,            /* an argument is a pole of the function */
    StatusOutOfDomain = 19      /* an argument is outside the domain of the function */
};

typedef struct VersionRecord {
    int versionMajor; /* 6 and versionMinor 0: the 6.0 in the DLL's name */
    int versionMinor;
    int buildMajor; /* 167 and buildNumber 628: the DLL's file version is 6.0.167.628; versionText's build is 167.41 */
    int buildNumber;
    char processorCode[4];   /* "y3", padded with NULs: the code in the DLL's name for processors with SSE3 */
    const char* libraryName; /* "qvxeny3-6.0.dll", the DLL's file name, which the shared object gives as well */
    const char* versionText; /* "6.0 Update 2 build 167.41", the product's version as it is named */
    const char* dateText;    /* "Feb 23 2009", the date of this version, not of the build: every build gives it */
} VersionRecord;

/* The same constant record on every call. */
QVX_API const VersionRecord* QVX_CALL qvxenGetLibVersion(void);

/* ==== Arithmetic ==== */

/* Add: first + second, for any arguments. Like Sub, real Mul and Sqr, it follows the caller's x87 precision and
 * rounding. */
QVX_API Status QVX_CALL qvxsAdd_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAdd_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAdd_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsAdd_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);

/* Sub: first - second, for any arguments. */
QVX_API Status QVX_CALL qvxsSub_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSub_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsSub_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsSub_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);

/* Mul, real: first * second, for any arguments. */
QVX_API Status QVX_CALL qvxsMul_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsMul_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count);

/* Sqr: x * x, for any x. */
QVX_API Status QVX_CALL qvxsSqr_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSqr_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Abs, real: |x|, for any x. A NaN keeps its sign. */
QVX_API Status QVX_CALL qvxsAbs_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAbs_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Abs, complex: sqrt(re^2 + im^2) for any z, with no overflow or underflow on the way. An infinite part gives +infinity
 * even beside a NaN. The three classes give the same results. */
QVX_API Status QVX_CALL qvxsAbs_32fc_A11(const Complex32fc* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAbs_32fc_A21(const Complex32fc* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAbs_32fc_A24(const Complex32fc* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAbs_64fc_A26(const Complex64fc* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAbs_64fc_A50(const Complex64fc* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAbs_64fc_A53(const Complex64fc* source, Real64f* destination, int count);

/* Conj: z with the sign bit of its imaginary part inverted, for any z. */
QVX_API Status QVX_CALL qvxsConj_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsConj_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* ==== Rounding: exact for any argument, and every result has the sign of its argument ==== */

/* Floor: toward minus infinity. */
QVX_API Status QVX_CALL qvxsFloor_32f(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsFloor_64f(const Real64f* source, Real64f* destination, int count);

/* Ceil: toward plus infinity. */
QVX_API Status QVX_CALL qvxsCeil_32f(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCeil_64f(const Real64f* source, Real64f* destination, int count);

/* Trunc: toward zero. */
QVX_API Status QVX_CALL qvxsTrunc_32f(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsTrunc_64f(const Real64f* source, Real64f* destination, int count);

/* Round: to nearest, halves away from zero. */
QVX_API Status QVX_CALL qvxsRound_32f(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsRound_64f(const Real64f* source, Real64f* destination, int count);

/* Rint: in the caller's SSE rounding mode. */
QVX_API Status QVX_CALL qvxsRint_32f(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsRint_64f(const Real64f* source, Real64f* destination, int count);

/* NearbyInt: the same as Rint, inexact flag included. */
QVX_API Status QVX_CALL qvxsNearbyInt_32f(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsNearbyInt_64f(const Real64f* source, Real64f* destination, int count);

/* Modf: the integral part and the fractional part. That of an infinity is a zero. */
QVX_API Status QVX_CALL qvxsModf_32f(const Real32f* source, Real32f* integral, Real32f* fractional, int count);
QVX_API Status QVX_CALL qvxsModf_64f(const Real64f* source, Real64f* integral, Real64f* fractional, int count);

/* ==== Exponentials and logarithms ==== */

/* Exp: e^x, for any x. A finite x whose result is too large gives +infinity and StatusResultOverflow; one whose result
 * is below the normal numbers gives StatusResultUnderflow. */
QVX_API Status QVX_CALL qvxsExp_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsExp_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsExp_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsExp_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsExp_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsExp_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Expm1: e^x - 1, for any x, with full relative accuracy near 0. A finite x whose result is too large gives +infinity
 * and StatusResultOverflow. */
QVX_API Status QVX_CALL qvxsExpm1_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsExpm1_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsExpm1_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsExpm1_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsExpm1_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsExpm1_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Ln: the natural logarithm, for x > 0. A zero gives -infinity and StatusPole; a negative x gives a NaN and
 * StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsLn_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLn_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLn_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLn_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsLn_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsLn_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Log10: the logarithm to base 10, with the domain and the warnings of Ln. */
QVX_API Status QVX_CALL qvxsLog10_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Log1p: ln(1 + x), for x > -1, with full relative accuracy near 0. -1 gives -infinity and StatusPole; an x below -1
 * gives a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsLog1p_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLog1p_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLog1p_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsLog1p_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsLog1p_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsLog1p_64f_A53(const Real64f* source, Real64f* destination, int count);

/* ==== Hyperbolic functions ==== */

/* Sinh: the hyperbolic sine, for any x. A finite x whose result is too large gives an infinity with the sign of x and
 * StatusResultOverflow. */
QVX_API Status QVX_CALL qvxsSinh_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Cosh: the hyperbolic cosine, for any x. A finite x whose result is too large gives +infinity and
 * StatusResultOverflow. */
QVX_API Status QVX_CALL qvxsCosh_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Tanh: the hyperbolic tangent, for any x. */
QVX_API Status QVX_CALL qvxsTanh_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Asinh: the inverse hyperbolic sine, for any x. */
QVX_API Status QVX_CALL qvxsAsinh_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Acosh: the inverse hyperbolic cosine, for x >= 1. A smaller x gives a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsAcosh_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Atanh: the inverse hyperbolic tangent, for |x| < 1. |x| = 1 gives an infinity with the sign of x and StatusPole; a
 * larger |x| gives a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsAtanh_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_64f_A53(const Real64f* source, Real64f* destination, int count);

/* ==== Trigonometric functions ==== */

/* Sin: sin x, for any finite x, in radians. An infinity gives a NaN and StatusOutOfDomain. Next to the zeros at
 * multiples of pi, the error of A11 and A26 is small only in absolute terms. */
QVX_API Status QVX_CALL qvxsSin_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSin_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSin_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSin_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsSin_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsSin_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Cos: cos x, for any finite x. An infinity gives a NaN and StatusOutOfDomain. Next to the zeros, the error of A26 is
 * small only in absolute terms. */
QVX_API Status QVX_CALL qvxsCos_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCos_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCos_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCos_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCos_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCos_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Tan: tan x, for any finite x; the result is always finite. An infinity gives a NaN and StatusOutOfDomain, and in
 * binary64 so does a NaN. */
QVX_API Status QVX_CALL qvxsTan_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsTan_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsTan_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsTan_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsTan_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsTan_64f_A53(const Real64f* source, Real64f* destination, int count);

/* SinCos: sin x and cos x in one pass, for any finite x. An infinity gives two NaNs and StatusOutOfDomain. Next to the
 * zeros, the error of A26 is small only in absolute terms. */
QVX_API Status QVX_CALL qvxsSinCos_32f_A11(const Real32f* source, Real32f* sine, Real32f* cosine, int count);
QVX_API Status QVX_CALL qvxsSinCos_32f_A21(const Real32f* source, Real32f* sine, Real32f* cosine, int count);
QVX_API Status QVX_CALL qvxsSinCos_32f_A24(const Real32f* source, Real32f* sine, Real32f* cosine, int count);
QVX_API Status QVX_CALL qvxsSinCos_64f_A26(const Real64f* source, Real64f* sine, Real64f* cosine, int count);
QVX_API Status QVX_CALL qvxsSinCos_64f_A50(const Real64f* source, Real64f* sine, Real64f* cosine, int count);
QVX_API Status QVX_CALL qvxsSinCos_64f_A53(const Real64f* source, Real64f* sine, Real64f* cosine, int count);

/* CIS: cos x + i sin x, for any finite x. An infinity gives NaN parts, without a warning. The three classes give the
 * same results. */
QVX_API Status QVX_CALL qvxsCIS_32fc_A11(const Real32f* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCIS_32fc_A21(const Real32f* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCIS_32fc_A24(const Real32f* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCIS_64fc_A26(const Real64f* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsCIS_64fc_A50(const Real64f* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsCIS_64fc_A53(const Real64f* source, Complex64fc* destination, int count);

/* ==== Inverse trigonometric functions ==== */

/* Asin: the angle in [-pi/2, pi/2] whose sine is x, for |x| <= 1. A larger |x| gives a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsAsin_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Acos: the angle in [0, pi] whose cosine is x, for |x| <= 1. A larger |x| gives a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsAcos_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Atan: the angle in [-pi/2, pi/2] whose tangent is x, for any x. */
QVX_API Status QVX_CALL qvxsAtan_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Atan2: the angle in [-pi, pi] of the point (x, y), for any arguments; the ordinate comes first. The result has the
 * sign of y, and an x of -0 counts as negative. */
QVX_API Status QVX_CALL qvxsAtan2_32f_A11(const Real32f* y, const Real32f* x, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan2_32f_A21(const Real32f* y, const Real32f* x, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan2_32f_A24(const Real32f* y, const Real32f* x, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan2_64f_A26(const Real64f* y, const Real64f* x, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan2_64f_A50(const Real64f* y, const Real64f* x, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsAtan2_64f_A53(const Real64f* y, const Real64f* x, Real64f* destination, int count);

/* ==== Reciprocals and roots ==== */

/* Inv: 1/x, for any x. A zero gives the infinity of its sign and StatusPole. */
QVX_API Status QVX_CALL qvxsInv_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInv_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInv_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInv_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsInv_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsInv_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Div, real: first / second, for any arguments. A zero divisor gives StatusPole, with an infinity, or with a NaN for
 * 0/0. In binary32 a NaN divided by zero does not warn. The three binary64 classes give the same results. */
QVX_API Status QVX_CALL qvxsDiv_32f_A11(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsDiv_32f_A21(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsDiv_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsDiv_64f_A26(const Real64f* first, const Real64f* second, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsDiv_64f_A50(const Real64f* first, const Real64f* second, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsDiv_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count);

/* Sqrt: the square root, for x >= 0; that of -0 is -0. A negative x gives a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsSqrt_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_64f_A53(const Real64f* source, Real64f* destination, int count);

/* InvSqrt: 1/sqrt(x), for x > 0. A zero gives the infinity of its sign and StatusPole; a negative x gives a NaN and
 * StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsInvSqrt_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInvSqrt_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInvSqrt_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInvSqrt_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsInvSqrt_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsInvSqrt_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Cbrt: the cube root, for any x. It has the sign of x. */
QVX_API Status QVX_CALL qvxsCbrt_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCbrt_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCbrt_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCbrt_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCbrt_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCbrt_64f_A53(const Real64f* source, Real64f* destination, int count);

/* InvCbrt: 1/cbrt(x), for any x. A zero gives the infinity of its sign and StatusPole. */
QVX_API Status QVX_CALL qvxsInvCbrt_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInvCbrt_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInvCbrt_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsInvCbrt_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsInvCbrt_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsInvCbrt_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Pow2o3: x^(2/3), the square of the cube root, for any x. */
QVX_API Status QVX_CALL qvxsPow2o3_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow2o3_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow2o3_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow2o3_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPow2o3_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPow2o3_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Pow3o2: x^(3/2), for x >= 0; -0 gives -0. A negative x gives a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsPow3o2_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow3o2_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow3o2_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow3o2_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPow3o2_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPow3o2_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Hypot: sqrt(first^2 + second^2) for any arguments, with no overflow or underflow on the way. An infinity gives
 * +infinity even beside a NaN. The three classes give the same results. */
QVX_API Status QVX_CALL qvxsHypot_32f_A11(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsHypot_32f_A21(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsHypot_32f_A24(const Real32f* first, const Real32f* second, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsHypot_64f_A26(const Real64f* first, const Real64f* second, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsHypot_64f_A50(const Real64f* first, const Real64f* second, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsHypot_64f_A53(const Real64f* first, const Real64f* second, Real64f* destination, int count);

/* ==== General powers ==== */

/* Pow: base^exponent. A negative finite base needs an integral exponent, or gives a NaN and StatusOutOfDomain. A zero
 * base with a negative exponent gives an infinity and the same warning. x^0 and 1^y are 1 even for a NaN. Overflow and
 * underflow give no warning. The three binary32 classes give the same results. */
QVX_API Status QVX_CALL qvxsPow_32f_A11(const Real32f* base, const Real32f* exponent, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow_32f_A21(const Real32f* base, const Real32f* exponent, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow_32f_A24(const Real32f* base, const Real32f* exponent, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPow_64f_A26(const Real64f* base, const Real64f* exponent, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPow_64f_A50(const Real64f* base, const Real64f* exponent, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPow_64f_A53(const Real64f* base, const Real64f* exponent, Real64f* destination, int count);

/* Powx: Pow with one exponent for all elements. The exponent 2, and except in A24 and A53 also 3 and 4, is computed by
 * multiplication. */
QVX_API Status QVX_CALL qvxsPowx_32f_A11(const Real32f* base, Real32f exponent, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPowx_32f_A21(const Real32f* base, Real32f exponent, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPowx_32f_A24(const Real32f* base, Real32f exponent, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsPowx_64f_A26(const Real64f* base, Real64f exponent, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPowx_64f_A50(const Real64f* base, Real64f exponent, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsPowx_64f_A53(const Real64f* base, Real64f exponent, Real64f* destination, int count);

/* ==== Error functions and the normal distribution ==== */

/* Erf: the error function, for any x. */
QVX_API Status QVX_CALL qvxsErf_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErf_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErf_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErf_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErf_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErf_64f_A53(const Real64f* source, Real64f* destination, int count);

/* Erfc: 1 - erf(x), for any x. A finite x whose result is below the normal numbers gives StatusResultUnderflow. */
QVX_API Status QVX_CALL qvxsErfc_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfc_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfc_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfc_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErfc_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErfc_64f_A53(const Real64f* source, Real64f* destination, int count);

/* CdfNorm: the standard normal distribution function, for any x. An x whose result rounds to zero, -infinity included,
 * gives StatusResultUnderflow; a subnormal result gives no warning. A26 never warns, and gives zero in place of the
 * subnormals. Like the three inverses below, it follows the caller's SSE modes. */
QVX_API Status QVX_CALL qvxsCdfNorm_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNorm_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNorm_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNorm_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNorm_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNorm_64f_A53(const Real64f* source, Real64f* destination, int count);

/* ErfInv: the inverse of Erf, for -1 < x < 1. +-1 gives +-infinity and StatusPole; |x| > 1 gives a NaN and
 * StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsErfInv_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfInv_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfInv_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfInv_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErfInv_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErfInv_64f_A53(const Real64f* source, Real64f* destination, int count);

/* ErfcInv: the inverse of Erfc, for 0 < x < 2. 0 gives +infinity and 2 gives -infinity, with StatusPole; x < 0 and
 * x > 2 give a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsErfcInv_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfcInv_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfcInv_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsErfcInv_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErfcInv_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsErfcInv_64f_A53(const Real64f* source, Real64f* destination, int count);

/* CdfNormInv: the inverse of CdfNorm, for 0 < x < 1. 0 gives -infinity and 1 gives +infinity, with StatusPole; x < 0
 * and x > 1 give a NaN and StatusOutOfDomain. */
QVX_API Status QVX_CALL qvxsCdfNormInv_32f_A11(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNormInv_32f_A21(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNormInv_32f_A24(const Real32f* source, Real32f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNormInv_64f_A26(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNormInv_64f_A50(const Real64f* source, Real64f* destination, int count);
QVX_API Status QVX_CALL qvxsCdfNormInv_64f_A53(const Real64f* source, Real64f* destination, int count);

/* ==== Complex products and quotients ==== */

/* Mul, complex: first * second, for any arguments, with each part accurate even where its two terms cancel. Infinite
 * parts follow the plain formula, and may give NaN parts. The three classes give the same results. */
QVX_API Status QVX_CALL qvxsMul_32fc_A11(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsMul_32fc_A21(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsMul_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsMul_64fc_A26(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsMul_64fc_A50(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsMul_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);

/* MulByConj: first * conj(second), and otherwise as Mul. */
QVX_API Status QVX_CALL qvxsMulByConj_32fc_A11(const Complex32fc* first, const Complex32fc* second,
                                               Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsMulByConj_32fc_A21(const Complex32fc* first, const Complex32fc* second,
                                               Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsMulByConj_32fc_A24(const Complex32fc* first, const Complex32fc* second,
                                               Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsMulByConj_64fc_A26(const Complex64fc* first, const Complex64fc* second,
                                               Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsMulByConj_64fc_A50(const Complex64fc* first, const Complex64fc* second,
                                               Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsMulByConj_64fc_A53(const Complex64fc* first, const Complex64fc* second,
                                               Complex64fc* destination, int count);

/* Div, complex: first / second, and otherwise as Mul. Division by zero or by an infinity gives NaN parts and no
 * warning. */
QVX_API Status QVX_CALL qvxsDiv_32fc_A11(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsDiv_32fc_A21(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsDiv_32fc_A24(const Complex32fc* first, const Complex32fc* second, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsDiv_64fc_A26(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsDiv_64fc_A50(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsDiv_64fc_A53(const Complex64fc* first, const Complex64fc* second, Complex64fc* destination,
                                         int count);

/* ==== Complex Exp, Ln and Sqrt ==== */

/* These take any argument, and never warn. Zeros, infinities and NaNs in either part give the usual special values of
 * complex arithmetic. Ln and Sqrt are cut along the negative real axis, where the sign of the zero imaginary part
 * chooses the side. */

/* Exp: e^re (cos im + i sin im). A part that is too large is an infinity. */
QVX_API Status QVX_CALL qvxsExp_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsExp_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsExp_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsExp_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsExp_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsExp_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Ln: ln |z| + i arg z, with the argument from -pi to pi. The real part of the logarithm of zero is -infinity. */
QVX_API Status QVX_CALL qvxsLn_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsLn_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsLn_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsLn_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsLn_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsLn_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Sqrt: the root whose real part is not negative. Its imaginary part has the sign of the argument's. */
QVX_API Status QVX_CALL qvxsSqrt_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsSqrt_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* ==== Complex functions with one entry for all three classes ==== */

/* The three names of a family and type are one function, with the accuracy of the highest class. They take any argument
 * and never warn. On a branch cut the sign of the zero part picks the side. Beside a zero or an infinite part, a NaN
 * part does not always make both parts of the result NaNs. */

/* Log10, complex: the principal decimal logarithm, for any z. The cut is the negative real axis; a zero gives -infinity
 * as the real part. */
QVX_API Status QVX_CALL qvxsLog10_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsLog10_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Pow, complex: the principal power base^exponent, as Exp(exponent * Ln(base)) with no special cases: 0^0 is a NaN. The
 * error is relative to the modulus of the result, not to each part, and grows with |exponent * Ln(base)|. */
QVX_API Status QVX_CALL qvxsPow_32fc_A11(const Complex32fc* base, const Complex32fc* exponent, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsPow_32fc_A21(const Complex32fc* base, const Complex32fc* exponent, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsPow_32fc_A24(const Complex32fc* base, const Complex32fc* exponent, Complex32fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsPow_64fc_A26(const Complex64fc* base, const Complex64fc* exponent, Complex64fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsPow_64fc_A50(const Complex64fc* base, const Complex64fc* exponent, Complex64fc* destination,
                                         int count);
QVX_API Status QVX_CALL qvxsPow_64fc_A53(const Complex64fc* base, const Complex64fc* exponent, Complex64fc* destination,
                                         int count);

/* Powx, complex: the same as Pow, with one exponent for all elements. */
QVX_API Status QVX_CALL qvxsPowx_32fc_A11(const Complex32fc* source, Complex32fc exponent, Complex32fc* destination,
                                          int count);
QVX_API Status QVX_CALL qvxsPowx_32fc_A21(const Complex32fc* source, Complex32fc exponent, Complex32fc* destination,
                                          int count);
QVX_API Status QVX_CALL qvxsPowx_32fc_A24(const Complex32fc* source, Complex32fc exponent, Complex32fc* destination,
                                          int count);
QVX_API Status QVX_CALL qvxsPowx_64fc_A26(const Complex64fc* source, Complex64fc exponent, Complex64fc* destination,
                                          int count);
QVX_API Status QVX_CALL qvxsPowx_64fc_A50(const Complex64fc* source, Complex64fc exponent, Complex64fc* destination,
                                          int count);
QVX_API Status QVX_CALL qvxsPowx_64fc_A53(const Complex64fc* source, Complex64fc exponent, Complex64fc* destination,
                                          int count);

/* Sin, complex: sin z, for any z. */
QVX_API Status QVX_CALL qvxsSin_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSin_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSin_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSin_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsSin_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsSin_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Cos, complex: cos z, for any z. */
QVX_API Status QVX_CALL qvxsCos_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCos_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCos_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCos_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsCos_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsCos_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Tan, complex: tan z, for any z. */
QVX_API Status QVX_CALL qvxsTan_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsTan_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsTan_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsTan_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsTan_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsTan_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Sinh, complex: sinh z, for any z. */
QVX_API Status QVX_CALL qvxsSinh_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsSinh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Cosh, complex: cosh z, for any z. */
QVX_API Status QVX_CALL qvxsCosh_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsCosh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Tanh, complex: tanh z, for any z. */
QVX_API Status QVX_CALL qvxsTanh_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsTanh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Asin, complex: the inverse sine, with a real part from -pi/2 to pi/2. The cuts are the real axis beyond -1 and 1. */
QVX_API Status QVX_CALL qvxsAsin_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsin_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Acos, complex: the inverse cosine, with a real part from 0 to pi. The cuts are the real axis beyond -1 and 1. */
QVX_API Status QVX_CALL qvxsAcos_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcos_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Atan, complex: the inverse tangent, with a real part from -pi/2 to pi/2. The cuts are the imaginary axis beyond the
 * poles -i and i. */
QVX_API Status QVX_CALL qvxsAtan_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtan_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Asinh, complex: the inverse of Sinh, with an imaginary part from -pi/2 to pi/2. The cuts are the imaginary axis
 * beyond -i and i. */
QVX_API Status QVX_CALL qvxsAsinh_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAsinh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Acosh, complex: the inverse of Cosh, with a real part of at least 0 and an imaginary part from -pi to pi. The cut is
 * the real axis below 1. */
QVX_API Status QVX_CALL qvxsAcosh_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAcosh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

/* Atanh, complex: the inverse of Tanh, with an imaginary part from -pi/2 to pi/2. The cuts are the real axis beyond the
 * poles -1 and 1. */
QVX_API Status QVX_CALL qvxsAtanh_32fc_A11(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_32fc_A21(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_32fc_A24(const Complex32fc* source, Complex32fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_64fc_A26(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_64fc_A50(const Complex64fc* source, Complex64fc* destination, int count);
QVX_API Status QVX_CALL qvxsAtanh_64fc_A53(const Complex64fc* source, Complex64fc* destination, int count);

#ifdef __cplusplus
}
#endif

#endif
