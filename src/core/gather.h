// Loads, stores and table lookups. No address needs any alignment.
#pragma once

#include "core/formula.h"
#include "core/target.h"

namespace qvx {

// A copy by memcpy is an integer load to the compiler, which on i686 reads a binary64 into two general registers: the
// way that the last section of simd.h avoids. There a binary64 is read as a binary64; elsewhere the copy is the faster.
template <class T>
T loadUnaligned(const void* address) {
    if constexpr (Real<T> && is32Bit) {
        using Unaligned [[gnu::aligned(1), gnu::may_alias]] = T;
        return *static_cast<const Unaligned*>(address);
    }
    T value;
    __builtin_memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void storeUnaligned(void* address, T value) {
    __builtin_memcpy(address, &value, sizeof value);
}

template <Real T>
Vec<T> loadVector(const void* address) {
    return Vec<T>(loadUnaligned<Register<T>>(address));
}

template <Real T>
void storeVector(void* address, Vec<T> x) {
    storeUnaligned(address, x.raw);
}

namespace detail {

// The index of a 64-bit lane is its low word.
template <class T, int N>
uint32_t indexInLane(Vec<T, N> index, int lane) {
    return Register<uint32_t>(index.raw)[lane * 4 / N];
}

template <std::size_t N>
uint32_t indexInLane(const std::array<int32_t, N>& index, int lane) {
    return static_cast<uint32_t>(index[lane]);
}

// Two binary32 from each of two rows.
inline F32x4 loadPairs(const float* first, const float* second) {
    const __m128 low = _mm_castsi128_ps(_mm_loadu_si64(first));
    return F32x4(_mm_loadh_pi(low, reinterpret_cast<const __m64*>(second)));
}

// Reads the columns from Column on, of one row for each lane, with the widest loads that stay inside the rows.
template <int Column, int Width, class T, std::size_t N>
void transpose(const std::array<const T*, N>& rows, Vec<T>* columns) {
    const auto load = [&](int lane) { return loadVector<T>(rows[lane] + Column); };
    Vec<T>* const next = columns + Column;
    if constexpr (N == 4 && Width - Column >= 4) {
        const F32x4 low01 = interleaveLow(load(0), load(1));
        const F32x4 low23 = interleaveLow(load(2), load(3));
        const F32x4 high01 = interleaveHigh(load(0), load(1));
        const F32x4 high23 = interleaveHigh(load(2), load(3));
        next[0] = shuffle<0, 1, 0, 1>(low01, low23);
        next[1] = shuffle<2, 3, 2, 3>(low01, low23);
        next[2] = shuffle<0, 1, 0, 1>(high01, high23);
        next[3] = shuffle<2, 3, 2, 3>(high01, high23);
        transpose<Column + 4, Width>(rows, columns);
    } else if constexpr (Width - Column >= 2) {
        Vec<T> first;
        Vec<T> second;
        if constexpr (N == 4) {
            first = loadPairs(rows[0] + Column, rows[1] + Column);
            second = loadPairs(rows[2] + Column, rows[3] + Column);
        } else {
            first = load(0);
            second = load(1);
        }
        next[0] = evenLanes(first, second);
        next[1] = oddLanes(first, second);
        transpose<Column + 2, Width>(rows, columns);
    } else if constexpr (Width - Column == 1) {
        next[0] = Vec<T>::of([&](int lane) { return rows[lane][Column]; });
    }
}

// GCC 12 can leave this out of a flattened loop that reads wide rows in several places.
template <class RowOfVectors, class T, class Row, class Index>
[[gnu::always_inline]] inline RowOfVectors gatherRows(const Row* table, Index index) {
    constexpr int width = sizeof(Row) / sizeof(T);
    static_assert(sizeof(RowOfVectors) == width * sizeof(Vec<T>));
    const auto rows =
        tabulate<Vec<T>::lanes>([&](int lane) { return reinterpret_cast<const T*>(table + indexInLane(index, lane)); });
    if constexpr (std::same_as<T, double> && width > 7) {
        // Such a row is too long for the registers. Loaded by itself, a column is loaded where it is used, if at all.
        const auto column = [&](int i) { return F64x2::of([&](int lane) { return rows[lane][i]; }); };
        const auto rowOf = [&]<int... I>(std::integer_sequence<int, I...>) { return RowOfVectors{column(I)...}; };
        return rowOf(std::make_integer_sequence<int, width>{});
    } else {
        Vec<T> columns[width];
        transpose<0, width>(rows, columns);
        return std::bit_cast<RowOfVectors>(columns);
    }
}

}  // namespace detail

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

// table[index] in each lane.
template <Scalar T, class Index>
Vec<T, Index::lanes> gather(const T* table, Index index) {
    return Vec<T, Index::lanes>::of([&](int lane) { return table[detail::indexInLane(index, lane)]; });
}

// The same for a table of rows. A row is a struct template made of T and nothing else, such as HeadTail<T>, and comes
// back as the same struct made of vectors.
template <template <class> class Row, Real T>
[[gnu::always_inline]] inline Row<Vec<T>> gather(const Row<T>* table, auto index) {
    return detail::gatherRows<Row<Vec<T>>, T>(table, index);
}
template <template <class, int> class Row, Real T, int Size>
[[gnu::always_inline]] inline Row<Vec<T>, Size> gather(const Row<T, Size>* table, auto index) {
    return detail::gatherRows<Row<Vec<T>, Size>, T>(table, index);
}

// The row for a >= 0 in a table of pieces. Row 0 ends at firstEnd, and from there on each binade has 2^pieceBits rows,
// so the exponent and the leading fraction bits count them. Negative in most of row 0, and unbounded above.
template <Real T>
auto piecePosition(Vec<T> a, Like<T> firstEnd, int pieceBits) {
    const int shift = leadingFractionBits<T> - pieceBits;
    return asSigned((leadingWord(a) >> shift) - ((leadingWord(firstEnd) >> shift) - 1));
}

// The nearest of the indices 0 to count - 1.
template <int N>
Vec<int32_t, N> clampIndex(Vec<int32_t, N> position, int count) {
    return select(position > count - 1, count - 1, position & (position > 0));
}

}  // namespace qvx
