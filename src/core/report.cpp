#include "core/report.h"

#include "core/x87.h"

namespace qvx {

void raiseMathErrorFlag(Status warning) {
    // Both squares are ordinary numbers in the unit's exponent range: it is the store that overflows or underflows.
    constexpr double huge = largestFinite<double>;
    constexpr double tiny = 0x0010000000000001_f64;

    switch (warning) {
        case StatusOutOfDomain:
            roundTo<double>(divideFromMemory(0.0L, 0.0));
            break;
        case StatusPole:
            roundTo<double>(divideFromMemory(1.0L, 0.0));
            break;
        case StatusResultOverflow:
            roundTo<double>(multiplyFromMemory(huge, huge));
            break;
        case StatusResultUnderflow:
            roundTo<double>(multiplyFromMemory(tiny, tiny));
            break;
        default:
            return;
    }
    deliverPendingException();
}

}  // namespace qvx
