"""Polynomial fits for the table generators.

A polynomial is the list of its coefficients, the constant term first. It is in the variable of the function fitted:
for an expansion about x0, fit `lambda t: f(x0 + t)` on [low - x0, high - x0].
"""

from functools import lru_cache
from itertools import groupby

from mpmath import mp, mpf

from tablegen import f64


def rounded(coefficients):
    return [f64(c) for c in coefficients]


def pieces(low, end, per_binade):
    """The intervals from low, a power of two, up to end: per_binade equal ones in each binade."""
    while low < end:
        high = low + mp.ldexp(1, mp.frexp(low)[1] - 1) / per_binade
        yield mpf(low), high
        low = high


def evaluate(coefficients, t):
    return mp.polyval(coefficients[::-1], t)


@lru_cache(maxsize=None)
def _cosines(parts, _precision):
    return [mp.cospi(mpf(i) / parts) for i in range(parts + 1)]


def _chebyshev_grid(low, high, parts):
    """The extrema of the Chebyshev polynomial of degree `parts` on [low, high], ends included."""
    return [(mpf(low) + high) / 2 - (mpf(high) - low) / 2 * c for c in _cosines(parts, mp.prec)]


def interpolate(f, low, high, degree):
    """The polynomial that agrees with f at the Chebyshev nodes of [low, high]. It is close to the best one."""
    nodes = _chebyshev_grid(low, high, 2 * (degree + 1))[1::2]
    differences = [f(t) for t in nodes]
    for order in range(1, degree + 1):
        for i in range(degree, order - 1, -1):
            differences[i] = (differences[i] - differences[i - 1]) / (nodes[i] - nodes[i - order])

    coefficients = []
    for node, difference in zip(nodes[::-1], differences[::-1]):
        coefficients = [a - node * b for a, b in zip([difference] + coefficients, coefficients + [0])]
    return coefficients


def interpolate_from(constant, f, high, degree):
    """The same on [0, high], with exactly the given constant term, which has to be f(0)."""
    return [mpf(constant)] + interpolate(lambda t: (f(t) - constant) / t, 0, high, degree - 1)


def _solve(rows):
    """Gaussian elimination. Each row is an equation, its right-hand side last."""
    if not rows:
        return []
    pivot = max(rows, key=lambda row: abs(row[0]))
    scaled = [a / pivot[0] for a in pivot[1:]]
    rest = _solve([[a - row[0] * b for a, b in zip(row[1:], scaled)] for row in rows if row is not pivot])
    return [scaled[-1] - mp.fdot(scaled[:-1], rest)] + rest


def _alternating_peaks(errors, count):
    """The indices of `count` large errors of alternating sign, the largest of all among them."""
    def size(i):
        return abs(errors[i])

    def peaks_among(indices):
        return [max(run, key=size) for _, run in groupby(indices, key=lambda i: errors[i] > 0)]

    peaks = peaks_among(range(len(errors)))
    while len(peaks) > count:
        # Dropping an inner peak merges its neighbours, and so loses two.
        peaks.remove(min(peaks if len(peaks) > count + 1 else (peaks[0], peaks[-1]), key=size))
        peaks = peaks_among(peaks)
    return peaks


class _RelativeFit:
    """Remez's exchange algorithm, on a grid on which f is evaluated only once."""

    POINTS_PER_COEFFICIENT = 8
    TOLERANCE = 1.001
    MOST_EXCHANGES = 30

    def __init__(self, f, low, high, degree):
        self.degree = degree
        grid = _chebyshev_grid(low, high, self.POINTS_PER_COEFFICIENT * (degree + 1))
        # With these terms, t^power / f(t), a perfect fit sums to 1 at every point.
        self.terms = [[t**power / y for power in range(degree + 1)] for t, y in zip(grid, map(f, grid))]

    def best(self, fixed):
        """The coefficients and their largest relative error."""
        free = [power for power in range(self.degree + 1) if power not in fixed]
        equations = [[terms[power] for power in free] + [1 - mp.fdot((terms[p], c) for p, c in fixed.items())]
                     for terms in self.terms if any(terms[power] for power in free)]
        peaks = [i * (len(equations) - 1) // len(free) for i in range(len(free) + 1)]
        for _ in range(self.MOST_EXCHANGES):
            level, *solution = _solve([[mpf(-1) ** n] + equations[i] for n, i in enumerate(peaks)])
            errors = [equation[-1] - mp.fdot(equation[:-1], solution) for equation in equations]
            error = max(map(abs, errors))
            if error <= self.TOLERANCE * abs(level):
                coefficients = {**fixed, **dict(zip(free, solution))}
                return [mpf(coefficients[power]) for power in range(self.degree + 1)], error
            peaks = _alternating_peaks(errors, len(free) + 1)
        raise ArithmeticError("the exchange does not converge")

    def weight(self, power):
        """The most that a unit change of one coefficient does to the relative error."""
        return max(abs(terms[power]) for terms in self.terms)


def minimax(f, low, high, degree, fixed=None):
    """The polynomial of least maximum relative error. f must have no zero in [low, high].

    `fixed` maps powers to coefficients that are given. If there are any, 0 must not lie strictly inside the interval.
    """
    return _RelativeFit(f, low, high, degree).best(fixed or {})[0]


def rounded_minimax(f, low, high, degree, rounded, fixed=None):
    """The same with every coefficient passed through `rounded`. 0 must not lie strictly inside the interval.

    They are rounded from the constant term up, and the higher ones are fitted again to make up for each.
    """
    fit = _RelativeFit(f, low, high, degree)
    fixed = dict(fixed or {})
    coefficients, error = fit.best(fixed)
    for power in range(degree):
        fixed[power] = rounded(coefficients[power])
        if abs(fixed[power] - coefficients[power]) * fit.weight(power) > error / 32:
            coefficients, error = fit.best(fixed)
    return [fixed[power] for power in range(degree)] + [rounded(coefficients[degree])]
