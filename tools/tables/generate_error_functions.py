"""The piecewise polynomials of Erf, Erfc and CdfNorm, and the powers of two of their Gaussian factor."""

from mpmath import mp, mpf

from fitting import evaluate, interpolate, interpolate_from, minimax, pieces, rounded, rounded_minimax
from tablegen import Header, f64, head_and_tail, powers_of_two, to_precision, toward_zero

mp.prec = 200

INCLUDES = ["special/piecewise.h"]


def write_pieces(header, comment, row_type, name, first_end, per_binade, end, row_for, beyond=()):
    intervals = [(mpf(0), mpf(first_end)), *pieces(first_end, end, per_binade)]
    rows = [row_for(low, high) for low, high in intervals] + list(beyond)
    header.table(comment, row_type, f"{name}Rows", f64, rows)
    header.text(f"inline constexpr Piecewise<{row_type}> {name}{{\n    .rows = {name}Rows, .count = {len(rows)}, "
                f".firstEnd = {first_end}, .perBinade = {per_binade}}};")


def split(x):
    """A head of 26 bits, and the rest."""
    return head_and_tail(x, to_precision(f64(x), 26, toward_zero), f64)


def fit_about(f, origin, low, high, degree):
    return interpolate(lambda t: f(origin + t), low - origin, high - origin, degree)


# ---- erf

def one(degree):
    return [1] + [0] * degree


def erf_series(degree):
    return [2 / mp.sqrt(mp.pi) * (-1) ** (n // 2) / (mp.factorial(n // 2) * n) if n % 2 else 0
            for n in range(degree + 1)]


def erf_about(origin, low, high, degree):
    if low == 0:
        return interpolate_from(0, mp.erf, high, degree)
    # Where erf is nearly 1, the error of the fit must not carry it beyond.
    constant, *higher = fit = fit_about(mp.erf, origin, low, high, degree)
    peak = max(evaluate(fit, y - origin) for y in mp.linspace(low, high, 65))
    return [constant - max(peak - 1, 0)] + higher


def erf_in_y(degree):
    return lambda low, high: [rounded(erf_about(0, low, high, degree))]


def erf_about_midpoint(degree):
    def row(low, high):
        if low == 0:
            return 0, [rounded(erf_series(degree))]
        midpoint = (low + high) / 2
        return midpoint, [rounded(erf_about(midpoint, low, high, degree))]
    return row


def erf_with_tail(low, high):
    origin = {0: 0, 5.5: f64(mpf("5.7107935978972542"))}.get(low, (low + high) / 2)
    coefficients = erf_about(origin, low, high, 10)
    return origin, f64(coefficients[0] - f64(coefficients[0])), [rounded(coefficients)]


with Header(__file__, "special/tables/erf.h", INCLUDES) as header:
    comment = "erf(y). The last row is the constant 1."
    write_pieces(header, comment, "Polynomial<double, 3>", "erfA21", 2**-5, 16, 4, erf_in_y(3), [[one(3)]])
    write_pieces(header, comment, "Polynomial<double, 6>", "erfA24", 2**-3, 4, 4, erf_in_y(6), [[one(6)]])
    write_pieces(header, comment, "Piece<double, 7>", "erfA26", 2**-3, 4, 6, erf_about_midpoint(7), [(0, [one(7)])])
    write_pieces(header, comment, "Piece<double, 13>", "erfA50", 2**-3, 4, 6, erf_about_midpoint(13), [(0, [one(13)])])
    write_pieces(header, comment, "PieceWithTail<double, 10>", "erfA53", 2**-3, 8, 6, erf_with_tail,
                 [(0, 0, [one(10)])])


# ---- The tails of the two distributions, without their Gaussian factors. Each piece is expanded about its left end.

def scaled_erfc(y):
    return mp.exp(y * y) * mp.erfc(y)


def scaled_normal_tail(y):
    return scaled_erfc(y / mp.sqrt(2)) / 2


def scaled_erfc_in_y(low, high):
    if low == 0:
        return [rounded((-1) ** n / mp.gamma(mpf(n) / 2 + 1) for n in range(4))]  # the Taylor polynomial
    return [rounded(interpolate(scaled_erfc, low, high, 3))]


def plain_piece(f, degree):
    return lambda low, high: (low, [rounded(fit_about(f, low, low, high, degree))])


def normal_tail_sextic(low, high):
    if low == 0:
        # This constant term is CdfNorm(-0) in class A26, and is not to change with the method of fitting.
        return low, [rounded(minimax(scaled_normal_tail, 0, high, 6, {0: f64(mpf("0.4999999999784888"))}))]
    return plain_piece(scaled_normal_tail, 6)(low, high)


def tight_piece(f):
    """Class A50 has no error to spare, so this is the best fit that binary64 coefficients allow."""
    def row(low, high):
        return low, [rounded_minimax(lambda t: f(low + t), 0, high - low, 12, f64, {0: f(0)} if low == 0 else {})]
    return row


def split_piece(f):
    def row(low, high):
        c = interpolate_from(f(0), f, high, 13) if low == 0 else fit_about(f, low, low, high, 13)
        return low, split(c[0]), split(c[1]), [rounded(c[2:])]
    return row


with Header(__file__, "special/tables/erfc.h", INCLUDES) as header:
    comment = "exp(y^2) erfc(y)."
    write_pieces(header, comment, "Polynomial<double, 3>", "scaledErfcA21", 2**-6, 16, 10.5, scaled_erfc_in_y)
    write_pieces(header, comment, "Piece<double, 6>", "scaledErfcA24", 2**-2, 4, 12, plain_piece(scaled_erfc, 6))
    write_pieces(header, comment, "Piece<double, 12>", "scaledErfcA50", 2**-2, 4, 28, tight_piece(scaled_erfc))
    write_pieces(header, comment, "SplitPiece<double, 13>", "scaledErfcA53", 2**-2, 4, 28, split_piece(scaled_erfc))

with Header(__file__, "special/tables/cdf_norm.h", INCLUDES) as header:
    comment = "exp(y^2 / 2) (1 - Phi(y))."
    tail = scaled_normal_tail
    write_pieces(header, comment, "Piece<double, 3>", "scaledNormalTailA21", 2**-6, 16, 15, plain_piece(tail, 3))
    write_pieces(header, comment, "Piece<double, 6>", "scaledNormalTailA26", 2**-2, 4, 40, normal_tail_sextic)
    write_pieces(header, comment, "Piece<double, 12>", "scaledNormalTailA50", 2**-2, 4, 40, tight_piece(tail))
    write_pieces(header, comment, "SplitPiece<double, 13>", "scaledNormalTailA53", 2**-2, 4, 40, split_piece(tail))

with Header(__file__, "special/tables/gauss_exp.h") as header:
    powers = powers_of_two(128)
    header.table("2^(j/128).", "double", "expTable128", f64, rounded(powers))
    header.table("2^(j/128) = head + tail, with a head of 26 bits.", "HeadTail<double>", "splitExpTable128", f64,
                 map(split, powers))
