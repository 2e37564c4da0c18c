"""The powers 2^(j/N) of the Exp kernels. Those that other folders read too go into core."""

from tablegen import Header, down, f32, f64, head_and_relative_tail, head_and_tail, powers_of_two, to_multiple, u32, u64

with Header(__file__, "core/tables/exp.h") as header:
    header.table("2^(j/128) = head * (1 + tail), with the head rounded down.",
                 "HeadTail<float>", "expHeadTailTable32f", f32,
                 (head_and_relative_tail(x, f32, down) for x in powers_of_two(128)))
    header.table("The fraction bits of 2^(j/128).",
                 "uint64_t", "expFractionTable64f", u64, map(f64.fraction, powers_of_two(128)))

with Header(__file__, "explog/tables/exp.h") as header:
    header.table("The fraction bits of 2^(j/128).",
                 "uint32_t", "expFractionTable32f", u32, map(f32.fraction, powers_of_two(128)))
    header.table("2^(j/64) = head + tail, with the head rounded down to a multiple of 2^-44.",
                 "HeadTail<double>", "expHeadTailTable64f", f64,
                 (head_and_tail(x, to_multiple(x, -44, down), f64) for x in powers_of_two(64)))
