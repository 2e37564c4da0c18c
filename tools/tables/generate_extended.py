"""The tables of the extended-precision functions beneath the complex kernels.

A head only has to be short and close, since its tail makes up the rest. Some heads are not the nearest such value; they
are listed here, because the last bit of a result can depend on them.
"""

from mpmath import mp, mpf

from tablegen import Header, down, f32, f64, f80, head_and_tail, to_multiple, to_precision, toward_zero

# j: units of 2^-31 from the nearest head
EXP_HEAD_MOVES = {
    **dict.fromkeys((-125, -105, -93, -64, -60, -53, -50, -43, -37, -28, -20, -6, -4,
                     6, 29, 40, 49, 60, 65, 77, 95, 107, 127), 1),
    **dict.fromkeys((-124, -110, -103, -91, -89, -85, -80, -78, -68, -47, -31, -12,
                     18, 23, 27, 31, 45, 54, 55, 57, 59, 64, 97, 105, 109, 110, 113, 114, 115, 116, 117, 121, 124), -1),
    108: -2,
}

# |j|: binary32 last places away from zero
TANGENT_HEAD_MOVES = {4: 1, 5: -1, 8: -1, 12: -1, 13: 1, 14: 1}
COTANGENT_HEAD_MOVES = {1: 1, 3: 2, 6: 1, 7: 2, 11: 1, 12: 1, 13: -1}
SUM_HEAD_MOVES = {2: -1, 6: 1, 8: 1, 11: -1}
LAST_COTANGENT_TAIL = f64.from_bits(0x2714A8729FC3DDB7)  # 2^-398, as good as the exact 0

LOG_HEADS = {0: f64.from_bits(0x3F60040155D5A000), 255: f64.from_bits(0x3FE62643FECFC000)}


def exp_row(j):
    x = mp.power(2, mpf(j) / 256)
    return head_and_tail(x, to_multiple(x, -31) + mp.ldexp(EXP_HEAD_MOVES.get(j, 0), -31), f64)


def four_over_pi_pieces(count):
    with mp.workprec(31 * count + 200):
        x = mp.ldexp(4 / mp.pi, 217)
        sums = [0] + [to_multiple(x, 218 - 31 * i, down) for i in range(1, count + 1)]
        return [after - before for before, after in zip(sums, sums[1:])]


def tan_row(j):
    def pair(x, moves):
        return head_and_tail(x, f32.from_bits(f32.bits(x) + moves.get(j, 0)), f64)

    if j < 0:
        return tuple((-head, -tail) for head, tail in tan_row(-j))
    if j == 0:
        return ((0, 0),) * 3
    if j == 16:
        return (1, 0), (-1, LAST_COTANGENT_TAIL), (2, 0)
    t = mp.tan(j * mp.pi / 64)
    return pair(t, TANGENT_HEAD_MOVES), pair(-1 / t, COTANGENT_HEAD_MOVES), pair(t + 1 / t, SUM_HEAD_MOVES)


def root_seed(k):
    m = 1 + mpf(k) / 256 if k <= 256 else mpf(k) / 128
    return to_multiple(1 / mp.sqrt(m), -11)


def asinh_log_row(x):
    head, tail = head_and_tail(x, to_precision(x, 21, toward_zero), f64)
    return tail, head


def angle_row(k):
    x, y = max(-128, min(128, 256 - k)), min(k, 128, 512 - k)
    angle = mp.atan2(y, x)
    return head_and_tail(angle, to_precision(angle, 32) if angle >= 2**-7 else to_multiple(angle, -38), f64)


with Header(__file__, "complexfunc/tables/extended_exp.h") as header:
    header.table("Entry 128 + j is 2^(j/256), for j from -128 to 128. The heads are multiples of 2^-31.",
                 "HeadTail<double>", "expTable256", f64, map(exp_row, range(-128, 129)))

with Header(__file__, "complexfunc/tables/extended_four_over_pi.h", ["core/x87.h"]) as header:
    header.table("Entries 1 to i add up to 2^217 * 4/pi, rounded down to a multiple of 2^(218 - 31 i). The factor "
                 "keeps the last of them within the format.",
                 "Extended80", "fourOverPiExtTable", f80, [0] + four_over_pi_pieces(536) + [0] * 7)

with Header(__file__, "complexfunc/tables/extended_tan.h") as header:
    header.text("struct TangentRow {\n    HeadTail<double> tangent;\n    HeadTail<double> minusCotangent;\n"
                "    HeadTail<double> tangentPlusCotangent;\n};")
    header.table("Entry 16 + j is for the angle j pi/64, for j from -16 to 16 but not 0. The heads have 24 bits.",
                 "TangentRow", "tanPi64Table", f64, map(tan_row, range(-16, 17)))

with Header(__file__, "complexfunc/tables/extended_sqrt.h") as header:
    header.table("1/sqrt(m) as a multiple of 2^-11, for m from 1 to 2 and from there to 4, in 256 steps each.",
                 "double", "invSqrtSeedTable", f64, map(root_seed, range(513)))

with Header(__file__, "complexfunc/tables/extended_log.h") as header:
    reciprocals = [to_multiple(256 / (mpf(256.5) + j), -11) for j in range(256)]
    logarithms = [-mp.log(r) for r in reciprocals]
    header.table("-ln r for each of the midpointReciprocals r, with heads of 40 bits.", "HeadTail<double>", "logValueTable", f64,
                 (head_and_tail(x, LOG_HEADS.get(j, to_precision(x, 40)), f64) for j, x in enumerate(logarithms)))
    header.table("-ln r with its parts in the other order: the remainder, then the leading 21 bits.",
                 "HeadTail<double>", "asinhLogTable", f64, map(asinh_log_row, logarithms))

with Header(__file__, "complexfunc/tables/extended_atan.h") as header:
    header.table("The angles of the whole-numbered points on the way from (128, 0) by (128, 128) and (-128, 128) to "
                 "(-128, 0). The heads have at most 32 bits.",
                 "HeadTail<double>", "atanAngleTable", f64, map(angle_row, range(513)))
