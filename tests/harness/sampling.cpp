#include "harness/sampling.h"

#include <algorithm>

namespace qvx::test {

Range uniform(PerPrecision low, PerPrecision high) {
    return [=](Random& random, Precision p) {
        // In 64 bits, so that small values get a full significand too.
        const long double fraction = static_cast<long double>(random()) * 0x1p-64L;
        return static_cast<double>(low.in(p) + (static_cast<long double>(high.in(p)) - low.in(p)) * fraction);
    };
}

Range binades(PerPrecision low, PerPrecision high) {
    return [=](Random& random, Precision p) {
        const uint64_t first = encode(p, low.in(p));
        const uint64_t last = std::min(encode(p, high.in(p)), encode(p, inf) - 1);
        return decode(p, first + random() % (last - first + 1));
    };
}

Range around(std::vector<PerPrecision> points) {
    return [points = std::move(points)](Random& random, Precision p) {
        const uint64_t centre = encode(p, points[random() % points.size()].in(p));
        const uint64_t reach = uint64_t{2} << random() % (fractionWidth(p) - 10);
        const uint64_t steps = random() % reach;
        const uint64_t magnitude = centre & ~signPattern(p);
        const uint64_t moved = random() % 2 == 0 ? magnitude + steps : magnitude - std::min(steps, magnitude);
        return decode(p, (centre & signPattern(p)) | std::min(moved, encode(p, inf) - 1));
    };
}

Range eitherSign(Range range) {
    return [range = std::move(range)](Random& random, Precision p) {
        const double x = range(random, p);
        return random() % 2 == 0 ? x : -x;
    };
}

Range negative(Range range) {
    return [range = std::move(range)](Random& random, Precision p) { return -range(random, p); };
}

Region::Region(std::initializer_list<Range> parts)
    : draw([ranges = std::vector(parts)](Random& random, Precision p) {
          std::array<double, 4> values{};
          for (size_t i = 0; i < values.size(); ++i) values[i] = ranges[i % ranges.size()](random, p);
          return values;
      }) {}

ArgumentBits Region::operator()(Random& random, Precision p, int parts) const {
    const auto values = draw(random, p);
    ArgumentBits bits{};
    for (int i = 0; i < parts; ++i) bits[i] = encode(p, values[i]);
    return bits;
}

uint64_t hostilePart(Random& random, Precision p) {
    const uint64_t sign = random() & signPattern(p);
    const uint64_t pattern = random() & (signPattern(p) - 1);
    const uint64_t smallestNormal = uint64_t{1} << fractionWidth(p);
    const uint64_t fraction = pattern % smallestNormal;
    const uint64_t infinity = encode(p, inf);
    switch (random() % 12) {
        case 0:
            return sign;
        case 1:
            return sign | infinity;
        case 2:
            return sign | infinity | fraction | 1;
        case 3:
            return sign | fraction >> random() % fractionWidth(p);
        case 4:
            return sign | encode(p, 0.5 * static_cast<double>(random() % 9));
        case 5: {
            const std::array edges{smallestNormal, encode(p, 1), encode(p, 2), infinity - 2 * smallestNormal, infinity};
            return sign | (edges[pattern % edges.size()] + random() % 5 - 2);
        }
        case 6:
        case 7:
            return sign | encode(p, binades(0x1p-12, 0x1p20)(random, p));
        default:
            return sign | pattern;
    }
}

}  // namespace qvx::test
