"""The tables of Sin, Cos, Tan, SinCos and CIS, and the bits of 4/pi for the reduction of large arguments."""

from mpmath import mp, mpf

from tablegen import Header, down, f64, head_and_tail, split_sin_cos_row, to_multiple, to_precision, toward_zero, u64

# ---- Sines and cosines


def period(steps):
    """(cos a, sin a) for a = j pi / steps over a whole period. The zeros are exact."""
    return [(mp.cospi(mpf(j) / steps), mp.sinpi(mpf(j) / steps)) for j in range(2 * steps)]


def rounded_row(cos, sin):
    return f64(sin), f64(cos)


with Header(__file__, "trig/tables/sin_cos.h", ["core/circle.h"]) as header:
    header.table("The angles j pi/32, rounded.",
                 "SineAndCosine<double>", "roundedPiOver32Table", f64, (rounded_row(*a) for a in period(32)))
    header.table("The angles j pi/32.",
                 "splitSinCosRow<double>", "piOver32Table", f64, (split_sin_cos_row(*a) for a in period(32)))
    header.table("The angles j pi/64.",
                 "splitSinCosRow<double>", "piOver64Table", f64, (split_sin_cos_row(*a) for a in period(64)))

# ---- Tangents

TERMS = 16

# (row, power): coefficients that are fixed at a value other than the rounded one, too close to it to affect the error.
FIXED_COEFFICIENTS = {
    (4, 15): 0x3FB29910DA271794, (28, 15): 0x3FB29910DA271794,
    (15, 13): 0x3E9041B9CB6DD43F, (15, 14): 0xBE625A8A576BF12B, (15, 15): 0x3E5B1C2C110384DD,
    (17, 13): 0x3E9041B9CB6DD43F, (17, 14): 0x3E625A8A576BF12B, (17, 15): 0x3E5B1C2C110384DD,
}


def tangent_series(j):
    """The Taylor coefficients of t(y) = tan(j pi/32 + y), from t' = 1 + t^2."""
    t = [mp.sinpi(mpf(j) / 32) / mp.cospi(mpf(j) / 32)]
    for n in range(TERMS - 1):
        t.append((int(n == 0) + mp.fsum(t[i] * t[n - i] for i in range(n + 1))) / (n + 1))
    return t


def series_without_pole(j):
    """Those of t(y) + 1 / (y - p), where p is the pole of t."""
    if j == 16:  # 1/y - cot y
        return [2 * mp.zeta(n + 1) / mp.pi ** (n + 1) if n % 2 else mpf(0) for n in range(TERMS)]
    pole = (16 - j) * mp.pi / 32
    return [c - pole ** -(n + 1) for n, c in enumerate(tangent_series(j))]


def tangent_row(j):
    near_pole = 9 <= j <= 23
    series = series_without_pole(j) if near_pole else tangent_series(j)
    higher = [f64.from_bits(FIXED_COEFFICIENTS[j, n]) if (j, n) in FIXED_COEFFICIENTS else f64(series[n])
              for n in range(2, TERMS)]
    constant = head_and_tail(series[0], to_precision(series[0], 40, toward_zero) if near_pole else f64(series[0]), f64)
    linear = head_and_tail(series[1], 0 if near_pole else to_precision(series[1], 1), f64)
    return (*constant, *linear, *higher, mpf(near_pole), 0xFFFFFFF800000000 if near_pole else 0)


class RealOrMask:
    @staticmethod
    def literal(value):
        return (u64 if isinstance(value, int) else f64).literal(value)


with Header(__file__, "trig/tables/tan.h") as header:
    header.text("""
// F(y) = (constHead + constTail) + (linAnchor + linRemainder) y + coef2 y^2 + ... + coef15 y^15.
// In a regular row F(y) = tan(a + y), and the last two fields are zero. In a pole row, which is one with a less than
// pi/4 from pi/2, the pole is taken out: F(y) = tan(a + y) + 1 / (a + y - pi/2).
struct TanSeriesRow {
    double constHead;  // in a pole row it has 40 bits
    double constTail;
    double linAnchor;  // a power of two, or zero in a pole row
    double linRemainder;
    double coef2, coef3, coef4, coef5, coef6, coef7, coef8, coef9, coef10, coef11, coef12, coef13, coef14, coef15;
    double poleWeight;
    uint64_t reciprocalMask;  // keeps 18 significant bits
};""")
    header.table("The angles a = j pi/32.", "TanSeriesRow", "tanSeriesTable", RealOrMask, map(tangent_row, range(32)))

# ---- 4/pi


def windows_of_four_over_pi(count):
    with mp.workprec(25 * count + 100):
        scaled = mp.ldexp(4 / mp.pi, 200)
        leading = [to_multiple(scaled, 201 - 25 * i, down) for i in range(-1, count)]
        return [longer - shorter for shorter, longer in zip(leading, leading[1:])]


with Header(__file__, "trig/tables/four_over_pi.h") as header:
    header.table("Entry i holds the 25 bits of 2^200 * 4/pi that have the weights 2^(225 - 25 i) to 2^(201 - 25 i).",
                 "double", "fourOverPiBits", f64, windows_of_four_over_pi(48))
