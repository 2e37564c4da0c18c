// A loop shape for formulas whose chain of dependent operations is longer than the processor can look ahead.
//
// The formula is cut into stages, and each stage runs over a chunk of groups before the next begins. The groups are
// independent, so their short chains overlap. Results, routes and reports are those of the plain BlockLoop.
#pragma once

#include <algorithm>

#include "core/loops.h"

namespace qvx {

// A kernel names its stages as `using Stages = Pipeline<first, second, ...>`. The first takes the arguments; each later
// one takes the result of the one before, and the arguments again.
template <auto First, auto... Later>
struct Pipeline {
    // All stages on one group: the kernel's fastPath.
    static auto inTurn(auto... lanes) { return goOn<Later...>(First(lanes...), lanes...); }

private:
    template <auto Next, auto... Rest>
    static auto goOn(const auto& soFar, auto... lanes) {
        if constexpr (sizeof...(Rest) == 0) {
            return Next(soFar, lanes...);
        } else {
            return goOn<Rest...>(Next(soFar, lanes...), lanes...);
        }
    }
};

// Redo must finish exactly the failing block. A kernel with no range test needs none.
template <int BlockSize, class Redo = void, class Tail = UncheckedTail>
class StagedLoop {
public:
    template <class Kernel, class Arrays>
    static void run(Arrays operands, Status& runningStatus) {
        using Block = FullBlock<Arrays, BlockSize>;
        Index i = 0;
        while (operands.count - i >= BlockSize) {
            const Index room = std::min<Index>(operands.count - i, chunkGroups * Block::groupSize);
            Index size = 0;
            while (size + BlockSize <= room && mayPass<Kernel>(Block{operands, i + size})) size += BlockSize;
            const auto nothing = [](Index) { return std::tuple{}; };
            runChunk<Kernel>(typename Kernel::Stages{}, nothing, operands, i, size, runningStatus);
            i += size;
            if constexpr (TestsRangeFirst<Kernel>) {
                if (size + BlockSize <= room) i += Redo::template finish<Kernel>(Block{operands, i}, runningStatus);
            }
        }
        if (i < operands.count) Tail::template finish<Kernel, BlockSize, Redo>(operands, i, runningStatus);
    }

private:
    static constexpr int chunkGroups = 16;

    // A range test that comes first ends the chunk, so the stages never see the arguments that fail it.
    template <class Kernel, class Block>
    static bool mayPass(const Block& block) {
        if constexpr (TestsRangeFirst<Kernel>) {
            return allGroups<Block::groups>(
                [&](int g) { return callWith<Kernel::blockRangeTest>(block.arguments(g)); });
        } else {
            return true;
        }
    }

    template <class Kernel, auto Stage, auto... Later, class Arrays>
    static void runChunk(Pipeline<Stage, Later...> /*stages*/, auto earlier, Arrays operands, Index first, Index size,
                         Status& runningStatus) {
        using Block = FullBlock<Arrays, BlockSize>;
        const Index groups = size / Block::groupSize;
        const auto stage = [&](Index g) {
            return callWith<Stage>(std::tuple_cat(earlier(g), operands.group(first + g * Block::groupSize)));
        };
        if constexpr (sizeof...(Later) != 0) {
            decltype(stage(0)) held[chunkGroups];
            for (Index g = 0; g < groups; ++g) held[g] = stage(g);
            const auto recall = [&](Index g) { return std::tie(held[g]); };
            runChunk<Kernel>(Pipeline<Later...>{}, recall, operands, first, size, runningStatus);
        } else if constexpr (requires { stage(0).inRange; }) {
            for (Index g = 0; g < groups; g += Block::groups) {
                const Block block{operands, first + g * Block::groupSize};
                const auto results = tabulate<Block::groups>([&](int k) { return stage(g + k); });
                if (allGroups<Block::groups>([&](int k) { return results[k].inRange; })) {
                    unrolled<Block::groups>([&](int k) { block.store(k, results[k].value); });
                } else {
                    Redo::template finish<Kernel>(block, runningStatus);
                }
            }
        } else {
            for (Index g = 0; g < groups; ++g) operands.destination.storeGroup(first + g * Block::groupSize, stage(g));
        }
    }
};

}  // namespace qvx
