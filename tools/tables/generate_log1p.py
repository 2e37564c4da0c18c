"""The reciprocals and logarithms of the Log1p kernels."""

from mpmath import mp, mpf

from tablegen import Header, down, f64, head_and_tail, to_multiple, to_precision

reciprocals = [to_multiple(1 / (1 + (i + mpf(0.5)) / 256), -11) for i in range(256)]
logarithms = [-mp.ln(r) for r in reciprocals]

with Header(__file__, "explog/tables/log1p.h") as header:
    header.table("R_i = 1 / (1 + (i + 1/2) / 256), as a multiple of 2^-11.",
                 "double", "log1pRecipTable", f64, reciprocals)
    header.table("-ln R_i = head + tail, with the head rounded down to 21 bits.",
                 "HeadTail<double>", "log1pLogTable", f64,
                 (head_and_tail(x, to_precision(x, 21, down), f64) for x in logarithms))
