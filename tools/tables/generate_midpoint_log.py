"""The reciprocals and logarithms that Log1p, complex Ln and the far tails of the inverse error functions share."""

from mpmath import mp, mpf

from tablegen import Header, down, f64, head_and_tail, to_multiple, to_precision

reciprocals = [to_multiple(1 / (1 + (i + mpf(0.5)) / 256), -11) for i in range(256)]
logarithms = [-mp.ln(r) for r in reciprocals]

with Header(__file__, "core/tables/midpoint_log.h") as header:
    header.table("R_i = 1 / (1 + (i + 1/2) / 256), as a multiple of 2^-11.",
                 "double", "midpointReciprocals", f64, reciprocals)
    header.table("-ln R_i = head + tail, with the head rounded down to 21 bits.",
                 "HeadTail<double>", "midpointLogs", f64,
                 (head_and_tail(x, to_precision(x, 21, down), f64) for x in logarithms))
