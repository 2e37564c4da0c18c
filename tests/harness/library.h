// The library under test: the shared object in a 64-bit program, the DLL in a 32-bit one.
#pragma once

#include "catalogue/catalogue.h"
#include "harness/modes.h"
#include "qvxen.h"

namespace qvx::test {

// Throws if there is no such export.
void* addressOf(const std::string& name);

// The arguments of one call. For a function that takes a value, the second source points to it.
struct Arrays {
    std::array<const void*, 2> sources{};
    std::array<void*, 2> destinations{};
    int count = 0;
};

// On the DLL, each call also tries another stack alignment, and throws unless exactly the arguments were removed.
Status call(const Export& function, void* address, const Arrays& arrays);

struct Return {
    Status status;
    FpState state;
};

// The call made in the given floating-point state. The test's own state is back afterwards.
Return callIn(const FpState& state, const Export& function, const Arrays& arrays);

// Elements to arrays and back.
using Bytes = std::vector<char>;
Bytes packSource(const Export& function, int source, const std::vector<ArgumentBits>& arguments);
std::vector<ResultBits> unpackResults(const Export& function, const Arrays& arrays);

struct Evaluation : Return {
    std::vector<ResultBits> results;
};

// One call on these elements. A function that takes a value gets that of the first element.
Evaluation evaluate(const Export& function, const std::vector<ArgumentBits>& arguments, const FpState& state = {});

}  // namespace qvx::test
