// How a special element becomes a warning and an x87 exception flag.
#pragma once

#include "qvxen.h"

namespace qvx {

// The result of one element, and its warning if it has one.
template <class T>
struct Outcome {
    T value;
    Status warning;

    Outcome(T result, Status status = StatusOk)  // NOLINT(google-explicit-constructor): most results have no warning
        : value(result), warning(status) {}
};

// Raises the x87 flag that matches a warning, by an operation that really causes it. If the caller has unmasked that
// exception, it is delivered before this returns. Any other status does nothing.
[[gnu::cold]] void raiseMathErrorFlag(Status warning);

// A kernel that declares x87ReportShield keeps the report's flag from its caller, who sees only the flags of the
// kernel's own arithmetic.
template <class Kernel>
concept ShieldsReports = Kernel::x87ReportShield;

// Called once the element's result is stored. The last warning wins.
template <class Kernel>
void reportSpecialElement(Status warning, Status& runningStatus) {
    if (warning == StatusOk) return;
    runningStatus = warning;
    if constexpr (!ShieldsReports<Kernel>) raiseMathErrorFlag(warning);
}

}  // namespace qvx
