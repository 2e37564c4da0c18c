// The client's calls on the shared object: what they give is what the DLL must give under Windows.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "windows/calls.h"

namespace qvx::client {
namespace {

// The function type is made from the types of the arguments, so these must be exactly the export's
// parameters: an int passed as a long, say, would call through another type.
template <class... Parameters>
Status callAs(void* address, Parameters... arguments) {
    return reinterpret_cast<Status (*)(Parameters...)>(address)(arguments...);
}

template <class Value>
Status callWithValue(void* address, const Arguments& arguments) {
    Value value;
    // Copied out into a typed object, because the value must be passed by value, in the registers
    // or stack slots its type calls for.
    std::memcpy(&value, arguments.value, sizeof value);
    return callAs(address, arguments.arrays[0], value, arguments.arrays[1], arguments.count);
}

}  // namespace

void* exportAddress(const char* name) {
    // Opened once and kept open, so the addresses given out stay valid. If it cannot be opened,
    // every name gives null.
    static void* const library = dlopen(QVX_LIBRARY_FILE, RTLD_NOW);
    return library == nullptr ? nullptr : dlsym(library, name);
}

Status invoke(void* address, const Arguments& arguments) {
    const auto& [name, arrays, arrayCount, value, valueSize, count] = arguments;
    // The values are binary32 numbers or binary64 complex ones.
    switch (valueSize) {
        case sizeof(Real32f):
            return callWithValue<Real32f>(address, arguments);
        case sizeof(Complex64fc):
            return callWithValue<Complex64fc>(address, arguments);
        default:
            break;
    }
    // Two sources and one destination, or one source and two destinations, look alike in a call,
    // so the number of arrays is enough.
    if (arrayCount == 3) return callAs(address, arrays[0], arrays[1], arrays[2], count);
    return callAs(address, arrays[0], arrays[1], count);
}

}  // namespace qvx::client

int main() {
    const std::string text = qvx::client::makeCalls();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return qvx::client::faultless() && std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
