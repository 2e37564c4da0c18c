"""The tables of Sinh and Cosh, besides those that they share with Exp."""

from mpmath import mp

from tablegen import Header, down, f32, f64, head_and_tail, to_precision

ROWS = """
// What belongs to e^x, and what belongs to e^-x.
template <class V>
struct RisingFalling {
    V rising;
    V falling;
};

template <class V>
struct SplitRisingFalling {
    HeadTail<V> rising;
    HeadTail<V> falling;
};

struct CoshSinh {
    double cosh;
    double sinh;
};
"""


def power_pairs(rounded):
    return [(rounded(mp.power(2, mp.mpf(j) / 64)), rounded(mp.power(2, mp.mpf(-j) / 64))) for j in range(64)]


def split(x):
    return head_and_tail(x, to_precision(x, 18, down), f32)


with Header(__file__, "explog/tables/sinh_cosh.h") as header:
    header.text(ROWS)
    header.table("2^(j/64) and 2^(-j/64).", "RisingFalling<float>", "expPairTable32", f32, power_pairs(f32))
    header.table("2^(j/64) and 2^(-j/64), each as head + tail, with the head rounded down to 18 bits.",
                 "SplitRisingFalling<float>", "coshHeadTailTable32", f32, power_pairs(split))
    header.table("cosh(i/32) and sinh(i/32).", "CoshSinh", "sinhSmallCoshSinhTable", f64,
                 ((f64(mp.cosh(i / 32)), f64(mp.sinh(i / 32))) for i in range(4)))
