// Elements as the tests see them: a few parts, each the bit pattern of a binary32 or a binary64.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace qvx::test {

enum class Precision { Single, Double };

// The parts of an element's arguments (x; x and y; re and im; or those of two complex numbers), and of its results.
using ArgumentBits = std::array<uint64_t, 4>;
using ResultBits = std::array<uint64_t, 2>;

constexpr double inf = std::numeric_limits<double>::infinity();

constexpr int partSize(Precision p) { return p == Precision::Single ? 4 : 8; }
constexpr int fractionWidth(Precision p) { return p == Precision::Single ? 23 : 52; }
constexpr int maxExponent(Precision p) { return p == Precision::Single ? 127 : 1023; }
constexpr uint64_t signPattern(Precision p) { return uint64_t{1} << (8 * partSize(p) - 1); }

// x rounded to the precision.
inline uint64_t encode(Precision p, double x) {
    return p == Precision::Single ? std::bit_cast<uint32_t>(static_cast<float>(x)) : std::bit_cast<uint64_t>(x);
}

inline double decode(Precision p, uint64_t bits) {
    return p == Precision::Single ? std::bit_cast<float>(static_cast<uint32_t>(bits)) : std::bit_cast<double>(bits);
}

// "0x3F800000 (1), 0x40000000 (2)"
std::string describe(Precision p, const uint64_t* parts, int count);

}  // namespace qvx::test
