#include "harness/library.h"

#include <algorithm>
#include <cstring>

namespace qvx::test {

Return callIn(const FpState& state, const Export& function, const Arrays& arrays) {
    void* const address = addressOf(function.name);
    const FpState own = FpState::current();
    state.load();
    const Status status = call(function, address, arrays);
    const FpState after = FpState::current();
    own.load();
    return {status, after};
}

Bytes packSource(const Export& function, int source, const std::vector<ArgumentBits>& arguments) {
    const int parts = function.shape().sourceParts;
    const int size = partSize(function.precision);
    Bytes bytes(arguments.size() * function.sourceSize());
    char* next = bytes.data();
    for (const ArgumentBits& element : arguments) {
        for (int part = 0; part < parts; ++part, next += size) std::memcpy(next, &element[source * parts + part], size);
    }
    return bytes;
}

std::vector<ResultBits> unpackResults(const Export& function, const Arrays& arrays) {
    const int parts = function.shape().destinationParts;
    const int size = partSize(function.precision);
    std::vector<ResultBits> results(arrays.count);
    for (int destination = 0; destination < function.shape().destinations; ++destination) {
        const char* next = static_cast<const char*>(arrays.destinations[destination]);
        for (ResultBits& element : results) {
            for (int part = 0; part < parts; ++part, next += size)
                std::memcpy(&element[destination + part], next, size);
        }
    }
    return results;
}

Evaluation evaluate(const Export& function, const std::vector<ArgumentBits>& arguments, const FpState& state) {
    Arrays arrays{.count = static_cast<int>(arguments.size())};
    std::array<Bytes, 2> sources;
    std::array<Bytes, 2> destinations;
    for (int i = 0; i < function.shape().sources; ++i) {
        sources[i] = packSource(function, i, arguments);
        arrays.sources[i] = sources[i].data();
    }
    for (int i = 0; i < function.shape().destinations; ++i) {
        destinations[i].assign(arguments.size() * function.destinationSize(), 0x55);
        arrays.destinations[i] = destinations[i].data();
    }
    const Return returned = callIn(state, function, arrays);
    return {returned, unpackResults(function, arrays)};
}

}  // namespace qvx::test
