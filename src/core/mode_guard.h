// Sets the floating-point modes that a kernel needs for the length of one call.
#pragma once

#include <xmmintrin.h>

#include "core/bits.h"

namespace qvx {

// Precision and rounding: bits 8 to 11 of the x87 control word. Both targets round to nearest.
enum class X87 { Callers = -1, Bits53 = 0x200, Bits64 = 0x300 };

// Rounding and flush-to-zero: bits 13 to 15 of the SSE control/status register. No target flushes.
enum class Sse { Callers = -1, Nearest = 0x0000, Down = 0x2000, Up = 0x4000, TowardZero = 0x6000 };

inline uint16_t x87ControlWord() {
    uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void setX87ControlWord(uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

// Whether flush-to-zero or denormals-are-zero is in force.
inline bool sseFlushesSubnormals() { return (_mm_getcsr() & 0x8040) != 0; }

// A register is written only if it differs from the target, and only then restored. The SSE register is restored
// whole, so the SSE flags of a call are dropped exactly when its modes had to be changed. Exception masks,
// denormals-are-zero and the x87 flags are never touched.
//
// The compiler moves arithmetic across a change of mode as it likes. So the work done under a guard has to be a call
// of a [[gnu::noipa]] function, which it can neither look into nor move.
template <X87 x87PrecisionTarget, Sse sseRoundingTarget>
class FpModeGuard {
public:
    FpModeGuard() {
        if constexpr (x87PrecisionTarget != X87::Callers) {
            savedX87 = x87ControlWord();
            const auto wanted = static_cast<uint16_t>((savedX87 & ~x87Fields) | unsigned(x87PrecisionTarget));
            if (wanted != savedX87) {
                setX87ControlWord(wanted);
                restoreMask |= x87Changed;
            }
        }
        if constexpr (sseRoundingTarget != Sse::Callers) {
            savedSse = _mm_getcsr();
            const unsigned wanted = (savedSse & ~sseFields) | unsigned(sseRoundingTarget);
            if (wanted != savedSse) {
                _mm_setcsr(wanted);
                restoreMask |= sseChanged;
            }
        }
    }

    ~FpModeGuard() {
        if ((restoreMask & x87Changed) != 0) setX87ControlWord(savedX87);
        if ((restoreMask & sseChanged) != 0) _mm_setcsr(savedSse);
    }

    FpModeGuard(const FpModeGuard&) = delete;
    FpModeGuard& operator=(const FpModeGuard&) = delete;

private:
    static constexpr unsigned x87Fields = 0x0F00;
    static constexpr unsigned sseFields = 0xE000;
    static constexpr unsigned x87Changed = 1;
    static constexpr unsigned sseChanged = 2;

    uint16_t savedX87 = 0;
    unsigned savedSse = 0;
    unsigned restoreMask = 0;
};

using NoGuard = FpModeGuard<X87::Callers, Sse::Callers>;

}  // namespace qvx
