// The call of an export as a program makes it, with no check. Inline, so that a short call is timed as a program
// makes it too.
#pragma once

#include <cstring>

#include "harness/library.h"

namespace qvx::test {
namespace direct_call {

// The exports are standard-call in the DLL.
#if defined(__i386__)
template <class... Parameters>
using Entry = Status(__attribute__((stdcall)) *)(Parameters...);
#else
template <class... Parameters>
using Entry = Status (*)(Parameters...);
#endif

template <class... Parameters>
Status callAs(void* address, Parameters... arguments) {
    return reinterpret_cast<Entry<Parameters...>>(address)(arguments...);
}

template <class Value>
Status callWithValue(void* address, const Arrays& arrays) {
    Value value;
    std::memcpy(&value, arrays.sources[1], sizeof value);
    return callAs(address, arrays.sources[0], value, arrays.destinations[0], arrays.count);
}

}  // namespace direct_call

inline Status callDirectly(const Export& function, void* address, const Arrays& arrays) {
    using direct_call::callAs;
    using direct_call::callWithValue;
    const auto& [sources, destinations, count] = arrays;
    const Shape& shape = function.shape();
    if (shape.takesValue) {
        const bool single = function.precision == Precision::Single;
        if (shape.sourceParts == 1) return (single ? callWithValue<Real32f> : callWithValue<Real64f>)(address, arrays);
        return (single ? callWithValue<Complex32fc> : callWithValue<Complex64fc>)(address, arrays);
    }
    if (shape.sources == 2) return callAs(address, sources[0], sources[1], destinations[0], count);
    if (shape.destinations == 2) return callAs(address, sources[0], destinations[0], destinations[1], count);
    return callAs(address, sources[0], destinations[0], count);
}

}  // namespace qvx::test
