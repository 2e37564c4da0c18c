// The floating-point state that a caller brings to a call and finds after it.
#pragma once

#include <xmmintrin.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qvx::test {

// Exception flags, the same bits in both units.
enum Flag : unsigned {
    invalidFlag = 0x01,
    denormalFlag = 0x02,
    divideByZeroFlag = 0x04,
    overflowFlag = 0x08,
    underflowFlag = 0x10,
    inexactFlag = 0x20,
    allFlags = 0x3F
};

// SSE register values, with every exception masked. The last two are bits to add to any of the others.
enum SseMode : uint32_t {
    sseNearest = 0x1F80,
    sseDown = 0x3F80,
    sseUp = 0x5F80,
    sseTowardZero = 0x7F80,
    flushToZero = 0x8000,
    denormalsAreZero = 0x0040
};

// The defaults are those of a new Windows thread.
struct FpState {
    uint16_t x87Control = 0x027F;
    uint32_t sse = sseNearest;  // modes and flags
    unsigned x87Flags = 0;
    bool x87StackEmpty = true;

    bool operator==(const FpState&) const = default;

    static FpState current() {
        Environment x87;
        asm volatile("fnstenv %0; fldenv %0" : "=m"(x87) : : "memory");
        return {static_cast<uint16_t>(x87.control), _mm_getcsr(), x87.status & allFlags,
                (x87.tags & 0xFFFF) == emptyTags};
    }

    void load() const {
        const Environment x87{.control = x87Control, .status = x87Flags, .tags = emptyTags};
        asm volatile("fnclex; fldenv %0" : : "m"(x87) : "memory");
        _mm_setcsr(sse);
    }

    [[nodiscard]] std::string describe() const;

private:
    static constexpr uint32_t emptyTags = 0xFFFF;

    struct Environment {
        uint32_t control = 0;
        uint32_t status = 0;
        uint32_t tags = 0;
        uint32_t lastInstruction[4] = {};
    };
};

// Every SSE rounding mode with and without flush-to-zero and denormals-are-zero, beside every x87 precision and
// rounding.
const std::vector<FpState>& callerStates();

}  // namespace qvx::test
