// SSE arithmetic that has to happen exactly as written, for its flags or for the NaN that it returns.
// Left to itself the compiler folds constants, drops x * 1 and unused results, and swaps the operands of + and *.
#pragma once

#include "core/simd.h"

namespace qvx {

// x, as a value that the optimiser knows nothing about.
template <Real T>
T opaque(T x) {
    asm volatile("" : "+x"(x));
    return x;
}
template <Real T>
Vec<T> opaque(Vec<T> x) {
    asm volatile("" : "+x"(x.raw));
    return x;
}

// Has x computed although only its flags are wanted.
void keepFlagsOf(Real auto x) { asm volatile("" : : "x"(x)); }

// x * 1, really multiplied: a NaN comes back quiet, with its sign and payload.
template <Real T>
T quiet(T x) {
    return x * opaque(T{1});
}

// +infinity and +0 as the results of products that raise the SSE overflow or underflow flag, and inexact.
template <Real T>
T overflowedProduct() {
    constexpr T huge = powerOfTwo<T>(exponentBias<T>);
    return opaque(huge) * huge;
}
template <Real T>
T underflowedProduct() {
    return opaque(smallestNormal<T>) * smallestNormal<T>;
}

// a + b and a * b that give a, made quiet, when both are NaNs.
template <Real T>
Vec<T> addInOrder(Vec<T> a, Like<Vec<T>> b) {
    if constexpr (std::same_as<T, float>) {
        asm("addps %1, %0" : "+x"(a.raw) : "x"(b.raw));
    } else {
        asm("addpd %1, %0" : "+x"(a.raw) : "x"(b.raw));
    }
    return a;
}
template <Real T>
Vec<T> multiplyInOrder(Vec<T> a, Like<Vec<T>> b) {
    if constexpr (std::same_as<T, float>) {
        asm("mulps %1, %0" : "+x"(a.raw) : "x"(b.raw));
    } else {
        asm("mulpd %1, %0" : "+x"(a.raw) : "x"(b.raw));
    }
    return a;
}

}  // namespace qvx
