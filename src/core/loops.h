// The loop shapes. A kernel names one as its Loop, and supplies what that shape calls:
//
//   fastPath(lanes...)         the formula, on one group of arguments
//   blockRangeTest(lanes...)   which lanes the formula is good for. Where that shows only on the way, fastPath returns
//                              a Checked value instead.
//   elementPath(elements...)   one element of any kind: its value, or an Outcome if it can warn
//
// and may add
//
//   furtherRangeTest(lanes...) a second test, made only once every lane of the block has passed blockRangeTest: for
//                              one whose arithmetic would raise flags
//
// Every shape reads a block whole before it stores any of it, so a destination may be a source.
#pragma once

#include "core/operands.h"
#include "core/pinned.h"
#include "core/report.h"

namespace qvx {

// The result of a formula, and the lanes in which it holds.
template <class V, int N>
struct Checked {
    V value;
    Mask<N> inRange;
};

template <class V, int N>
Checked(V, Mask<N>) -> Checked<V, N>;

// ---- The steps that loops are made of

// Function(arguments...). Given to std::apply it would be a pointer, and calls inside it would escape being flattened.
template <auto Function>
auto callWith(const auto& arguments) {
    return std::apply([](const auto&... each) { return Function(each...); }, arguments);
}

template <class Kernel>
concept TestsRangeFirst = requires {
    Kernel::blockRangeTest;
};

template <class Kernel>
auto checkedFastPath(auto arguments) {
    if constexpr (TestsRangeFirst<Kernel>) {
        return Checked{callWith<Kernel::fastPath>(arguments), callWith<Kernel::blockRangeTest>(arguments)};
    } else {
        return callWith<Kernel::fastPath>(arguments);
    }
}

// The arguments of every group of a block.
template <class Block>
auto argumentsOf(const Block& block) {
    return tabulate<Block::groups>([&](int group) { return block.arguments(group); });
}

// The arguments of one element among them.
template <class Block>
auto laneOf(const auto& arguments, int offset) {
    return std::apply([&](auto... lanes) { return std::tuple{lanes[offset % Block::groupSize]...}; },
                      arguments[offset / Block::groupSize]);
}

template <int Groups>
bool allGroups(auto maskOf) {
    auto mask = maskOf(0);
    unrolled<Groups - 1>([&](int group) { mask = mask & maskOf(group + 1); });
    return all(mask);
}

// Stores what the formula makes of each group of a block.
template <auto Formula, class Block>
void computeBlock(const Block& block) {
    const auto arguments = argumentsOf(block);
    unrolled<Block::groups>([&](int group) { block.store(group, callWith<Formula>(arguments[group])); });
}

// The parts of complex lanes as values that the optimiser knows nothing about, so that opaque takes lanes of any kind.
template <class V>
ComplexLanes<V> opaque(ComplexLanes<V> z) {
    return {opaque(z.re), opaque(z.im)};
}

// Called on the arguments of a block once they have passed a test, so that the work which the test lets in begins only
// there. The optimiser takes the intrinsics for pure functions, and would start a formula before the branch on its
// test, where it raises flags for a block that goes elsewhere: a maximum with a NaN, a conversion of a subnormal.
template <class Group, size_t Groups>
void pinAfterTest(std::array<Group, Groups>& arguments) {
    unrolled<Groups>(
        [&](int group) { std::apply([](auto&... lanes) { ((lanes = opaque(lanes)), ...); }, arguments[group]); });
}

// Computes and stores a block if all its lanes pass the range test, and otherwise stores nothing.
template <class Kernel, class Block>
bool tryFastPath(const Block& block) {
    constexpr int groups = Block::groups;
    auto arguments = argumentsOf(block);
    const auto fastPath = [&](int group) { return callWith<Kernel::fastPath>(arguments[group]); };
    if constexpr (TestsRangeFirst<Kernel>) {
        const auto inRange = [&](int group) { return callWith<Kernel::blockRangeTest>(arguments[group]); };
        if (!allGroups<groups>(inRange)) return false;
        pinAfterTest(arguments);
        if constexpr (requires { Kernel::furtherRangeTest; }) {
            const auto further = [&](int group) { return callWith<Kernel::furtherRangeTest>(arguments[group]); };
            if (!allGroups<groups>(further)) return false;
            pinAfterTest(arguments);
        }
        unrolled<groups>([&](int group) { block.store(group, fastPath(group)); });
    } else {
        const auto results = tabulate<groups>(fastPath);
        if (!allGroups<groups>([&](int group) { return results[group].inRange; })) return false;
        unrolled<groups>([&](int group) { block.store(group, results[group].value); });
    }
    return true;
}

template <class Kernel>
void finishElement(const auto& destination, Index i, auto arguments, Status& runningStatus) {
    const auto outcome = callWith<Kernel::elementPath>(arguments);
    if constexpr (requires { outcome.warning; }) {
        destination.storeElement(i, outcome.value);
        reportSpecialElement<Kernel>(outcome.warning, runningStatus);
    } else {
        destination.storeElement(i, outcome);
    }
}

// The elements from first to before end, each through the element path, which tests bits and computes with the
// value: each is read into an SSE register first.
template <class Kernel>
[[gnu::noinline, gnu::flatten]] void finishElements(auto operands, Index first, Index end, Status& runningStatus) {
    for (Index i = first; i < end; ++i) {
        const auto arguments =
            std::apply([](auto... each) { return std::tuple{inSseRegister(each)...}; }, operands.element(i));
        finishElement<Kernel>(operands.destination, i, arguments, runningStatus);
    }
}

// ---- What becomes of a block that fails the range test. Each returns how many elements it has finished.

struct RedoWholeBlock {
    template <class Kernel>
    static Index finish(auto block, Status& runningStatus) {
        finishElements<Kernel>(block.operands, block.first, block.first + block.size, runningStatus);
        return block.size;
    }
};

struct RedoUntilAligned {
    template <class Kernel>
    static Index finish(auto block, Status& runningStatus) {
        const Index elements = (block.operands.count - block.first - 1) % block.size + 1;
        finishElements<Kernel>(block.operands, block.first, block.first + elements, runningStatus);
        return elements;
    }
};

struct RedoFailingLanes {
    template <class Kernel, class Block>
    [[gnu::noinline, gnu::flatten]] static Index finish(Block block, Status& runningStatus) {
        const auto arguments = argumentsOf(block);
        int passed = 0;
        for (int group = 0; group < Block::groups; ++group) {
            const auto result = checkedFastPath<Kernel>(arguments[group]);
            block.store(group, result.value);
            passed |= result.inRange.laneBits() << group * Block::groupSize;
        }
        for (int offset = 0; offset < block.size; ++offset) {
            if ((passed >> offset & 1) != 0) continue;
            finishElement<Kernel>(block.operands.destination, block.first + offset, laneOf<Block>(arguments, offset),
                                  runningStatus);
        }
        return block.size;
    }
};

struct RedoInVectors {
    template <class Kernel, class Block>
    [[gnu::noinline, gnu::flatten]] static Index finish(Block block, Status& runningStatus) {
        const auto arguments = argumentsOf(block);
        for (int group = 0; group < Block::groups; ++group) {
            block.store(group, callWith<Kernel::specialPath>(arguments[group]));
        }
        if constexpr (requires { Kernel::warningOf; }) {
            for (int offset = 0; offset < block.size; ++offset) {
                const Status warning = callWith<Kernel::warningOf>(laneOf<Block>(arguments, offset));
                reportSpecialElement<Kernel>(warning, runningStatus);
            }
        }
        return block.size;
    }
};

// The same, but the warnings of a block are reported kind by kind in the given order, wherever their elements lie.
template <Status... Order>
struct RedoInVectorsReporting {
    template <class Kernel, class Block>
    [[gnu::noinline, gnu::flatten]] static Index finish(Block block, Status& runningStatus) {
        const auto arguments = argumentsOf(block);
        computeBlock<Kernel::specialPath>(block);
        for (const Status warning : {Order...}) {
            for (int offset = 0; offset < block.size; ++offset) {
                if (callWith<Kernel::warningOf>(laneOf<Block>(arguments, offset)) != warning) continue;
                reportSpecialElement<Kernel>(warning, runningStatus);
            }
        }
        return block.size;
    }
};

// ---- What becomes of the elements after the last full block

// Each goes through the element path.
struct ElementTail {
    template <class Kernel, int BlockSize, class Redo>
    static void finish(auto operands, Index first, Status& runningStatus) {
        finishElements<Kernel>(operands, first, operands.count, runningStatus);
    }
};

// Each is a block of its own. Lanes do not affect one another, so those that pass are computed a group at a time.
struct OneLaneTail {
    template <class Kernel, int BlockSize, class Redo, class Arrays>
    static void finish(Arrays operands, Index first, Status& runningStatus) {
        constexpr int groupSize = Arrays::groupSize;
        Index aloneUntil = first;
        while (first < operands.count) {
            const auto left = static_cast<int>(operands.count - first);
            const int size = first < aloneUntil ? 1 : left < groupSize ? left : groupSize;
            const PaddedBlock<Arrays, groupSize> block{operands, first, size};
            if (tryFastPath<Kernel>(block)) {
                first += size;
            } else if (size == 1) {
                first += Redo::template finish<Kernel>(block, runningStatus);
            } else {
                aloneUntil = first + size;
            }
        }
    }
};

// Together they are one block, filled up with copies of the first of them.
struct PaddedTail {
    template <class Kernel, int BlockSize, class Redo, class Arrays>
    static void finish(Arrays operands, Index first, Status& runningStatus) {
        const PaddedBlock<Arrays, BlockSize> block{operands, first, static_cast<int>(operands.count - first)};
        if (!tryFastPath<Kernel>(block)) Redo::template finish<Kernel>(block, runningStatus);
    }
};

// The same for a kernel that has no range test.
struct UncheckedTail {
    template <class Kernel, int BlockSize, class Redo, class Arrays>
    static void finish(Arrays operands, Index first, Status& /*runningStatus*/) {
        const auto left = static_cast<int>(operands.count - first);
        computeBlock<Kernel::fastPath>(PaddedBlock<Arrays, BlockSize>{operands, first, left});
    }
};

// They are computed by another kernel, such as one with a range test of its own.
template <class TailKernel, class Tail>
struct TailBy {
    template <class Kernel, int BlockSize, class Redo>
    static void finish(auto operands, Index first, Status& runningStatus) {
        Tail::template finish<TailKernel, BlockSize, Redo>(operands, first, runningStatus);
    }
};

// ---- The shapes

template <int BlockSize, class Redo, class Tail>
struct BlockLoop {
    template <class Kernel, class Arrays>
    static void run(Arrays operands, Status& runningStatus) {
        using Block = FullBlock<Arrays, BlockSize>;
        const Index lastBlock = operands.count - BlockSize;
        Index i = 0;
        while (i <= lastBlock) {
            // No call in this inner loop, so that the constants keep their registers.
            while (i <= lastBlock && tryFastPath<Kernel>(Block{operands, i})) i += BlockSize;
            if (i <= lastBlock) i += Redo::template finish<Kernel>(Block{operands, i}, runningStatus);
        }
        if (i < operands.count) Tail::template finish<Kernel, BlockSize, Redo>(operands, i, runningStatus);
    }
};

// Every element of a failing block goes through the element path, the ordinary ones too.
template <int BlockSize, class Tail>
using WholeBlockFallback = BlockLoop<BlockSize, RedoWholeBlock, Tail>;

// From a failing block on, elements go through the element path until a whole number of blocks is left (at least one
// element does), so the later blocks are aligned to the end of the array.
template <int BlockSize, class Tail = ElementTail>
using RealignedBlockLoop = BlockLoop<BlockSize, RedoUntilAligned, Tail>;

// Only the failing lanes go through the element path. The fast path must be safe for any argument.
template <int BlockSize, class Tail>
using LaneFixUp = BlockLoop<BlockSize, RedoFailingLanes, Tail>;

// No element path: a failing block is computed by specialPath(lanes...), which handles any argument, and is stored.
// Then, if the kernel can warn, warningOf(elements...) is reported for each element in order.
template <int BlockSize, class Tail>
using VectorFallback = BlockLoop<BlockSize, RedoInVectors, Tail>;

// No range test: the fast path handles any argument. The tail is padded.
template <int BlockSize>
struct EveryBlock {
    template <class Kernel, class Arrays>
    static void run(Arrays operands, Status& /*runningStatus*/) {
        Index i = 0;
        for (; i <= operands.count - BlockSize; i += BlockSize) {
            computeBlock<Kernel::fastPath>(FullBlock<Arrays, BlockSize>{operands, i});
        }
        const auto left = static_cast<int>(operands.count - i);
        if (left > 0) computeBlock<Kernel::fastPath>(PaddedBlock<Arrays, BlockSize>{operands, i, left});
    }
};

// Another shape as far as the last multiple of Size. After that each element is a block of its own.
template <int Size, class Loop>
struct UpToMultipleOf {
    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        const Index end = operands.count - operands.count % Size;
        Loop::template run<Kernel>(operands.slice(0, end), runningStatus);
        OneLaneTail::finish<Kernel, Size, RedoWholeBlock>(operands, end, runningStatus);
    }
};

// No blocks: only the element path.
struct EveryElement {
    template <class Kernel>
    static void run(auto operands, Status& runningStatus) {
        finishElements<Kernel>(operands, 0, operands.count, runningStatus);
    }
};

}  // namespace qvx
