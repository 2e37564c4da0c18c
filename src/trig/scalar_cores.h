// The sine, cosine and tangent of any one binary64, to about 0.6 ulp, on the x87 unit.
// The caller sets that unit to round to nearest at 53 bits. An infinity gives a NaN and the invalid flag.
#pragma once

#include "core/x87.h"

namespace qvx::trig {

[[gnu::noipa]] Extended80 scalarSin(double x);
[[gnu::noipa]] Extended80 scalarCos(double x);
[[gnu::noipa]] Extended80 scalarTan(double x);

// Bit for bit the results of scalarSin and scalarCos.
[[gnu::noipa]] void scalarSinCos(double x, double* sineOut, double* cosineOut);

}  // namespace qvx::trig
