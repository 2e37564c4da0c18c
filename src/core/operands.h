// The arrays of one call, as a kernel sees them: one element at a time, or a group of elements in the lanes of vectors.
#pragma once

#include <cstddef>
#include <tuple>

#include "core/gather.h"
#include "core/x87.h"
#include "qvxen.h"

namespace qvx {

using Index = std::ptrdiff_t;

template <Real T>
using ComplexOf = std::conditional_t<std::same_as<T, float>, Complex32fc, Complex64fc>;

// A group of complex elements: their real parts in one vector, their imaginary parts in another.
template <class V>
struct ComplexLanes {
    V re;
    V im;

    auto operator[](int lane) const { return ComplexOf<typename V::Element>{re[lane], im[lane]}; }
};

// The results of a function with two destinations.
template <class V>
struct ResultPair {
    V first;
    V second;

    auto operator[](int lane) const { return ResultPair<typename V::Element>{first[lane], second[lane]}; }
};

// How a group of elements of one type gets into lanes and back.
template <class Element>
struct Group {
    using Part = decltype(Element::re);
    using Lanes = ComplexLanes<Vec<Part>>;
    static constexpr int size = Vec<Part>::lanes;

    static Lanes load(const Element* elements) {
        const auto low = loadVector<Part>(elements);
        const auto high = loadVector<Part>(elements + size / 2);
        return {evenLanes(low, high), oddLanes(low, high)};
    }
    static void store(Element* elements, Lanes z) {
        storeVector(elements, interleaveLow(z.re, z.im));
        storeVector(elements + size / 2, interleaveHigh(z.re, z.im));
    }
    static Lanes of(auto element) {
        return {Vec<Part>::of([&](int lane) { return element(lane).re; }),
                Vec<Part>::of([&](int lane) { return element(lane).im; })};
    }
};

template <Real Element>
struct Group<Element> {
    using Lanes = Vec<Element>;
    static constexpr int size = Lanes::lanes;

    static Lanes load(const Element* elements) { return loadVector<Element>(elements); }
    static void store(Element* elements, Lanes x) { storeVector(elements, x); }
    static Lanes of(auto element) { return Lanes::of(element); }
};

template <class E>
struct Source {
    using Element = E;
    const E* elements;

    [[nodiscard]] E element(Index i) const { return loadUnaligned<E>(elements + i); }
    [[nodiscard]] auto group(Index first) const { return Group<E>::load(elements + first); }
};

// An operand passed by value: a source whose elements are all the same.
template <class E>
struct ValueOperand {
    using Element = E;
    E value;

    [[nodiscard]] E element(Index /*i*/) const { return value; }
    [[nodiscard]] auto group(Index /*first*/) const {
        return Group<E>::of([this](int) { return value; });
    }
};

template <class E>
struct Destination {
    static constexpr int groupSize = Group<E>::size;
    E* elements;

    void storeElement(Index i, E result) const { storeUnaligned(elements + i, result); }
    // Rounded to E by the x87 unit as it stores the result where it belongs.
    void storeRoundedByX87(Index i, Extended80 result) const requires Real<E> {
        reinterpret_cast<InMemory<E>*>(elements)[i].store(result);
    }
    void storeGroup(Index first, typename Group<E>::Lanes results) const { Group<E>::store(elements + first, results); }
};

template <class E>
struct DestinationPair {
    static constexpr int groupSize = Group<E>::size;
    Destination<E> first;
    Destination<E> second;

    void storeElement(Index i, ResultPair<E> results) const {
        first.storeElement(i, results.first);
        second.storeElement(i, results.second);
    }
    void storeGroup(Index i, ResultPair<Vec<E>> results) const {
        first.storeGroup(i, results.first);
        second.storeGroup(i, results.second);
    }
};

// The arguments of an element or a group come as a tuple with one entry for each source.
// Operands are passed by value: a copy whose address is never taken cannot be changed by a store, so it stays in
// registers.
template <class Results, class... Sources>
struct Operands {
    static constexpr int groupSize = Results::groupSize;
    std::tuple<Sources...> sources;
    Results destination;
    Index count;

    [[nodiscard]] auto element(Index i) const {
        return fromEachSource([&](auto source) { return source.element(i); });
    }
    [[nodiscard]] auto group(Index first) const {
        return fromEachSource([&](auto source) { return source.group(first); });
    }
    // The group that has element indexOf(j) in lane j.
    [[nodiscard]] auto groupOf(auto indexOf) const {
        return fromEachSource([&]<class S>(S source) {
            return Group<typename S::Element>::of([&](int lane) { return source.element(indexOf(lane)); });
        });
    }
    // The elements from first to before end, as a call of their own.
    [[nodiscard]] Operands slice(Index first, Index end) const {
        return {fromEachSource([&]<class S>(S source) { return S{source.elements + first}; }),
                {destination.elements + first},
                end - first};
    }

private:
    [[nodiscard]] auto fromEachSource(auto read) const {
        return std::apply([&](auto... source) { return std::tuple{read(source)...}; }, sources);
    }
};

// Size consecutive elements.
template <class Arrays, int Size>
struct FullBlock {
    static constexpr int groupSize = Arrays::groupSize;
    static constexpr int groups = Size / groupSize;
    static constexpr int size = Size;
    static_assert(Size % groupSize == 0);

    Arrays operands;
    Index first;

    [[nodiscard]] auto arguments(int group) const { return operands.group(first + group * groupSize); }
    void store(int group, auto results) const { operands.destination.storeGroup(first + group * groupSize, results); }
};

// Fewer elements than the block has lanes. The filler lanes repeat the first element, and are never stored.
template <class Arrays, int Lanes>
struct PaddedBlock {
    static constexpr int groupSize = Arrays::groupSize;
    static constexpr int groups = Lanes / groupSize;
    static_assert(Lanes % groupSize == 0);

    Arrays operands;
    Index first;
    int size;

    [[nodiscard]] auto arguments(int group) const {
        return operands.groupOf([&](int lane) {
            const int offset = group * groupSize + lane;
            return offset < size ? first + offset : first;
        });
    }
    void store(int group, auto results) const {
        unrolled<groupSize>([&](int lane) {
            const int offset = group * groupSize + lane;
            if (offset < size) operands.destination.storeElement(first + offset, results[lane]);
        });
    }
};

}  // namespace qvx
