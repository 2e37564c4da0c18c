// Where test arguments come from. All of it is repeatable: the same seed gives the same arguments.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "harness/values.h"

namespace qvx::test {

using Random = std::mt19937_64;

// Draws one part. What it returns is rounded to the precision afterwards.
using Range = std::function<double(Random&, Precision)>;

// A number that differs between the precisions, or one that does not.
struct PerPrecision {
    double single;
    double wide;

    PerPrecision(double both) : single(both), wide(both) {}  // NOLINT(google-explicit-constructor)
    PerPrecision(double binary32, double binary64) : single(binary32), wide(binary64) {}
    [[nodiscard]] double in(Precision p) const { return p == Precision::Single ? single : wide; }
};

Range uniform(PerPrecision low, PerPrecision high);
// Every bit pattern from low to high (0 <= low <= high) equally likely, and so every binade. Infinity is left out.
Range binades(PerPrecision low = 0, PerPrecision high = inf);
// Both sides of the points, from the points themselves out to about a thousandth of their size.
Range around(std::vector<PerPrecision> points);
Range eitherSign(Range range);
Range negative(Range range);
inline Range exactly(double x) { return uniform(x, x); }
inline Range eitherZero() { return eitherSign(exactly(0)); }
inline Range allFinite() { return eitherSign(binades()); }

// Draws the arguments of one element: from one range for all parts, from a range for each, or from one function.
class Region {
public:
    using Joint = std::function<std::array<double, 4>(Random&, Precision)>;

    Region(const Range& all) : Region({all, all, all, all}) {}  // NOLINT(google-explicit-constructor)
    Region(std::initializer_list<Range> parts);
    explicit Region(Joint joint) : draw(std::move(joint)) {}

    ArgumentBits operator()(Random& random, Precision p, int parts) const;

private:
    Joint draw;
};

// Any bit pattern, with zeros, subnormals, infinities, both kinds of NaN, small integers and extremes made common.
uint64_t hostilePart(Random& random, Precision p);

}  // namespace qvx::test
