// The element paths of Sin, Cos, Tan, SinCos and CIS: one argument of any kind, through a scalar core.
// Each sets the x87 precision for itself, so all classes of a function give the same result here.
//
// An infinity gives the default NaN and StatusOutOfDomain. A binary32 NaN comes back quiet, and a binary64 one as the
// default NaN.
#pragma once

#include "core/frame.h"

namespace qvx::trig {

template <Real T>
Outcome<T> sinElement(T x);
template <Real T>
Outcome<T> cosElement(T x);
template <Real T>
Outcome<ResultPair<T>> sinCosElement(T x);

Outcome<float> tanElement32f(float x);

// A NaN gets the warning too, but only an infinity the flag. So this raises the flag itself, and its kernels declare
// x87ReportShield.
Outcome<double> tanElement64f(double x);

// ---- Element paths that must not trap

// Masks every x87 exception for the rest of the call. Only for a kernel whose Guard is a MaskRestoringGuard.
inline void maskX87Exceptions() {
    constexpr uint16_t everyMask = 0x3F;
    const uint16_t word = x87ControlWord();
    if ((word & everyMask) != everyMask) setX87ControlWord(word | everyMask);
}

// The caller's word is loaded once, and last. An exception that it unmasks would be left pending for the caller's next
// x87 instruction, so it is delivered here.
template <X87 x87PrecisionTarget>
class MaskRestoringGuard {
    struct CallersWord {
        uint16_t word = x87ControlWord();

        ~CallersWord() {
            if (x87ControlWord() != word) setX87ControlWord(word);
            deliverPendingException();
        }
    };

    CallersWord callersWord;
    FpModeGuard<x87PrecisionTarget, Sse::Nearest> modes;
};

}  // namespace qvx::trig
