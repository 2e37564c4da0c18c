"""The logarithm tables of Asinh, Acosh and Atanh."""

from mpmath import mp, mpf

from fitting import minimax
from tablegen import Header, f64, head_and_tail, to_multiple, toward_zero

ROW = """
// lnHead + lnTail is the logarithm of a point of [1, 2], and recip is its reciprocal.
template <class V>
struct LogAndReciprocal {
    V lnHead;
    V lnTail;
    V recip;
};
"""

# These two rows are fixed by their bits. They differ from the fit only in digits that hardly count.
GIVEN_CUBICS = {1: (0xBFFD3DC088C7CBF6, 0x4007DCBA530B9FE1, 0xBFF7B9A781B77A52, 0x3FD4F7CD91E2CBC0),
                254: (0xBFF24A39145D1BC5, 0x3FF8120E85190E3B, 0xBFD8242A5F41188C, 0x3FA5859FA3A960A2)}


def taylor_cubic(point):
    """That of ln m about the point, in powers of m itself."""
    point = mpf(point)
    return [mp.ln(point) - mpf(11) / 6, 3 / point, -3 / (2 * point**2), 1 / (3 * point**3)]


def cubic(j):
    if j in GIVEN_CUBICS:
        return map(f64.from_bits, GIVEN_CUBICS[j])
    if j in (0, 255):
        return taylor_cubic(1 if j == 0 else 2)
    return minimax(mp.ln, 1 + j / 256, 1 + (j + 1) / 256, 3)


def short_reciprocal_row(j):
    recip = to_multiple(1 / (1 + mpf(j) / 64), -12)
    ln = -mp.ln(recip)
    return *head_and_tail(ln, to_multiple(ln, -43, toward_zero), f64), recip


def slice_row(j):
    point = 1 + mpf(j) / 256
    ln = mp.ln(point)
    return *head_and_tail(ln, f64(ln, toward_zero), f64), f64(1 / point)


with Header(__file__, "explog/tables/inverse_hyperbolic.h") as header:
    header.text(ROW)
    header.table("ln m on [1 + j/256, 1 + (j + 1)/256], to the least relative error. The first and the last are Taylor "
                 "cubics, so that ln y is accurate for y near 1 and continuous where y passes a power of two.",
                 "Polynomial<double, 3>", "cubicLogTable", f64, (([f64(c) for c in cubic(j)],) for j in range(256)))
    header.table("The points near 1 + j/64 whose reciprocals are multiples of 2^-12. The head is a multiple of 2^-43.",
                 "LogAndReciprocal<double>", "reciprocalLogTable65", f64, map(short_reciprocal_row, range(65)))
    header.table("The points 1 + j/256, with the head rounded down.",
                 "LogAndReciprocal<double>", "logTable256", f64, map(slice_row, range(256)))
