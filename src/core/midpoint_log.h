// ln x = e ln 2 - ln R + ln(1 + u), with x = 2^e * m, u = m R - 1, and a short R near 1/m that the first eight fraction
// bits of m select. Log1p, complex Ln and the far tails of the inverse error functions each sum it in their own order.
#pragma once

#include "core/tables/midpoint_log.h"

namespace qvx {

struct MidpointLog {
    static constexpr HeadTail<double> ln2{0x3FE62E42FEE00000_f64, 0x3DEA39EF35793C76_f64};
    // (ln(1 + u) - u) / u^2
    static constexpr auto series = polynomial(-0.5, 0x3FD555555554D0DF_f64, 0xBFCFFFFFFFFE169D_f64,
                                              0x3FC999A24CDB6ABC_f64, 0xBFC5555F7BD1FCD4_f64);
};

}  // namespace qvx
