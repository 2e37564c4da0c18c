// Each part of a complex product is a sum of two products. With the factors a + bi and c + di:
//
//     (a + bi)(c + di) = (ac + (-b)d) + (ad + bc)i
//     (a + bi)(c - di) = (ac + bd) + ((-a)d + bc)i
//
// The second is also the numerator of the quotient. Which factor carries the minus, and which term comes first, decides
// the sign of a NaN and breaks ties, so both are fixed here for all routes.
#pragma once

#include "core/operands.h"

namespace qvx::complexarith {

// Both take sumOfProducts(x1, y1, x2, y2), which forms x1 y1 + x2 y2, and return its results for the two parts.
struct Product {
    static auto parts(auto sumOfProducts, auto a, auto b, auto c, auto d) {
        return std::pair{sumOfProducts(a, c, -b, d), sumOfProducts(a, d, b, c)};
    }
};

struct ConjugateProduct {
    static auto parts(auto sumOfProducts, auto a, auto b, auto c, auto d) {
        return std::pair{sumOfProducts(a, c, b, d), sumOfProducts(-a, d, b, c)};
    }
};

}  // namespace qvx::complexarith
