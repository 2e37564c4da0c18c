// Piecewise polynomials: the rows of their tables, and how an argument finds its row.
#pragma once

#include "core/gather.h"

namespace qvx::special {

// ---- Rows

// A polynomial in t = y - origin.
template <class T, int Degree>
struct Piece {
    T origin;
    Polynomial<T, Degree> polynomial;
};

// The same, with what rounding took from the constant term.
template <class T, int Degree>
struct PieceWithTail {
    T origin;
    T constantTail;
    Polynomial<T, Degree> polynomial;
};

// constant + linear * t + t^2 * higher(t), with t = y - origin.
template <class T, int Degree>
struct SplitPiece {
    T origin;
    HeadTail<T> constant;
    HeadTail<T> linear;
    Polynomial<T, Degree - 2> higher;
};

// constantHead + linearHead * t + rest(t)
template <class T, int Degree>
struct SplitPolynomial {
    Polynomial<T, Degree> rest;
    T constantHead;
    T linearHead;
};

// ---- Tables

// Out of the vector registers already, so that a later stage can start its loads at once.
using RowIndex = std::array<int32_t, 2>;

// A function of |x|. Row 0 serves [0, firstEnd); from there on each binade is cut into equal intervals, so that the
// exponent and the leading fraction bits of x count the rows.
template <class Row>
struct Piecewise {
    const Row* rows;
    int count;
    double firstEnd;
    unsigned perBinade;

    auto operator[](RowIndex index) const { return gather(rows, index); }

    // Negative in most of row 0, and unbounded beyond the last row.
    [[nodiscard]] I32x2 position(F64x2 x) const {
        return piecePosition(magnitude(x), firstEnd, std::countr_zero(perBinade));
    }
};

// ---- Stages

// For a table whose last row holds for all larger arguments.
template <const auto& Pieces>
RowIndex indexOrLast(F64x2 x) {
    const I32x2 index = clampIndex(Pieces.position(x), Pieces.count);
    return {index[0], index[1]};
}

// For a caller that discards what it computes beyond the last row.
template <const auto& Pieces>
RowIndex indexOrFirst(F64x2 x) {
    const I32x2 k = Pieces.position(x);
    const I32x2 index = k & wordInRange(asUnsigned(k), 0, Pieces.count);
    return {index[0], index[1]};
}

// For rows that are a Piece, or a Polynomial in |x| itself.
template <const auto& Pieces>
F64x2 valueOfPiece(RowIndex index, F64x2 x) {
    const auto row = Pieces[index];
    if constexpr (requires { row.origin; }) {
        return horner(magnitude(x) - row.origin, row.polynomial);
    } else {
        return horner(magnitude(x), row);
    }
}

// In class A53, a row is evaluated as constant + t * (linear + bend). Plain binary64 is enough for the bend.
struct Bend {
    RowIndex index;
    F64x2 value;
};

}  // namespace qvx::special
