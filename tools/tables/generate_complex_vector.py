"""The tables of the complex Exp and Ln kernels that compute in vectors."""

from mpmath import mp, mpf

from tablegen import (NEGATIVE_ZERO, Header, f64, head_and_relative_tail, head_and_tail, powers_of_two,
                      split_sin_cos_row, to_multiple, toward_zero)


def negative_if_zero(x):
    return NEGATIVE_ZERO if x == 0 else x


def sine_row(j):
    cos_remainder, *others = split_sin_cos_row(mp.cospi(mpf(j) / 32), mp.sinpi(mpf(j) / 32))
    return (cos_remainder, *map(negative_if_zero, others))


def reciprocal_row(k):
    reciprocal = to_multiple(1 / (1 + mpf(k) / 256), -12)
    log = -mp.log(reciprocal)
    return (*head_and_tail(log, to_multiple(log, -43, toward_zero), f64), reciprocal)


def atan_rows():
    nodes = [mp.ldexp(1 + mpf(f) / 16, e) for e in range(-5, 5) for f in range(16)] + [32, mp.inf]
    return (head_and_tail(angle, to_multiple(angle, -50, toward_zero), f64) for angle in map(mp.atan, nodes))


with Header(__file__, "complexfunc/tables/vector_exp.h", ["core/circle.h"]) as header:
    header.table("2^(i/64) = head * (1 + tail).",
                 "HeadTail<double>", "exp2Over64Table", f64,
                 (head_and_relative_tail(x, f64) for x in powers_of_two(64)))
    header.table("The angles a = j pi / 32. The zeros are signed so that a zero angle keeps its sign in the sine.",
                 "splitSinCosRow<double>", "piOver32Table", f64, map(sine_row, range(64)))

with Header(__file__, "complexfunc/tables/vector_ln.h") as header:
    header.text("""
// -ln(reciprocal) = logHead + logTail
template <class V>
struct LnReciprocalRow {
    V logHead;
    V logTail;
    V reciprocal;
};""")
    header.table("1 / (1 + k/256) as a multiple of 2^-12, and its logarithm with a head that is a multiple of 2^-43.",
                 "LnReciprocalRow<double>", "lnReciprocalTable", f64, map(reciprocal_row, range(257)))

    header.table("atan c for the nodes c of five bits from 1/32 to 32, then pi/2. The heads are multiples of 2^-50.",
                 "HeadTail<double>", "atanNodeTable", f64, atan_rows())
