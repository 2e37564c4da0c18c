/*
 * Writes parts as bit patterns, 8 or 16 hexadecimal digits wide, with the value in brackets to 9
 * or 17 significant digits, enough to tell neighbouring values apart.
 */
#include "harness/values.h"

#include <cinttypes>
#include <cstdio>

namespace qvx::test {

std::string describe(Precision p, const uint64_t* parts, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::array<char, 64> part{};
        std::snprintf(part.data(), part.size(), "%s0x%0*" PRIX64 " (%.*g)", i == 0 ? "" : ", ", 2 * partSize(p),
                      parts[i], p == Precision::Single ? 9 : 17, decode(p, parts[i]));
        text += part.data();
    }
    return text;
}

}  // namespace qvx::test
