"""The piecewise polynomials of ErfInv, ErfcInv and CdfNormInv, and the tables of their far tails."""

from mpmath import fp, mp, mpf

from fitting import interpolate, minimax
from tablegen import Header, f32, f64, to_precision, toward_zero

mp.prec = 200

INCLUDES = ["special/piecewise.h"]
SQRT2 = mp.sqrt(2)


def newton_on_log_erfc(context, s, x, tolerance):
    """The root of ln erfc(x) + s. The function is concave, so the iteration converges from any start above it."""
    while True:
        erfc = context.erfc(x)
        step = (context.log(erfc) + s) * erfc * context.exp(x * x) * context.sqrt(context.pi) / 2
        x += step
        if abs(step) < tolerance:
            return x


def erfc_inv_of_exp(s):
    """erfcinv(exp(-s)) to about 100 bits. Binary64 finds the first half, where erfc is within its range."""
    start = newton_on_log_erfc(fp, float(s), float(s) ** 0.5, 1e-10) if s < 600 else mp.sqrt(s)
    return newton_on_log_erfc(mp, s, mpf(start), 2**-48)


def split_polynomial(coefficients, kind, constant_bits, linear_bits):
    constant, linear, *higher = coefficients
    constant_head = to_precision(constant, constant_bits)
    linear_head = to_precision(linear, linear_bits, toward_zero)
    return [[kind(c) for c in [constant - constant_head, linear - linear_head] + higher]], constant_head, linear_head


# ---- G(K) = erfinv(1 - K) / (1 - K)

def ratio(k):
    return erfc_inv_of_exp(-mp.log(k)) / (1 - k) if k != 1 else mp.sqrt(mp.pi) / 2


def ratio_fits(kind, per_binade, degree, fit):
    """From K = 1 down to 2^-precision, each in t = (K - centre) / 2^e, where 2^e is the start of the binade."""
    reach = mpf(1) / (2 * per_binade)
    for e in range(-1, -kind.precision - 1, -1):
        for j in reversed(range(per_binade)):
            centre = 1 + (2 * j + 1) * reach
            yield fit(lambda t: ratio(mp.ldexp(centre + t, e)), -reach, reach, degree)


def write_ratio(header, suffix, kind, per_binade, degree, fit=interpolate, head_bits=None):
    def row(coefficients):
        return split_polynomial(coefficients, kind, *head_bits) if head_bits else [[kind(c) for c in coefficients]]

    row_type = f"{'SplitPolynomial' if head_bits else 'Polynomial'}<{'float' if kind is f32 else 'double'}, {degree}>"
    fits = list(ratio_fits(kind, per_binade, degree, fit))
    header.table(f"G(K) = erfinv(1 - K) / (1 - K), in {per_binade} rows for each binade from K = 1 downward.",
                 row_type, f"erfInvRatio{suffix}", kind, map(row, fits))
    header.table("The same times sqrt(2).",
                 row_type, f"cdfNormInvRatio{suffix}", kind, (row([SQRT2 * c for c in p]) for p in fits))


with Header(__file__, "special/tables/erf_inv_ratio.h", INCLUDES) as header:
    write_ratio(header, "A11", f32, 16, 1, fit=minimax)
    write_ratio(header, "A21", f32, 8, 3)
    write_ratio(header, "A24", f32, 8, 5, head_bits=(24, 12))
    write_ratio(header, "A26", f64, 16, 3)
    write_ratio(header, "A50", f64, 4, 11)
    write_ratio(header, "A53", f64, 4, 14, head_bits=(26, 26))


# ---- The far tails

def tail_fit(j):
    start = mpf(j) / 128
    return interpolate(lambda d: (start + d) * erfc_inv_of_exp((start + d) ** -2), 0, mpf(1) / 128, 12)


with Header(__file__, "special/tables/far_tail.h", INCLUDES) as header:
    FIRST_ROW = 4
    header.text(f"inline constexpr int firstFarTailRow = {FIRST_ROW};")
    fits = [tail_fit(j) for j in range(FIRST_ROW, 32)]
    for name, factor, text in ("erfcInvTailRows", -1, "-"), ("cdfNormInvTailRows", SQRT2, "sqrt(2) "):
        header.table(f"{text}r erfcinv(exp(-1 / r^2)) in powers of r - j / 128, for j from firstFarTailRow to 31.",
                     "SplitPolynomial<double, 12>", name, f64,
                     (split_polynomial([factor * c for c in p], f64, 16, 17) for p in fits))
