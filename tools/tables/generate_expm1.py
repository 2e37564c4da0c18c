"""The powers 2^(j/128) of the Expm1 kernels."""

from mpmath import mp, mpf

from tablegen import Header, down, f64, head_and_tail, to_precision

powers = [mp.power(2, mpf(j) / 128) for j in range(-64, 64)]

with Header(__file__, "explog/tables/expm1.h") as header:
    header.table("Row j + 64 is 2^(j/128) = head + tail, with the head rounded down to 32 bits.",
                 "HeadTail<double>", "expm1Table", f64,
                 (head_and_tail(x, to_precision(x, 32, down), f64) for x in powers))
