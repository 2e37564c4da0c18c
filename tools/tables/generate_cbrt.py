"""The cube roots and reciprocal cube roots from which the binary64 kernels start."""

from mpmath import mp, mpf

from tablegen import Header, f64, head_and_tail, toward_zero

INTERVALS = 32

ROW = """
template <class T>
struct CubeRootRow {
    T reciprocal;
    T head;
    T tail;
};
"""


def rows(root):
    for residue in range(3):
        for j in range(INTERVALS):
            midpoint = 1 + (j + mpf(1) / 2) / INTERVALS
            value = root(2**residue * midpoint)
            yield (f64(1 / midpoint), *head_and_tail(value, f64(value, toward_zero), f64))


with Header(__file__, "power/tables/cbrt.h") as header:
    header.text(ROW)
    header.table("Row 32 residue + j, with c = 1 + (j + 1/2) / 32: 1/c, and cbrt(2^residue * c) = head + tail with the "
                 "head rounded toward zero.",
                 "CubeRootRow<double>", "cbrtTable64f", f64, rows(mp.cbrt))
    header.table("The same for 1/cbrt(2^residue * c).",
                 "CubeRootRow<double>", "invCbrtTable64f", f64, rows(lambda x: 1 / mp.cbrt(x)))
