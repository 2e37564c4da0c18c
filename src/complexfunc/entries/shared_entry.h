// The complex families that have no vector kernel. Every element goes through a scalar kernel that is as accurate as
// the highest class, so the three classes of a family are three names of one entry point. The entry points are defined
// in the files of their kernels.
#pragma once

#include "complexfunc/kernels/kernels.h"
#include "complexfunc/kernels/narrowing.h"
#include "core/frame.h"

// Makes a declared export another name of `entry`. A standard-call symbol ends in the size of its arguments.
// NOLINTBEGIN(bugprone-macro-parentheses): `name` is being declared
#ifdef _WIN32
#define QVX_ALIAS(name, entry, argumentBytes) decltype(entry) name __attribute__((alias(#entry "@" #argumentBytes)))
#else
#define QVX_ALIAS(name, entry, argumentBytes) decltype(entry) name __attribute__((alias(#entry)))
#endif
// NOLINTEND(bugprone-macro-parentheses)

namespace qvx::complexfunc {

template <class Element>
struct SharedEntry {
    using Guard = FpModeGuard<X87::Bits64, Sse::Callers>;
    using Loop = EveryElement;

    static Complex64fc widened(Element z) {
        if constexpr (std::same_as<Element, Complex32fc>) {
            return widenComplex32fc(z);
        } else {
            return z;
        }
    }

    static Element narrowed(Complex64fc z) {
        if constexpr (std::same_as<Element, Complex32fc>) {
            return narrowComplex32fc(z);
        } else {
            return z;
        }
    }
};

template <class Element, ScalarComplexKernel& scalarComplexKernel>
struct FunctionEntry : SharedEntry<Element> {
    static Element elementPath(Element z) {
        const auto [x, y] = FunctionEntry::widened(z);
        return FunctionEntry::narrowed(scalarComplexKernel(x, y));
    }
};

template <class Element>
struct PowerEntry : SharedEntry<Element> {
    static Element elementPath(Element base, Element exponent) {
        const auto [a, b] = PowerEntry::widened(base);
        const auto [c, d] = PowerEntry::widened(exponent);
        return PowerEntry::narrowed(complexPow(a, b, c, d));
    }
};

}  // namespace qvx::complexfunc
