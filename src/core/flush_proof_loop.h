// A loop shape for formulas that pass through subnormal values near the ends of the exponent range, although their
// arguments and results are normal numbers. No guard clears denormals-are-zero, and some leave flush-to-zero too: such
// a value would then count as zero and leave the result wrong in its leading digits.
#pragma once

#include <algorithm>

#include "core/loops.h"
#include "core/mode_guard.h"

namespace qvx {

// Magnitudes at which a formula meets no subnormal that matters: from <= |x| < below.
template <Real T>
struct FlushProofRange {
    T from;
    T below = infinity<T>;

    // Zeros, infinities and NaNs have rules of their own, and count as inside.
    [[nodiscard]] auto excludes(Vec<T> x) const {
        const auto word = leadingWord(magnitude(x));
        return wordInRange(word, 1, leadingWord(from)) |
               wordInRange(word, leadingWord(below), leadingWord(infinity<T>));
    }
    [[nodiscard]] auto excludes(ComplexLanes<Vec<T>> z) const { return excludes(z.re) | excludes(z.im); }
};

// The usual loop, except that under those modes a stretch of elements with an argument outside the kernel's
// flushProofRange goes through its flushProofPath(elements...).
template <class UsualLoop>
class FlushProofLoop {
public:
    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        const bool flushing = sseFlushesSubnormals();
        for (Index first = 0; first < operands.count;) {
            const Index risky = flushing ? nextRiskyStretch<Kernel>(operands, first) : operands.count;
            UsualLoop::template run<Kernel>(operands.slice(first, risky), runningStatus);
            if (risky == operands.count) return;
            first = risky + std::min<Index>(stretch, operands.count - risky);
            finishElements<Careful<Kernel>>(operands, risky, first, runningStatus);
        }
    }

private:
    static constexpr int stretch = 16;  // a multiple of every block, so the others stay where they were

    template <class Kernel>
    struct Careful {
        static constexpr auto& elementPath = Kernel::flushProofPath;
    };

    template <class Kernel, class Arrays>
    [[gnu::noinline, gnu::flatten]] static Index nextRiskyStretch(Arrays operands, Index i) {
        const auto isSafe = []<class Block>(const Block& block) {
            const auto inside = [](auto... lanes) { return ~(Kernel::flushProofRange.excludes(lanes) | ...); };
            return allGroups<Block::groups>([&](int group) { return std::apply(inside, block.arguments(group)); });
        };
        for (; i <= operands.count - stretch; i += stretch) {
            if (!isSafe(FullBlock<Arrays, stretch>{operands, i})) return i;
        }
        const auto left = static_cast<int>(operands.count - i);
        return left == 0 || isSafe(PaddedBlock<Arrays, stretch>{operands, i, left}) ? operands.count : i;
    }
};

}  // namespace qvx
