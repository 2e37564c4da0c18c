"""The logarithms and the powers of two of the Pow and Powx kernels."""

from mpmath import mp

from tablegen import Header, f64, head_and_tail, octave_points, powers_of_two, to_precision, toward_zero

C = f64.from_bits(0x3FF7154740000000)  # the first 23 bits of log2(e)


def log_pair(reciprocal, upper_half):
    value = mp.log(C / reciprocal / (2 if upper_half else 1)) / mp.ln2
    return head_and_tail(value, to_precision(value, 21, toward_zero), f64)


with Header(__file__, "power/tables/pow_32f.h") as header:
    header.text("template <class V>\nstruct PowLogRow {\n    V logarithm;\n    V reciprocal;\n};")
    header.table("ln(1 + i/256) and 1 / (1 + i/256).",
                 "PowLogRow<double>", "powLogTable32f", f64,
                 ((f64(mp.log(m)), f64(1 / m)) for m in octave_points(256)))

with Header(__file__, "power/tables/pow_64f.h") as header:
    for steps, size in (64, "Coarse"), (1024, "Fine"):
        reciprocals = [to_precision(C / m, 23) for m in octave_points(steps)]
        header.table(f"r_j = c / (1 + j/{steps}) rounded to 23 bits, where c is the first 23 bits of log2(e).",
                     "double", "powRecipTable64f" + size, f64, reciprocals)
        header.table(f"log2(c / r_j), less 1 from j = {steps // 2} on, with the head cut to 21 bits.",
                     "HeadTail<double>", "powLogPairs64f" + size, f64,
                     (log_pair(r, 2 * j >= steps) for j, r in enumerate(reciprocals)))
    header.table("2^(j/128) = head + tail.",
                 "HeadTail<double>", "powExp2Pairs64f", f64,
                 (head_and_tail(x, f64(x), f64) for x in powers_of_two(128)))
