#include "harness/modes.h"

#include <sstream>

namespace qvx::test {

std::string FpState::describe() const {
    std::ostringstream text;
    text << std::hex << std::showbase << "x87 word " << x87Control << ", x87 flags " << x87Flags << ", SSE " << sse;
    return text.str();
}

const std::vector<FpState>& callerStates() {
    static const auto states = [] {
        const std::vector<uint16_t> x87Words{0x027F, 0x037F, 0x007F, 0x067F, 0x0B7F, 0x0C7F,
                                             0x0E7F, 0x077F, 0x087F, 0x0A7F, 0x0F7F, 0x047F};
        std::vector<FpState> all;
        for (const uint32_t flushing :
             {0u, 0u | flushToZero, 0u | denormalsAreZero, 0u | flushToZero | denormalsAreZero}) {
            for (const uint32_t rounding : {sseNearest, sseDown, sseUp, sseTowardZero}) {
                all.push_back({.x87Control = x87Words[all.size() % x87Words.size()], .sse = rounding | flushing});
            }
        }
        return all;
    }();
    return states;
}

}  // namespace qvx::test
