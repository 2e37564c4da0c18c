// ErfcInv and CdfNormInv of arguments too small for the tables of G, to about half a last place of binary64.
#pragma once

#include "core/report.h"

namespace qvx::special {

// Both are for a positive argument with y, or 2 p, below 2^-24. Subnormals are welcome under any mode.
Outcome<double> erfcInvTail(double y);
Outcome<double> cdfNormInvTail(double p);

}  // namespace qvx::special
