"""The piecewise polynomials of Tanh.

The coefficients given by their bits are fixed, because they decide the results for the smallest arguments.
"""

from mpmath import mp, mpf

from fitting import interpolate, pieces, rounded, rounded_minimax
from tablegen import Header, f64, head_and_tail

ROWS = """
// tanh a = series(a - centre)
template <class V>
struct TanhPiece {
    Polynomial<V, 13> series;
    V centre;
};

// tanh a = constant + y * slope(y), with y = a - centre
template <class V>
struct SplitTanhPiece {
    HeadTail<V> constant;
    Polynomial<V, 9> slope;
    V centre;
};
"""


def given(*patterns):
    return [f64.from_bits(pattern) for pattern in patterns]


def tanh_about(centre):
    return lambda y: mp.tanh(centre + y)


def fit_about(centre, low, high, degree):
    return interpolate(tanh_about(centre), low - centre, high - centre, degree)


def binary32_rows(first_rows, first_piece, per_binade):
    degree = len(first_rows[0]) - 1
    fitted = [rounded(fit_about(0, low, high, degree)) for low, high in pieces(first_piece, 10, per_binade)]
    return [(row,) for row in first_rows + fitted[len(first_rows) - 1:] + [[1] + [0] * degree]]


def a50_rows():
    odd_terms = given(0x3FF0000000000000, 0xBFD5555555555551, 0x3FC111111110ED4D, 0xBFABA1BA1ACB0632,
                      0x3F9664F355233884, 0xBF822601BC42CA2C, 0x3F6CC8780EA6A00B)
    yield ([c for odd in odd_terms for c in (0, odd)],), 0
    for low, high in pieces(1 / 8, 20, 4):
        centre = (low + high) / 2
        yield (rounded(fit_about(centre, low, high, 13)),), centre
    yield ([1] + [0] * 13,), 0


def a53_rows():
    def row(series, centre):
        return head_and_tail(series[0], f64(series[0]), f64), (rounded(series[1:]),), centre

    fixed = dict(zip((0, 1, 2, 3, 5), [0, 1] + given(0xBD197DEAD79668D3, 0xBFD555555553AF3C, 0x3FC11111563849D6)))
    yield row(rounded_minimax(mp.tanh, mpf(2) ** -12, 1 / 8, 10, f64, fixed), 0)

    for low, high in pieces(1 / 8, 20, 8):
        centre = f64.from_bits(0x403287E0C98F84E5) if high == 20 else (low + high) / 2
        series = fit_about(centre, low, high, 10)
        if low == 1 / 8:
            head, tail, slope = given(0x3FC0E6973998DA48, 0x3C3708A564FAD29A, 0x3FEF712EB25C0888)
            series[:2] = head + tail, slope
        yield row(series, centre)
    yield row([1] + [0] * 10, 0)


A11_FIRST_ROWS = [given(0, 0x3FEFFEAA0FCD8264), given(0x3EF75B074ED943B7, 0x3FEFF77FD75E60F6)]
A21_FIRST_ROWS = [given(0, 0x3FF00000022C70EB, 0xBED00E878CFFA194, 0xBFD551766D0607A9)]
A24_FIRST_ROWS = [given(0, 0x3FF000000006A31D, 0xBE6DEFDE92C4F79B, 0xBFD5553F7294F0DD, 0xBF276CBDCCCDB701,
                        0x3FC16BE24561FB19, 0xBF945BC4A4EAA3AF)]

with Header(__file__, "explog/tables/tanh.h") as header:
    header.text(ROWS)
    header.table("tanh a below 1/32, on sixteenths of a binade up to 10, and beyond.",
                 "Polynomial<double, 1>", "tanhPieceTableA11", f64, binary32_rows(A11_FIRST_ROWS, 1 / 32, 16))
    header.table("tanh a below 1/32, on sixteenths of a binade up to 10, and beyond.",
                 "Polynomial<double, 3>", "tanhPieceTableA21", f64, binary32_rows(A21_FIRST_ROWS, 1 / 32, 16))
    header.table("tanh a below 1/8, on quarters of a binade up to 10, and beyond.",
                 "Polynomial<double, 6>", "tanhPieceTableA24", f64, binary32_rows(A24_FIRST_ROWS, 1 / 8, 4))
    header.table("tanh a below 1/8, on quarters of a binade up to 20, and beyond.",
                 "TanhPiece<double>", "tanhPieceTableA50", f64, a50_rows())
    header.table("tanh a below 1/8, on eighths of a binade up to 20, and beyond.",
                 "SplitTanhPiece<double>", "tanhPieceTableA53", f64, a53_rows())
