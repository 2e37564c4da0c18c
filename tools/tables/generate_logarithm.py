"""The reciprocals and logarithms of the Ln and Log10 kernels."""

from mpmath import mp, mpf

from tablegen import Header, down, f32, f64, head_and_tail, octave_points, to_multiple, to_precision, toward_zero

SHORT_LOG10_E = mpf(111) / 256

ROW = """
// The row of a point 1 + j/N: a reciprocal, a logarithm as head + tail, and the point itself.
template <class T>
struct LogarithmRow {
    T reciprocal;
    T head;
    T tail;
    T point;
};
"""


def row(kind, point, reciprocal, logarithm, head):
    return (reciprocal, *head_and_tail(logarithm, head, kind), point)


def rows_of_points(kind, log, steps, head_place):
    return [row(kind, point, kind(1 / point), log(point), to_multiple(log(point), head_place))
            for point in octave_points(steps)]


def centred(point):
    """The factor that takes the upper half of the points below 1, for kernels that raise the exponent there."""
    return 2 if point >= 1.5 else 1


def ln_a24_row(point):
    reciprocal = to_multiple(1 / point, -8)
    logarithm = -mp.ln(reciprocal)
    return row(f32, point, reciprocal, logarithm, to_multiple(logarithm, -14, down))


def ln_a53_row(point):
    reciprocal = to_multiple(1 / point, -23)
    logarithm = -mp.ln(reciprocal * centred(point))
    return row(f64, point, reciprocal, logarithm, to_precision(logarithm, 25, toward_zero))


def log10_a24_row(point):
    scaled = to_precision(SHORT_LOG10_E / point, 8, down)
    logarithm = -mp.log10(scaled * centred(point) / SHORT_LOG10_E)
    return row(f32, point, scaled, logarithm, to_precision(logarithm, 9, toward_zero))


def log10_a53_row(point):
    reciprocal = to_multiple(1 / point, -13, down)
    logarithm = -mp.log10(reciprocal)
    return row(f64, point, SHORT_LOG10_E * reciprocal, logarithm, to_precision(to_multiple(logarithm, -44, down), 42, down))


with Header(__file__, "explog/tables/logarithm.h") as header:
    header.text(ROW)
    for name, log in (("ln", mp.ln), ("log10", mp.log10)):
        header.table(f"1 / (1 + j/64), and {name}(1 + j/64) with a head that is a multiple of 2^-16.",
                     "LogarithmRow<float>", f"{name}PointTable32f", f32, rows_of_points(f32, log, 64, -16))
        header.table(f"1 / (1 + j/256), and {name}(1 + j/256) with a head that is a multiple of 2^-39.",
                     "LogarithmRow<double>", f"{name}PointTable64f", f64, rows_of_points(f64, log, 256, -39))
    header.table("R = 1 / (1 + j/64) as a multiple of 2^-8, and -ln R with a head that is a multiple of 2^-14.",
                 "LogarithmRow<float>", "lnShortReciprocalTable32f", f32, map(ln_a24_row, octave_points(64)))
    header.table("R = 1 / (1 + j/512) as a multiple of 2^-23, and -ln R (from j = 256 on, -ln 2R) with a 25-bit head.",
                 "LogarithmRow<double>", "lnShortReciprocalTable64f", f64, map(ln_a53_row, octave_points(512)))
    header.table("111/256 R in 8 bits, for R near 1 / (1 + j/128), and -log10 R (from j = 64 on, -log10 2R) with a "
                 "9-bit head.",
                 "LogarithmRow<float>", "log10ShortReciprocalTable32f", f32, map(log10_a24_row, octave_points(128)))
    header.table("111/256 R, for R = 1 / (1 + j/512) as a multiple of 2^-13, and -log10 R with a head that is a "
                 "multiple of 2^-44 of at most 42 bits.",
                 "LogarithmRow<double>", "log10ShortReciprocalTable64f", f64, map(log10_a53_row, octave_points(512)))
