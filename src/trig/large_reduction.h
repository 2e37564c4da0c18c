// Reduction modulo pi/2 of arguments of any size.
#pragma once

#include "core/formula.h"

namespace qvx::trig {

// x = (4 m + quadrant) pi/2 + rest.head + rest.tail for some integer m, with the rest within about pi/4 of zero.
struct ReducedArgument {
    uint32_t quadrant;
    HeadTail<double> rest;
};

// For a finite x with |x| >= 12800. The x87 unit must be rounding to nearest at 53 bits.
ReducedArgument reduceLargeArgument(double x);

}  // namespace qvx::trig
