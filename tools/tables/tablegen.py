"""What the table generators share: exact rounding, and writing a table as a C++ header.

Values are mpmath numbers throughout. They are rounded only where a generator says so, and a header refuses a value
that its type cannot hold exactly.
"""

from pathlib import Path

from mpmath import mp, mpf

mp.prec = 400

ROOT = Path(__file__).resolve().parents[2]
LINE_WIDTH = 120

nearest = mp.nint
down = mp.floor
up = mp.ceil


def toward_zero(x):
    return mp.floor(x) if x >= 0 else mp.ceil(x)


def to_multiple(x, exponent, rounding=nearest):
    """x rounded to a multiple of 2^exponent."""
    return mp.ldexp(rounding(mp.ldexp(x, -exponent)), exponent)


def to_precision(x, bits, rounding=nearest):
    """x rounded to that many significant bits."""
    return to_multiple(x, mp.frexp(x)[1] - bits, rounding)


class Format:
    """A binary floating-point format. Calling it rounds a value to the format."""

    def __init__(self, exponent_bits, precision, suffix):
        self.precision = precision
        self.width = exponent_bits + precision
        self.min_exponent = 2 - 2 ** (exponent_bits - 1)
        self.suffix = suffix

    def _last_place(self, x):
        binade = mp.frexp(x)[1] - 1 if x != 0 else self.min_exponent
        return max(binade, self.min_exponent) - (self.precision - 1)

    def __call__(self, x, rounding=nearest):
        return to_multiple(x, self._last_place(x), rounding)

    def bits(self, x):
        """The bit pattern of x rounded to nearest (binary32 and binary64)."""
        magnitude = abs(self(x))
        last_place = self._last_place(magnitude)
        binades = last_place + self.precision - 1 - self.min_exponent
        sign = 1 << (self.width - 1) if x < 0 else 0
        return sign + (binades << (self.precision - 1)) + int(mp.ldexp(magnitude, -last_place))

    def fraction(self, x):
        """The stored fraction bits of x rounded to nearest."""
        return self.bits(x) % 2 ** (self.precision - 1)

    def from_bits(self, pattern):
        sign, magnitude = divmod(pattern, 2 ** (self.width - 1))
        field, fraction = divmod(magnitude, 2 ** (self.precision - 1))
        significand = fraction + (2 ** (self.precision - 1) if field else 0)
        return (-1) ** sign * mp.ldexp(significand, max(field, 1) + self.min_exponent - self.precision)

    def literal(self, x):
        if x is NEGATIVE_ZERO:
            return "-0.0" + self.suffix
        if self(x) != x:
            raise ValueError(f"{x} has not been rounded to {self.precision} bits")
        if x == 0:
            return "0.0" + self.suffix
        significand, exponent = mp.frexp(abs(x))
        digits = (self.precision + 2) // 4
        fraction = int(mp.ldexp(2 * significand - 1, 4 * digits))
        return f"{'-' if x < 0 else ''}0x1.{fraction:0{digits}X}p{exponent - 1:+d}{self.suffix}"


class Word:
    """An unsigned integer type, written in hexadecimal."""

    def __init__(self, width):
        self.width = width

    def literal(self, n):
        if not 0 <= n < 2**self.width:
            raise ValueError(f"{n} does not fit {self.width} bits")
        return f"0x{n:0{self.width // 4}X}"


NEGATIVE_ZERO = object()  # mpmath has only one zero

f32 = Format(8, 24, "f")
f64 = Format(11, 53, "")
f80 = Format(15, 64, "L")
u32 = Word(32)
u64 = Word(64)


def head_and_tail(x, head, tail_format):
    """The row (head, x - head), with the tail rounded to nearest."""
    return mpf(head), tail_format(x - head)


def head_and_relative_tail(x, kind, rounding=nearest):
    """The row (head, tail) with x = head * (1 + tail). The rounding is that of the head."""
    head = kind(x, rounding)
    return head, kind(x / head - 1)


def split_sin_cos_row(cos, sin):
    """A splitSinCosRow. The sine's tail has 24 bits."""
    anchor = to_precision(cos, 1)
    return f64(cos - anchor), f64(sin), to_precision(sin - f64(sin), 24), anchor


def powers_of_two(steps):
    """2^(j/steps), from 1 to before 2."""
    return [mp.power(2, mpf(j) / steps) for j in range(steps)]


def octave_points(steps):
    """1 + j/steps, from 1 to 2."""
    return [1 + mpf(j) / steps for j in range(steps + 1)]


def _initialiser(value, kind):
    if isinstance(value, (tuple, list)):
        return "{" + ", ".join(_initialiser(part, kind) for part in value) + "}"
    return kind.literal(value)


def _fill(words, indent, hanging_indent):
    lines = [indent + words[0]]
    for word in words[1:]:
        if len(lines[-1]) + 1 + len(word) > LINE_WIDTH:
            lines.append(hanging_indent + word)
        else:
            lines[-1] += " " + word
    return lines


class Header:
    """A generated header, src/<path>, written at the end of a `with` block."""

    def __init__(self, generator, path, includes=("core/formula.h",)):
        self.path = ROOT / "src" / path
        folder = path.split("/")[0]
        self.namespace = "qvx" if folder == "core" else "qvx::" + folder
        source = Path(generator).resolve().relative_to(ROOT)
        self.lines = [f"// Generated by {source}. Do not edit.", "#pragma once", ""]
        self.lines += [f'#include "{name}"' for name in includes] + ["", f"namespace {self.namespace} {{"]

    def text(self, source):
        """C++ as it stands, such as the struct of a row."""
        self.lines += ["", source.strip("\n")]

    def table(self, comment, row_type, name, kind, rows):
        """An array of values of `kind`, or of rows given as (nested) tuples of them."""
        rows = list(rows)
        entries = [_initialiser(row, kind) + "," for row in rows]
        self.lines += [""] + _fill(comment.split(), "// ", "// ")
        self.lines.append(f"alignas(64) inline constexpr {row_type} {name}[{len(rows)}] = {{")
        if isinstance(rows[0], (tuple, list)):
            for entry in entries:
                self.lines += _fill(entry.split(), " " * 4, " " * 5)
        else:
            self.lines += _fill(entries, " " * 4, " " * 4)
        self.lines.append("};")

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if error is not None:
            return
        contents = "\n".join(self.lines + ["", f"}}  // namespace {self.namespace}", ""])
        if not self.path.exists() or self.path.read_text() != contents:
            self.path.parent.mkdir(parents=True, exist_ok=True)
            self.path.write_text(contents)
