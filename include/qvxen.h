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
    int versionMajor;
    int versionMinor;
    int buildMajor;
    int buildNumber;
    char processorCode[4]; /* padded with NULs */
    const char* libraryName;
    const char* versionText;
    const char* dateText;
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

/* ==== Hyperbolic functions ==== */

/* ==== Trigonometric functions ==== */

/* ==== Inverse trigonometric functions ==== */

/* ==== Reciprocals and roots ==== */

/* ==== General powers ==== */

/* ==== Error functions and the normal distribution ==== */

/* ==== Complex products and quotients ==== */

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

#ifdef __cplusplus
}
#endif

#endif
