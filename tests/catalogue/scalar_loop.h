// A function as a user would write it without this library: a loop over one element at a time.
// It is the benchmark's baseline, and in binary64 it is the reference for the sweep over all binary32 arguments.
#pragma once

#include <cmath>
#include <complex>
#include <concepts>

namespace qvx::test {

// The function is a generic lambda whose parameters are `Real auto` or `Complex auto`.
// It returns a real, a std::complex, or a std::pair for two destinations.
template <class T>
concept Real = std::floating_point<T>;
template <class T>
concept Complex = std::same_as<T, std::complex<typename T::value_type>>;

struct ScalarLoop {
    enum class Kind { CLibrary, Expression, ReferenceOnly };
    // The stride of the second source is 1, or 0 for a value.
    using Loop = void (*)(const void* first, const void* second, int stride, void* results, void* more, int count);

    Kind kind;
    Loop binary32;
    Loop binary64;
};

template <class Function, class Part>
void loopOver(const void* first, const void* second, int stride, void* results, void* more, int count) {
    constexpr bool real = std::invocable<Function, Part> || std::invocable<Function, Part, Part>;
    using Element = std::conditional_t<real, Part, std::complex<Part>>;
    const auto resultOf = [a = static_cast<const Element*>(first), b = static_cast<const Element*>(second),
                           stride](int i) {
        if constexpr (std::invocable<Function, Element>) {
            return Function{}(a[i]);
        } else {
            return Function{}(a[i], b[i * stride]);
        }
    };
    for (int i = 0; i < count; ++i) {
        const auto y = resultOf(i);
        if constexpr (requires { y.second; }) {
            static_cast<Part*>(results)[i] = static_cast<Part>(y.first);
            static_cast<Part*>(more)[i] = static_cast<Part>(y.second);
        } else {
            using Result = std::conditional_t<Real<decltype(resultOf(i))>, Part, std::complex<Part>>;
            static_cast<Result*>(results)[i] = static_cast<Result>(y);
        }
    }
}

template <class Function>
ScalarLoop scalarLoop(ScalarLoop::Kind kind) {
    return {kind, loopOver<Function, float>, loopOver<Function, double>};
}

// A function of the C library.
template <class Function>
ScalarLoop cLibrary(Function /*f*/) {
    return scalarLoop<Function>(ScalarLoop::Kind::CLibrary);
}
// The plain expression, where the C library has no such function.
template <class Function>
ScalarLoop expression(Function /*f*/) {
    return scalarLoop<Function>(ScalarLoop::Kind::Expression);
}
// Accurate, but nothing that it would be fair to be timed against.
template <class Function>
ScalarLoop referenceOnly(Function /*f*/) {
    return scalarLoop<Function>(ScalarLoop::Kind::ReferenceOnly);
}

}  // namespace qvx::test
