// What the Atan2 kernels of both precisions share.
#pragma once

#include "core/flush_proof_loop.h"
#include "trig/arctangent.h"

namespace qvx::trig {

// The angle of (x, y) from the angle of (|x|, |y|). Where pi has a tail, the caller has taken it off that angle.
template <Real T>
Vec<T> inQuadrant(Vec<T> angle, Vec<T> y, Vec<T> x, T pi = Angles<T>::pi) {
    return (flipSign(angle, x) + (Vec<T>(pi) & signBit(x))) | signOf(y);
}

// Whether the leading words of both |y| and |x| are from `first` to before `end`.
template <Real T>
auto bothInWindow(Vec<T> y, Vec<T> x, uint32_t first, uint32_t end) {
    return wordInRange(leadingWord(magnitude(y)), first, end) & wordInRange(leadingWord(magnitude(x)), first, end);
}

// The x87 instruction takes any arguments, and knows the rules for zeros, infinities and NaNs.
template <Real T>
struct Atan2OnX87 {
    static Outcome<T> elementPath(T y, T x) { return roundTo<T>(x87Atan2(toExtended(y), toExtended(x))); }

    // Nor does it know denormals-are-zero. Below this range, a difference of coordinates can be subnormal.
    static constexpr FlushProofRange<T> flushProofRange{smallestNormal<T> * powerOfTwo<T>(fractionBits<T> + 3)};
    static constexpr auto& flushProofPath = elementPath;
};

}  // namespace qvx::trig
