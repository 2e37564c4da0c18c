// Real functions in the 80-bit format, good to about half its last place, so that a complex kernel can combine several
// of them and still round only once to binary64.
//
// They need the x87 unit at 64-bit precision and round to nearest, and never look at the control word. A NaN comes back
// quiet; an argument outside the domain gives the default NaN and the invalid flag.
//
// A trip through memory takes an 80-bit value as long as three dependent operations. So the functions that the kernels
// need for ordinary arguments are defined in headers, and only their rare bands are called; and locals of class type
// are not const, since GCC 12 would then keep them in memory.
#pragma once

#include "complexfunc/extended/asin_acos.h"
#include "complexfunc/extended/atan.h"
#include "complexfunc/extended/exp.h"
#include "complexfunc/extended/log.h"
#include "complexfunc/extended/sin_cos.h"
#include "complexfunc/extended/sinh_cosh.h"
#include "complexfunc/extended/sqrt.h"

namespace qvx::complexfunc {

Extended80 tanExt(Extended80 x);
Extended80 asinhExt(Extended80 x);
Extended80 acoshExt(Extended80 x);
Extended80 atanhExt(Extended80 x);

}  // namespace qvx::complexfunc
