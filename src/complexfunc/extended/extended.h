// Real functions in the 80-bit format, good to about half its last place, so that a complex kernel can combine several
// of them and still round only once to binary64.
//
// They need the x87 unit at 64-bit precision and round to nearest, and never look at the control word. A NaN comes back
// quiet; an argument outside the domain gives the default NaN and the invalid flag.
#pragma once

#include "core/x87.h"

namespace qvx::complexfunc {

inline constexpr Extended80 piExt = extendedFromBits(0x4000, 0xC90FDAA22168C235);

struct SineAndCosine {
    Extended80 sine;
    Extended80 cosine;
};

inline Extended80 absExt(Extended80 x) { return magnitude(x); }
inline Extended80 absDoubleExt(double x) { return magnitude(toExtended(x)); }
Extended80 sqrtExt(Extended80 x);

Extended80 expExt(Extended80 x);
Extended80 logExt(Extended80 x);
Extended80 log1pExt(Extended80 x);

// A function with two results orders its sums differently, and may differ from the single ones in the last bit.
Extended80 sinExt(Extended80 x);
Extended80 cosExt(Extended80 x);
SineAndCosine sinCosExt(Extended80 x);
Extended80 tanExt(Extended80 x);

Extended80 sinhExt(Extended80 x);
Extended80 coshExt(Extended80 x);
SineAndCosine sinhCoshExt(Extended80 x);

Extended80 asinExt(Extended80 x);
Extended80 acosExt(Extended80 x);
Extended80 atanExt(Extended80 x);
Extended80 atan2Ext(Extended80 y, Extended80 x);

Extended80 asinhExt(Extended80 x);
Extended80 acoshExt(Extended80 x);
Extended80 atanhExt(Extended80 x);

}  // namespace qvx::complexfunc
